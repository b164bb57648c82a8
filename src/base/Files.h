#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Writes beside the target and renames, so that a crash leaves the old file or the new one.
// Creates missing folders; throws std::system_error naming the path when the write fails.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or nullopt when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace base
