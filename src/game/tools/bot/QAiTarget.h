#pragma once

#include "game/match3/model/QEraseMsg.h"
#include "game/tools/bot/QAiDecision.h"

// Prefers the moves that bring the level's unfinished targets closest, keeping every move within
// a hair of the best.
class QAiTarget : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;

    // What one message reaching one cell does for the current targets.
    static float CellTargetScore(QEraseFlow& eraseFlow, const QEraseMsg& message, QCoordinate cell,
                                 const std::vector<QCoordinate>& collectables);
};
