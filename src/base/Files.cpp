#include "base/Files.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace base {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

}  // namespace

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) Fail("cannot create the folder of", path, error.value());
    }
    std::string temporary = TemporaryPattern(path);
    int fd = mkstemp(temporary.data());
    if (fd < 0) Fail("cannot create a temporary file beside", path, errno);

    auto abandon = [&](const char* what) {
        int error = errno;
        close(fd);
        unlink(temporary.c_str());
        Fail(what, path, error);
    };
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            abandon("cannot write");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // mkstemp makes the file private; the target gets the usual rights.
    if (fchmod(fd, 0644) != 0) abandon("cannot set the rights of");
    if (fsync(fd) != 0) abandon("cannot flush");
    if (close(fd) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        Fail("cannot close", path, error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        Fail("cannot replace", path, error);
    }
    // The rename itself lives in the folder; flushing it makes the new name survive a power cut.
    int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

namespace {
constexpr std::string_view kTemporaryMarker = ".tmp-";
}

std::string TemporaryPattern(const std::filesystem::path& path) {
    return path.string() + std::string(kTemporaryMarker) + "XXXXXX";
}

void RemoveTemporariesOf(const std::filesystem::path& path) {
    // mkstemp fills its six places with letters and digits only.
    const std::string prefix = path.filename().string() + std::string(kTemporaryMarker);
    auto isTemporary = [&prefix](const std::string& name) {
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
        for (std::size_t i = prefix.size(); i < name.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(name[i]);
            if (!std::isalnum(c)) return false;
        }
        return true;
    };
    std::error_code error;
    std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::filesystem::directory_iterator it(folder, error);
    if (error) return;
    for (const auto& entry : it) {
        if (!isTemporary(entry.path().filename().string())) continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}

std::string ContentDigest(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        auto chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = crc32(crc, data, chunk);
        data += chunk;
        left -= chunk;
    }
    return fmt::format("{}-{:08x}", bytes.size(), static_cast<std::uint32_t>(crc));
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace base
