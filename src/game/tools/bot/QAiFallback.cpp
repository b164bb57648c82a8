#include "game/tools/bot/QAiFallback.h"

#include <array>

#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"

namespace {

// One cost per element name, indexed by the name's value: a name added to the enum must grow
// this table, or every cost after it would shift.
constexpr int ELEMENT_NAME_COUNT = 116;
static_assert(static_cast<int>(QElementName::COUNT) == ELEMENT_NAME_COUNT,
              "the fallback's cost table is indexed by element name");

constexpr std::array<int, ELEMENT_NAME_COUNT> MakeElementCost() {
    std::array<int, ELEMENT_NAME_COUNT> cost{};
    cost[static_cast<std::size_t>(QElementName::LINE_H)] = 5;
    cost[static_cast<std::size_t>(QElementName::LINE_V)] = 5;
    cost[static_cast<std::size_t>(QElementName::BOMB)] = 4;
    cost[static_cast<std::size_t>(QElementName::COLOR_ERASE)] = 10;
    return cost;
}

constexpr std::array<int, ELEMENT_NAME_COUNT> elementCost = MakeElementCost();

// The level's own moves: a move level with its last move to play has nothing to save specials
// for. A timed level never runs out of moves.
bool MoreThanOneMoveLeft(const QEraseRuntimeData& runtime) {
    return runtime.mode() == QMapMode::TIME || runtime.moveLeft > 1;
}

}  // namespace

int QAiFallback::ElementCost(QElementName name) {
    const auto index = static_cast<std::size_t>(name);
    return index < elementCost.size() ? elementCost[index] : 0;
}

std::optional<QAiDecision::Moves> QAiFallback::MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) {
    if (!MoreThanOneMoveLeft(eraseFlow.runtime())) return std::nullopt;
    const QEraseMap& map = eraseFlow.eraseMap();
    Moves kept;
    int bound = 10'000'000;
    for (const AIMove& move : flow.moves) {
        if (!move.msgRsp) continue;
        int score = 0;
        for (const auto& msg : move.msgRsp->patterns()) {
            for (QCoordinate co : msg->elements) {
                score += co.y;
                if (map.GetCell(co) == nullptr) continue;
                const auto& object = map.GetElement(co, QElementLayer::OBJECT);
                if (object) score += ElementCost(object->name());
            }
        }
        if (score < bound) {
            kept.clear();
            bound = score;
            kept.push_back(move);
        } else if (score == bound) {
            kept.push_back(move);
        }
    }
    return kept;
}
