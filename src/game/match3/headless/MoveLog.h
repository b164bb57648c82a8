#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The record of one headless play that its hash is taken over: a line per accepted move, a digest
// of the board at each wait for input, and the end line. The hash is FNV-1a 64 over the lines,
// each followed by a newline, so two plays with the same hash made the same moves and saw the same
// boards. Keeping the lines themselves is optional; the hash is always kept.
class MoveLog {
public:
    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;

    explicit MoveLog(bool keepLines = false) : _keepLines(keepLines) {}

    void Add(std::string_view line);
    std::uint64_t Hash() const { return _hash; }
    // The hash as 16 lower-case hex digits.
    std::string HashText() const;
    const std::vector<std::string>& lines() const { return _lines; }
    int lineCount() const { return _lineCount; }

    // FNV-1a 64 of bytes, continuing from hash.
    static std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = kOffsetBasis);
    static std::string HashText(std::uint64_t hash);

private:
    bool _keepLines;
    std::uint64_t _hash = kOffsetBasis;
    int _lineCount = 0;
    std::vector<std::string> _lines;
};

// The digest of a play that leaves time out, so that a play on screen, whose waits last as long as
// its player takes, compares with a headless one: FNV-1a 64 over the board's line at each wait,
// each move by its number and cells, and the end's result, moves and page, without ticks.
class PlayDigest {
public:
    void Wait(std::string_view boardDigest) { _log.Add(boardDigest); }
    void Move(int number, std::string_view move);
    // result is "win", "lose" or "stuck".
    void End(std::string_view result, int moves, int page);
    std::uint64_t Hash() const { return _log.Hash(); }
    std::string HashText() const { return _log.HashText(); }

private:
    MoveLog _log;
};
