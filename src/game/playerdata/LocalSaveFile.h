#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The device file's generations on disk: the current save and the one before it, beside it as
// "<file>.bak", and the digests of both as "<file>.sum". The save file's own bytes stay as the
// game has always written them; the digests only tell a whole generation from a damaged one, so
// that a player without a cloud copy falls back on the previous save instead of a changed one.
namespace playerdata {

// Whether a generation's bytes hold a record the game can load; asked only of a file that has no
// digest to go by (one written before digests were kept).
using ReadsBack = std::function<bool(std::string_view bytes)>;

// Keeps the current file as the previous generation when it is whole, then replaces it with bytes
// atomically. At every moment of the write, a crash leaves a current file and a previous one that
// are each either whole or as they were before the save began; a damaged current file is written
// over and never kept in place of a whole previous one. Throws std::system_error when the write
// fails; the current file is then as it was.
void WriteSaveFile(const std::filesystem::path& file, std::string_view bytes, const ReadsBack& readsBack);
std::filesystem::path PreviousGeneration(const std::filesystem::path& file);
std::filesystem::path DigestFile(const std::filesystem::path& file);

// What the digests say about one generation's bytes.
enum class SealState {
    Whole,     // the bytes are those of a save the game wrote
    Changed,   // digests are kept, and these bytes match none of them
    Unsealed,  // no digests are kept (an older installation) or their file is damaged
};
SealState SealOf(const std::filesystem::path& file, std::string_view bytes);

// A save file is far below this; a larger one is refused before it is read.
inline constexpr std::uintmax_t kMaxSaveFileBytes = std::uintmax_t{16} << 20;
// The bytes of one generation, or none with error saying why ("cannot read ..." when it is
// missing or unreadable, else that it is too large).
std::optional<std::string> ReadSaveFile(const std::filesystem::path& file, std::string* error);

// Deletes the temporary files that a save cut short by a crash left beside the file; they are
// never read.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace playerdata
