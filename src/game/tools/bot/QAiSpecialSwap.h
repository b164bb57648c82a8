#pragma once

#include "game/tools/bot/QAiDecision.h"

// Prefers swaps that fire two specials together or set off match bombs: the swap with the
// most messages wins, colour and square combinations counting their spread extra.
class QAiSpecialSwap : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;
};
