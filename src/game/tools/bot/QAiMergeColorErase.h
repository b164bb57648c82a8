#pragma once

#include "game/tools/bot/QAiDecision.h"

// Keeps the swaps that line up five and so make a colour special.
class QAiMergeColorErase : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;
};
