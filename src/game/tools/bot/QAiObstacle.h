#pragma once

#include "game/tools/bot/QAiDecision.h"

// Prefers the moves that hit most obstacles; jelly beside an iceberg counts double.
class QAiObstacle : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;
};
