/*
 * Gathers entries in a list and turns them into a zip through libzip, in the order they were
 * added. The work goes into a .tmp file beside the target, and the rename is the last step with or
 * without entries. Failures come out as exceptions.
 */
#include "packer/BundleWriter.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace packer {

namespace {
// 2020-01-01 00:00 UTC: a fixed stamp keeps the bundle bytes a function of the sources alone.
constexpr time_t kEntryTime = 1577836800;

// libzip writes nothing for an archive without entries; the game still expects the file.
void WriteEmpty(const std::filesystem::path& file) {
    // The 18 bytes not listed are zero, which makes this an end record that counts no entries.
    static const char kEndOfDirectory[22] = {'P', 'K', 5, 6};
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out || std::fwrite(kEndOfDirectory, 1, sizeof kEndOfDirectory, out) != sizeof kEndOfDirectory) {
        if (out) std::fclose(out);
        throw std::runtime_error(file.string() + ": cannot write");
    }
    std::fclose(out);
}

}  // namespace

// Names are not compared here; libzip refuses a second entry of the same name, so a duplicate
// makes Write throw. Has lets a caller ask first.
void BundleWriter::Add(std::string entry, std::string bytes, bool compress) {
    entries_.push_back(Entry{std::move(entry), std::move(bytes), compress});
}

bool BundleWriter::Has(const std::string& entry) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == entry; });
}

void BundleWriter::Write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::filesystem::remove(temporary);
    if (entries_.empty()) {
        WriteEmpty(temporary);
        std::filesystem::rename(temporary, file);
        return;
    }
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error(fmt::format("{}: cannot create the bundle (libzip error {})", file.string(), error));
    // The message is built before zip_discard, because the error text belongs to the archive.
    auto fail = [&](const std::string& what) {
        std::string message = fmt::format("{}: {}: {}", file.string(), what, zip_strerror(archive));
        zip_discard(archive);
        std::filesystem::remove(temporary);
        throw std::runtime_error(message);
    };
    for (const Entry& entry : entries_) {
        // The final 0 leaves the bytes owned by entries_; libzip reads them only in zip_close, so
        // they must stay in place until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source) fail("cannot add " + entry.name);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over a source only when the add succeeds.
            zip_source_free(source);
            fail("cannot add " + entry.name);
        }
        zip_set_file_compression(archive, index, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
        zip_file_set_mtime(archive, index, kEntryTime, 0);
    }
    if (zip_close(archive) != 0) fail("cannot write");
    std::filesystem::rename(temporary, file);
}

}  // namespace packer
