/*
 * Chooses between two fixed orders of the same four decision types, depending on the move or time
 * fraction of the running play. RunOrder works on the shared decision flow, and the moves that
 * flow then holds are the answer.
 */
#include "game/tools/bot/QAIMergeOrTarget.h"

#include <array>

#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"

std::optional<QAiDecision::Moves> QAIMergeOrTarget::MakeDecision(QAiDecisionFlow& flow,
                                                                 QEraseFlow& eraseFlow) {
    static constexpr std::array<AiDecisionType, 4> nearlyOut{
        AiDecisionType::TARGET, AiDecisionType::MERGE_COLOR_ERASE, AiDecisionType::LINK_SPECIAL,
        AiDecisionType::MERGE_SPECIAL};
    static constexpr std::array<AiDecisionType, 4> early{
        AiDecisionType::MERGE_COLOR_ERASE, AiDecisionType::LINK_SPECIAL, AiDecisionType::MERGE_SPECIAL,
        AiDecisionType::TARGET};
    // A float fraction against a float bound: 3 of 10 is 0.3f, which lies above the double 0.3.
    const float p = eraseFlow.runtime().GetMoveOrTimeProcess();
    // The bound is inclusive, so a fraction of exactly 0.3f already puts TARGET first.
    if (p <= 0.3f)
        RunOrder(nearlyOut, flow, eraseFlow);
    else
        RunOrder(early, flow, eraseFlow);
    return flow.moves;
}
