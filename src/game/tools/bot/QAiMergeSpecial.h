#pragma once

#include "game/match3/model/QEraseEnums.h"
#include "game/tools/bot/QAiDecision.h"

// Prefers the swaps whose matches make the most valuable specials.
class QAiMergeSpecial : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;

    // What a match shape is worth, by pattern name.
    static int PatternScore(PatternName name);
};
