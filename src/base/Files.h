#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Writes beside the target and renames, so that a crash leaves the old file or the new one.
// Creates missing folders; throws std::system_error naming the path when the write fails.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// The mkstemp pattern of a temporary beside path: "<path>.tmp-" and six characters. The marker
// keeps the clean-up below off a file of the user's that merely shares the name, such as
// "<path>.backup".
std::string TemporaryPattern(const std::filesystem::path& path);

// Deletes the temporaries that WriteAtomically left beside path when its process was killed
// mid-write (names of TemporaryPattern); the caller knows that no other writer is busy.
void RemoveTemporariesOf(const std::filesystem::path& path);

// A short text that changes whenever the bytes do (their length and CRC-32), for noticing a
// damaged file; it proves nothing against a deliberate change.
std::string ContentDigest(std::string_view bytes);

// The whole file, or nullopt when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace base
