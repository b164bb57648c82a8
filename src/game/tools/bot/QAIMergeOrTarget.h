#pragma once

#include "game/tools/bot/QAiDecision.h"

// Chases the level's targets first once the play is nearly out of moves, and makes specials
// first before that.
class QAIMergeOrTarget : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;
};
