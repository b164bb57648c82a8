/*
 * Holds a cell by raising its block count already in Init and lowering it when the step ends; as a
 * count, it lets several holds overlap.
 */
#include "game/match3/rules/QCellBlockSegment.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"

void QCellBlockSegment::Init(QEraseFlow& flow, QCoordinate cell, std::uint32_t length) {
    _eraseFlow = &flow;
    _segCount = length;
    _blockedCell = flow.eraseMap().GetCell(cell);
    // Where the map gives no cell, the step runs without holding anything.
    if (_blockedCell != nullptr) _blockedCell->SetBlockCount(_blockedCell->BlockCount() + 1);
}

void QCellBlockSegment::OnSegmentEnd() {
    if (_blockedCell != nullptr) _blockedCell->SetBlockCount(_blockedCell->BlockCount() - 1);
}

void QCellBlockSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _blockedCell = nullptr;
}
