/*
 * Orders segments by remaining ticks and resets their state for another use.
 */
#include "game/match3/rules/QTimelineSegmentBase.h"

// The unsigned difference is read as signed: 2 against 5 gives -3.
int QTimelineSegmentBase::Compare(const ITimelineSegment& other) const {
    if (IsRunning())
        return static_cast<int>(static_cast<std::int32_t>(SegFinishCountDown() - other.SegFinishCountDown()));
    return static_cast<int>(static_cast<std::int32_t>(SegCountDown() - other.SegCountDown()));
}

void QTimelineSegmentBase::Reuse() {
    _isRunning = false;
    _segCount = 1;
    _segCountDown = 0;
    _segFinishCountDown = 0;
}
