/*
 * Implements a timeline segment that stores a callback, runs it if set when triggered and clears
 * it on reuse.
 */
#include "game/match3/rules/QNextTickSegment.h"

void QNextTickSegment::Init(QEraseFlow& flow, std::function<void()> callback) {
    _eraseFlow = &flow;
    _callback = std::move(callback);
}

void QNextTickSegment::OnSegmentTriggered() {
    if (_callback) _callback();
}

void QNextTickSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _callback = nullptr;
}
