/*
 * Runs a stored callback when the segment triggers, and drops both flow pointer and callback on
 * reuse.
 */
#include "game/match3/rules/QDelaySegment.h"

void QDelaySegment::Init(QEraseFlow& flow, std::function<void()> callback) {
    _eraseFlow = &flow;
    _callback = std::move(callback);
}

void QDelaySegment::OnSegmentTriggered() {
    if (_callback) _callback();
}

void QDelaySegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _callback = nullptr;
}
