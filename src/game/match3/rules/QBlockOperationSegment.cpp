/*
 * Raises the flow's operation block count when the step starts and lowers it when the step ends,
 * so overlapping blocks add up.
 */
#include "game/match3/rules/QBlockOperationSegment.h"

#include "game/match3/rules/QEraseFlow.h"

void QBlockOperationSegment::Init(QEraseFlow& flow, std::uint32_t length) {
    _eraseFlow = &flow;
    _segCount = length;
}

void QBlockOperationSegment::OnSegmentTriggered() {
    _eraseFlow->SetOperationBlockCount(_eraseFlow->operationBlockCount() + 1);
}

void QBlockOperationSegment::OnSegmentEnd() {
    // A count already at zero stays there instead of going negative.
    if (_eraseFlow->operationBlockCount() > 0)
        _eraseFlow->SetOperationBlockCount(_eraseFlow->operationBlockCount() - 1);
}

void QBlockOperationSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
}
