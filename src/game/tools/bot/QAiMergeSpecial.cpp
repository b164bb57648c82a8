/*
 * Adds up the worth of the patterns each swap triggers and keeps all swaps that share the highest
 * total.
 */
#include "game/tools/bot/QAiMergeSpecial.h"

#include "game/match3/rules/QEraseMsgResponse.h"

int QAiMergeSpecial::PatternScore(PatternName name) {
    switch (name) {
        case PatternName::FIVE_ONE_LINE:
            return 6;
        case PatternName::FOUR_ONE_LINE_H:
        case PatternName::FOUR_ONE_LINE_V:
        case PatternName::SQUARE:
            return 2;
        case PatternName::L_STYLE:
        case PatternName::T_STYLE:
        case PatternName::CROSS_STYLE:
            return 4;
        default:
            return 0;
    }
}

std::optional<QAiDecision::Moves> QAiMergeSpecial::MakeDecision(QAiDecisionFlow& flow, QEraseFlow&) {
    Moves kept;
    // Pattern scores are 0, 2, 4 or 6, so no sum equals 1 and a swap that makes nothing is never
    // kept.
    int bound = 1;
    for (const AIMove& move : flow.moves) {
        if (move.type != AIMoveType::SWAP || !move.msgRsp) continue;
        int score = 0;
        // A T shape and a square in one swap give 4 + 2 = 6, level with a single five in a line.
        for (const auto& msg : move.msgRsp->patterns()) score += PatternScore(msg->name);
        if (score > bound) {
            kept.clear();
            bound = score;
            kept.push_back(move);
        } else if (score == bound) {
            kept.push_back(move);
        }
    }
    if (bound <= 1) kept.clear();
    return kept;
}
