/*
 * Binds the segment to its flow and length; reuse unbinds it.
 */
#include "game/match3/rules/QSwapDoneSegment.h"

void QSwapDoneSegment::Init(QEraseFlow& flow) {
    _eraseFlow = &flow;
    _segCount = LENGTH;
}

void QSwapDoneSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
}
