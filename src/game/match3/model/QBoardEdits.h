#pragma once

#include <cstdint>

// Counts the edits that can change what a board pass sees: an element put into or taken out of a
// square, an element turned into another kind, switched on or off, marked as falling or given a
// drop move. A per-tick pass that
// found nothing to do may skip itself while the count stays where it was. The count is per thread,
// so plays on other threads only ever leave it alone.
class QBoardEdits {
public:
    static std::uint64_t Now() { return _count; }
    static void Note() { ++_count; }

private:
    static inline thread_local std::uint64_t _count = 0;
};
