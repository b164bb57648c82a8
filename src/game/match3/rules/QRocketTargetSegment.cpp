/*
 * Keeps a cell's rocket-target count raised from Init to the segment's end; a count rather than a
 * flag lets several rockets share one cell.
 */
#include "game/match3/rules/QRocketTargetSegment.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"

void QRocketTargetSegment::Init(QEraseFlow& flow, QCoordinate cell, std::uint32_t length) {
    _eraseFlow = &flow;
    _segCount = length;
    _targetCell = flow.eraseMap().GetCell(cell);
    if (_targetCell != nullptr) _targetCell->SetRocketTarget(_targetCell->rocketTarget() + 1);
}

void QRocketTargetSegment::OnSegmentEnd() {
    // The same null test as in Init keeps each raise paired with its lowering.
    if (_targetCell != nullptr) _targetCell->SetRocketTarget(_targetCell->rocketTarget() - 1);
}

void QRocketTargetSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _targetCell = nullptr;
}
