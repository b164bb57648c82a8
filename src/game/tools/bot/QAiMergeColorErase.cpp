/*
 * Filters swaps by the pattern names in their recorded responses, without reading the board or
 * ranking the matches.
 */
#include "game/tools/bot/QAiMergeColorErase.h"

#include "game/match3/rules/QEraseMsgResponse.h"

std::optional<QAiDecision::Moves> QAiMergeColorErase::MakeDecision(QAiDecisionFlow& flow, QEraseFlow&) {
    Moves kept;
    for (const AIMove& move : flow.moves) {
        if (move.type != AIMoveType::SWAP || !move.msgRsp) continue;
        for (const auto& msg : move.msgRsp->patterns()) {
            if (msg->name == PatternName::FIVE_ONE_LINE) {
                kept.push_back(move);
                // Without the break, a swap with two such lines would be listed twice.
                break;
            }
        }
    }
    return kept;
}
