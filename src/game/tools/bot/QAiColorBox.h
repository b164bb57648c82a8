#pragma once

#include "game/tools/bot/QAiDecision.h"

// On levels that started with colour boxes, prefers the move that reaches most of them.
class QAiColorBox : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;
};
