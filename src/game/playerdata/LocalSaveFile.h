#pragma once

#include <filesystem>
#include <string_view>

// The device file's generations on disk: the current save and the one before it, beside it as
// "<file>.bak". A save writes atomically, so a crash leaves either generation whole; the previous
// one is what a player without a cloud copy falls back on when the current one is damaged.
namespace playerdata {

// Keeps the current file as the previous generation, then writes the new one atomically.
// Throws std::system_error when the write fails; the current file is then still in place or kept
// as the previous generation.
void WriteSaveFile(const std::filesystem::path& file, std::string_view bytes);
std::filesystem::path PreviousGeneration(const std::filesystem::path& file);
// Deletes the temporary files that a save cut short by a crash left beside the file; they are
// never read.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace playerdata
