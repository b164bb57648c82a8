/*
 * Scores each candidate move by the colour boxes its messages would hit and lets SingleBest choose
 * from the scores. Levels that began without such boxes give no decision.
 */
#include "game/tools/bot/QAiColorBox.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"

std::optional<QAiDecision::Moves> QAiColorBox::MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) {
    QEraseMap& map = eraseFlow.eraseMap();
    if (!map.HasElementGroupByInit(QElementGroup::COLOR_BOX)) return std::nullopt;
    std::vector<int> scores(flow.moves.size(), 0);
    for (std::size_t i = 0; i < flow.moves.size(); ++i) {
        const AIMove& move = flow.moves[i];
        // The move keeps its score of 0, so scores and moves stay matched by index.
        if (!move.msgRsp) continue;
        QAiSimulatedSwap swap(map, move);
        for (const auto& msg : move.msgRsp->patterns()) {
            for (QCoordinate co : msg->elements) {
                QEraseCell* cell = map.GetCell(co);
                const QEraseElement* target = cell == nullptr ? nullptr : cell->MsgTarget(*msg);
                // Counts hits, not distinct boxes: a box reached by two messages scores twice.
                if (target != nullptr && target->group() == QElementGroup::COLOR_BOX) ++scores[i];
            }
        }
    }
    return SingleBest(flow.moves, scores);
}
