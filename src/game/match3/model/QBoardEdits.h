#pragma once

#include <cstdint>

// Counts the edits that can change what a board pass sees: an element put into or taken out of a
// square, an element turned into another kind, switched on or off, marked as falling or given a
// drop move. A per-tick pass that found nothing to do may skip itself while the count stays where
// it was. Holds (a square reserved by a running step, a swap in flight, a square waiting after a
// piece left it) are counted apart: only gravity reads them, and they change often while pieces
// are being cleared. The counts are per thread, so plays on other threads only ever leave them
// alone. Arrivals count only the elements put on a square or turned into a kind that the board
// collects when it comes to rest (diamonds, fruit, collection pieces, bears): a board without any
// stays without any until the count moves.
class QBoardEdits {
public:
    static std::uint64_t Now() { return _count; }
    static void Note() { ++_count; }
    static std::uint64_t Holds() { return _holds; }
    static void NoteHold() { ++_holds; }
    static std::uint64_t Arrivals() { return _arrivals; }
    static void NoteArrival() { ++_arrivals; }

private:
    static inline thread_local std::uint64_t _count = 0;
    static inline thread_local std::uint64_t _holds = 0;
    static inline thread_local std::uint64_t _arrivals = 0;
};
