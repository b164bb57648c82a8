/*
 * Keeps a running hash of a play's lines, so the order in which they are added counts.
 */
#include "game/match3/headless/MoveLog.h"

#include <fmt/format.h>

std::uint64_t MoveLog::Fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (unsigned char c : bytes) {
        // Reading bytes as unsigned char keeps values above 127 from being sign-extended into the
        // hash.
        hash ^= c;
        hash *= kPrime;
    }
    return hash;
}

std::string MoveLog::HashText(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

std::string MoveLog::HashText() const { return HashText(_hash); }

void MoveLog::Add(std::string_view line) {
    _hash = Fnv1a(line, _hash);
    // Without the separator, "ab" then "c" would hash like "a" then "bc".
    _hash = Fnv1a("\n", _hash);
    ++_lineCount;
    if (_keepLines) _lines.emplace_back(line);
}

void PlayDigest::Move(int number, std::string_view move) { _log.Add(fmt::format("move {} {}", number, move)); }

void PlayDigest::End(std::string_view result, int moves, int page) {
    _log.Add(fmt::format("end {} moves {} page {}", result, moves, page));
}
