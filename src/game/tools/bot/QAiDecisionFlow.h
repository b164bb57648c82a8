#pragma once

#include <utility>
#include <vector>

#include "game/tools/bot/AIMove.h"

class QEraseFlow;

// The working state of one bot decision: the candidates as the strategies so far have left them.
struct QAiDecisionFlow {
    bool successMode = false;
    QEraseFlow* eraseFlow = nullptr;
    std::vector<AIMove> moves;

    void Init(QEraseFlow& flow, std::vector<AIMove> candidates, bool success) {
        eraseFlow = &flow;
        moves = std::move(candidates);
        successMode = success;
    }
    void UpdateMoves(std::vector<AIMove> kept) { moves = std::move(kept); }
};
