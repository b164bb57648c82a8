#pragma once

#include "game/tools/bot/QAiDecision.h"

// When nothing else decides, prefers low moves that waste no specials, so that the cascade
// above has most to fall into.
class QAiFallback : public QAiDecision {
public:
    std::optional<Moves> MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) override;

    // What spending a piece costs, by element name: specials are worth keeping.
    static int ElementCost(QElementName name);
};
