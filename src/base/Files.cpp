#include "base/Files.h"

#include <cerrno>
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
    std::string temporary = path.string() + ".XXXXXX";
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

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

}  // namespace base
