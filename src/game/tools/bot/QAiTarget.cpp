/*
 * Rates each move by what its messages do for the level's unfinished targets. MakeDecision lists
 * the collectables once, applies each move's swap in turn and sums CellTargetScore over every cell
 * of every message. That method adds a bonus for certain objects, then the special rules of each
 * open target, and finally GeneralRule for the targets that reach it. Moves close enough to the
 * top sum stay candidates.
 */
#include "game/tools/bot/QAiTarget.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QTargetHelper.h"

namespace {

using Key = QEraseElement::CommonIntKey;

bool InGroup(const QEraseElement* e, QElementGroup group) { return e != nullptr && e->group() == group; }

// The one line of the general rule that matches the element in the target's layer.
float GeneralRule(QLvTarget target, const QEraseElement& p) {
    if (p.group() == QElementGroup::EMPTY) return 0.0f;
    // The first box name outweighs the other scores here, so a move that reaches one dominates.
    // The second is worth less than the 0.002 tolerance in MakeDecision, so alone it does not
    // separate two moves.
    if (target == QLvTarget::JEWELRY_BOX) {
        if (p.name() == QElementName::JEWELRY_BOX1) return 11000.0f;
        if (p.name() == QElementName::JEWELRY_BOX2) return 0.00001f;
        return 0.0f;
    }
    const QElementGroup g = p.group();
    if (g == QElementGroup::BREAD_MACHINE && target == QLvTarget::BREAD) return 1.0f;
    if (g == QElementGroup::APPLE_BOX && target == QLvTarget::APPLE) return 1.0f;
    if (g == QElementGroup::COLOR_BOX && target == QLvTarget::COLOR_BOX) return 3.0f;
    if (g == QElementGroup::COLOR_BOTTLE && target == QLvTarget::COLOR_BOTTLE) return 1.5f;
    if ((g == QElementGroup::STONE && target == QLvTarget::STONE) ||
        (g == QElementGroup::PIG_BOX && target == QLvTarget::PIG_BOX) ||
        (g == QElementGroup::SAFE_BOX && target == QLvTarget::SAFE_BOX))
        return 2.0f;
    if (g == QElementGroup::RAINBOW_CAKE && target == QLvTarget::TOWEL) return 1.0f;
    if (QTargetHelper::GetTarget(p.name()) == target) return target == QLvTarget::MOUSE ? 2.0f : 1.0f;
    return 0.0f;
}

}  // namespace

// Expects the move's swap to be on the board already, since it reads the cell as it stands. A
// message that finds no element to act on scores 0, whatever else the cell holds.
float QAiTarget::CellTargetScore(QEraseFlow& eraseFlow, const QEraseMsg& message, QCoordinate co,
                                 const std::vector<QCoordinate>& collectables) {
    const QEraseMap& map = eraseFlow.eraseMap();
    QEraseCell* cell = map.GetCell(co);
    if (cell == nullptr) return 0.0f;
    const QEraseElement* msgTarget = cell->MsgTarget(message);
    if (msgTarget == nullptr) return 0.0f;
    const QEraseElement* object = cell->Get(QElementLayer::OBJECT).get();
    float score = 0.0f;
    // This bonus does not depend on the targets and stays even if all of them are finished.
    if (InGroup(object, QElementGroup::SHELL) && object->name() != QElementName::SHELL1)
        score = 540.0f;
    else if (InGroup(object, QElementGroup::BUTTON))
        score = 550.0f;
    for (const QLevelTargetData& target : eraseFlow.runtime().goal.targets()) {
        if (target.isFinished()) continue;
        const QElementLayer layer = QTargetHelper::GetTargetLayer(target.target);
        const QEraseElement* inLayer = layer == QElementLayer::NULL_ ? nullptr : cell->Get(layer).get();
        // Falling back to the empty element lets the rules below read p without a null check;
        // GeneralRule gives 0 for it.
        const QEraseElement& p = inLayer != nullptr ? *inLayer : *cell->EmptyElement();
        switch (target.target) {
            case QLvTarget::JAM:
                if (message.msg == "create_jam" && msgTarget->group() == QElementGroup::EMPTY &&
                    p.group() != QElementGroup::JAM)
                    score += 1.0f;
                // Jam and collection return at once, so targets later in the list add nothing for
                // this cell. The order of the goal's targets therefore affects the score.
                return score;
            case QLvTarget::COLLECTION:
                // Clearing a cell lets the collectables above it in the same column drop. With
                // collectables at (4,5), (4,7) and (6,5), a hit on (4,2) adds 2.
                for (QCoordinate c : collectables)
                    if (c.x == co.x && c.y > co.y) score += 1.0f;
                if (p.group() == QElementGroup::COLLECTION_GEN) score += 4.0f;
                return score;
            case QLvTarget::BUBBLE:
                if (InGroup(object, QElementGroup::BUBBLE_MACHINE)) score += 2.0f / 3.0f;
                break;
            case QLvTarget::HONEY:
                if (InGroup(object, QElementGroup::HONEY_JAR)) score += 4.0f;
                break;
            case QLvTarget::FRUIT:
                if (const auto& pudding = cell->Get(QElementLayer::PUDDING);
                    pudding && pudding->group() == QElementGroup::PUDDING)
                    score += pudding->GetCommonValue(Key::LEVEL) < 3 ? 1.0f : 0.5f;
                break;
            case QLvTarget::SPECIAL_GRASS:
                if (inLayer == nullptr) {
                    if (InGroup(object, QElementGroup::FLOWERPOT)) score += 1.0f;
                    // Moves on to the next target without the general rule, unlike the breaks,
                    // which still fall through to it.
                    continue;
                }
                if (inLayer->name() == QElementName::SPECIAL_GRASS) score += 1.0f;
                break;
            default:
                break;
        }
        score += GeneralRule(target.target, p);
    }
    return score;
}

std::optional<QAiDecision::Moves> QAiTarget::MakeDecision(QAiDecisionFlow& flow, QEraseFlow& eraseFlow) {
    QEraseMap& map = eraseFlow.eraseMap();
    std::vector<QCoordinate> collectables;
    for (int x = 0; x < map.width(); ++x)
        for (int y = 0; y < map.height(); ++y)
            if (const QEraseElement* e = ObjectAt(map, {x, y}); InGroup(e, QElementGroup::COLLECTION))
                collectables.push_back({x, y});

    std::vector<float> scores(flow.moves.size(), 0.0f);
    float best = 0.0f;
    for (std::size_t i = 0; i < flow.moves.size(); ++i) {
        const AIMove& move = flow.moves[i];
        if (!move.msgRsp) continue;
        // Lives until the end of this iteration, so the board is restored before the next move is
        // scored.
        QAiSimulatedSwap swap(map, move);
        float score = 0.0f;
        for (const auto& msg : move.msgRsp->patterns())
            for (QCoordinate co : msg->elements) score += CellTargetScore(eraseFlow, *msg, co, collectables);
        scores[i] = score;
        if (score > best) best = score;
    }
    Moves kept;
    // The margin absorbs rounding in sums of fractions such as 2/3. With a best of 3.0, a move at
    // 2.999 stays and one at 2.667 goes. With a best of 0 every candidate passes, even one without
    // a response, so nothing is narrowed.
    for (std::size_t i = 0; i < flow.moves.size(); ++i)
        if (scores[i] >= best - 0.002f) kept.push_back(flow.moves[i]);
    return kept;
}
