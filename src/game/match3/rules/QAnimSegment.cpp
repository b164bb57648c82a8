/*
 * Hands a stored list of animations to the flow when the step starts, and drops it again on reuse.
 */
#include "game/match3/rules/QAnimSegment.h"

#include "game/match3/rules/QEraseFlow.h"

void QAnimSegment::Init(QEraseFlow& flow, const QEraseAnims& anims) {
    _eraseFlow = &flow;
    _anims = anims;
}

void QAnimSegment::OnSegmentTriggered() { _eraseFlow->AddAnim(_anims); }

void QAnimSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _anims.clear();
}
