#pragma once

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseCell;
class QEraseFlow;

// One bonus turn: a piece of the board becomes a special when it starts, using up a bonus step.
class QMagicTurnSegment : public QTimelineSegmentBase {
public:
    static constexpr std::uint32_t LENGTH = 60;

    QMagicTurnSegment() : QTimelineSegmentBase(ETimelineSegmentType::MagicTurn) {}
    void Init(QEraseFlow& flow, QCoordinate cell);
    void OnSegmentTriggered() override;
    void OnSegmentEnd() override;
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
    QCoordinate _turnCoordinate;
    QEraseCell* _turnCell = nullptr;
    QEraseElementPtr _turnElement;
};
