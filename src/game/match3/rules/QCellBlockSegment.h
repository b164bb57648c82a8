#pragma once

#include <cstdint>

#include "game/match3/model/QCoordinate.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseCell;
class QEraseFlow;

// A mark without behaviour of its own: it holds a cell for a number of ticks: nothing swaps, falls into or is
// picked on it meanwhile. The mark is raised at insertion and lowered at the end.
class QCellBlockSegment : public QTimelineSegmentBase {
public:
    QCellBlockSegment() : QTimelineSegmentBase(ETimelineSegmentType::CellBlock) {}
    void Init(QEraseFlow& flow, QCoordinate cell, std::uint32_t length);
    void OnSegmentEnd() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
    QEraseCell* _blockedCell = nullptr;
};
