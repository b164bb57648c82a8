/*
 * Raises a cell's pre-erase count in Init and lowers it when the segment ends, so overlapping
 * segments on one cell add up.
 */
#include "game/match3/rules/QPreEraseSegment.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"

void QPreEraseSegment::Init(QEraseFlow& flow, QCoordinate cell, std::uint32_t length) {
    _eraseFlow = &flow;
    _segCount = length;
    _preEraseCell = flow.eraseMap().GetCell(cell);
    if (_preEraseCell != nullptr) _preEraseCell->SetPreEraseCount(_preEraseCell->preEraseCount() + 1);
}

void QPreEraseSegment::OnSegmentEnd() {
    if (_preEraseCell != nullptr) _preEraseCell->SetPreEraseCount(_preEraseCell->preEraseCount() - 1);
}

// Drops the cell without lowering its count, so OnSegmentEnd has to come first.
void QPreEraseSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _preEraseCell = nullptr;
}
