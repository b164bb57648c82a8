/*
 * Counts the obstacles each move's messages would strike, on the board as the move leaves it, and
 * keeps the moves tied for the highest count.
 */
#include "game/tools/bot/QAiObstacle.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"

namespace {

bool IcebergBeside(const QEraseMap& map, QCoordinate co) {
    for (QDirection side : {QDirection::LEFT, QDirection::RIGHT, QDirection::TOP, QDirection::BOTTOM}) {
        QCoordinate n = co + side;
        QEraseCell* cell = nullptr;
        if (!map.IsAreaInside(n, cell) || cell == nullptr) continue;
        const auto& object = cell->Get(QElementLayer::OBJECT);
        if (object && object->name() == QElementName::ICEBERG) return true;
    }
    return false;
}

}  // namespace

std::optional<QAiDecision::Moves> QAiObstacle::MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) {
    QEraseMap& map = eraseFlow.eraseMap();
    Moves kept;
    // Starting at 1 drops moves that hit no obstacle. If none hits any, the empty result leaves
    // the candidates unchanged.
    int bound = 1;
    for (const AIMove& move : flow.moves) {
        if (!move.msgRsp) continue;
        int score = 0;
        {
            // The inner block ends this swap before the next move is tried, so swaps never pile up
            // on the board.
            QAiSimulatedSwap swap(map, move);
            for (const auto& msg : move.msgRsp->patterns()) {
                for (QCoordinate co : msg->elements) {
                    QEraseCell* cell = map.GetCell(co);
                    const QEraseElement* target = cell == nullptr ? nullptr : cell->MsgTarget(*msg);
                    if (target == nullptr || !QEraseDefine::IsObstacleElement(target->group())) continue;
                    // The condition covers the whole comparison: two plain obstacles and one jelly
                    // next to an iceberg score 1 + 1 + 2 = 4. An obstacle reached by two messages
                    // counts for both.
                    score += target->group() == QElementGroup::JELLY && IcebergBeside(map, co) ? 2 : 1;
                }
            }
        }
        if (score > bound) {
            kept.clear();
            bound = score;
            kept.push_back(move);
        } else if (score == bound) {
            kept.push_back(move);
        }
    }
    return kept;
}
