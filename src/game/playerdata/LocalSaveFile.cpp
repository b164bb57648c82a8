#include "game/playerdata/LocalSaveFile.h"

#include "base/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace playerdata {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEndLine = "end ";

// The digest file lists the digests of the generations that were whole when it was written, one
// a line, and ends with a line that holds the digest of those lines, so that a damaged digest
// file is noticed and read as none rather than condemning both generations.
std::optional<std::vector<std::string>> ReadDigests(const fs::path& file) {
    auto text = base::ReadFile(DigestFile(file));
    if (!text) return std::nullopt;
    std::size_t last = text->rfind('\n', text->size() >= 2 ? text->size() - 2 : 0);
    std::size_t endAt = last == std::string::npos ? 0 : last + 1;
    std::string_view body(text->data(), endAt);
    std::string_view end = std::string_view(*text).substr(endAt);
    if (end.substr(0, kEndLine.size()) != kEndLine) return std::nullopt;
    end.remove_prefix(kEndLine.size());
    if (!end.empty() && end.back() == '\n') end.remove_suffix(1);
    if (end != base::ContentDigest(body)) return std::nullopt;
    std::vector<std::string> digests;
    for (std::size_t at = 0; at < body.size();) {
        std::size_t stop = body.find('\n', at);
        digests.emplace_back(body.substr(at, stop - at));
        at = stop + 1;
    }
    return digests;
}

void WriteDigests(const fs::path& file, const std::vector<std::string>& digests) {
    std::string body;
    for (const auto& digest : digests) body += digest + "\n";
    base::WriteAtomically(DigestFile(file), body + std::string(kEndLine) + base::ContentDigest(body) + "\n");
}

// Makes the previous generation a second name of the current file, replacing the old previous one
// in one rename; a copy serves where the folder cannot hold a second name.
void KeepAsPrevious(const fs::path& file, std::string_view currentBytes) {
    fs::path previous = PreviousGeneration(file);
    std::string temporary = base::TemporaryPattern(previous);
    int fd = mkstemp(temporary.data());
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot keep the previous save " + file.string());
    close(fd);
    unlink(temporary.c_str());
    if (link(file.c_str(), temporary.c_str()) != 0) {
        base::WriteAtomically(previous, currentBytes);
        return;
    }
    if (std::rename(temporary.c_str(), previous.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "cannot keep the previous save " + file.string());
    }
}

}  // namespace

fs::path PreviousGeneration(const fs::path& file) { return fs::path(file.string() + ".bak"); }

fs::path DigestFile(const fs::path& file) { return fs::path(file.string() + ".sum"); }

SealState SealOf(const fs::path& file, std::string_view bytes) {
    // The digests sit beside the current file; the previous generation's name ends in ".bak".
    std::string name = file.string();
    fs::path current = name.size() > 4 && name.compare(name.size() - 4, 4, ".bak") == 0
                           ? fs::path(name.substr(0, name.size() - 4))
                           : file;
    auto digests = ReadDigests(current);
    if (!digests) return SealState::Unsealed;
    return std::find(digests->begin(), digests->end(), base::ContentDigest(bytes)) != digests->end()
               ? SealState::Whole
               : SealState::Changed;
}

void WriteSaveFile(const fs::path& file, std::string_view bytes, const ReadsBack& readsBack) {
    const auto digests = ReadDigests(file);
    auto wholeDigest = [&](const fs::path& generation, std::string* content) -> std::optional<std::string> {
        auto read = ReadSaveFile(generation, nullptr);
        if (!read) return std::nullopt;
        std::string digest = base::ContentDigest(*read);
        bool whole = digests ? std::find(digests->begin(), digests->end(), digest) != digests->end()
                             : readsBack && readsBack(*read);
        if (!whole) return std::nullopt;
        if (content) *content = std::move(*read);
        return digest;
    };
    std::error_code missing;
    std::string currentBytes;
    std::optional<std::string> current =
        fs::exists(file, missing) ? wholeDigest(file, &currentBytes) : std::nullopt;
    fs::path previousFile = PreviousGeneration(file);
    std::optional<std::string> previous =
        fs::exists(previousFile, missing) ? wholeDigest(previousFile, nullptr) : std::nullopt;

    // Listed before any file moves, the digests cover every generation that can be on disk at any
    // moment of this save: the new bytes, the current file and the previous one.
    std::vector<std::string> listed{base::ContentDigest(bytes)};
    if (current) listed.push_back(*current);
    if (previous && previous != current) listed.push_back(*previous);
    WriteDigests(file, listed);
    // Only a whole current file becomes the previous generation; a damaged one is written over,
    // and the previous generation stays what the player can fall back on.
    if (current) KeepAsPrevious(file, currentBytes);
    base::WriteAtomically(file, bytes);
}

std::optional<std::string> ReadSaveFile(const fs::path& file, std::string* error) {
    std::error_code failure;
    std::uintmax_t size = fs::file_size(file, failure);
    if (!failure && size > kMaxSaveFileBytes) {
        if (error) *error = file.string() + " is " + std::to_string(size) + " bytes, more than a save file can be";
        return std::nullopt;
    }
    auto bytes = base::ReadFile(file);
    if (!bytes && error) *error = "cannot read " + file.string();
    return bytes;
}

void RemoveLeftoverTemporaries(const fs::path& file) {
    base::RemoveTemporariesOf(file);
    base::RemoveTemporariesOf(PreviousGeneration(file));
    base::RemoveTemporariesOf(DigestFile(file));
}

}  // namespace playerdata
