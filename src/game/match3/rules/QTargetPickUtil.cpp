/*
 * Chooses the cells that rockets fly to. GetRocketTarget scans the board area, drops cells that
 * need no further hit, scores the rest through GetRocketScore, and returns the best ones with ties
 * at the top shuffled. GetRocketScore asks one scorer per unfinished goal, plus some that run
 * without a goal, and keeps the highest answer; a cell no scorer wants falls back to a small score
 * for its top element. Hits already planned, from pre-erases, rockets under way and the caller's
 * own list, are subtracted so that rockets don't pile up on one cell. The map may be changed for a
 * moment during the scan but is put back before the next cell.
 */
#include "game/match3/rules/QTargetPickUtil.h"

#include <algorithm>
#include <cmath>

#include "game/core/utils/CommonUtilsRandom.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/model/QErasePuddingElement.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QTargetHelper.h"

namespace {

using Score = QTargetPickUtil::Score;
using L = QElementLayer;
using G = QElementGroup;

const QEraseElement* Object(const QEraseCell& cell) { return cell.Get(L::OBJECT).get(); }
const QEraseElement* OnLayer(const QEraseCell& cell, L layer) { return cell.Get(layer).get(); }
bool GroupIs(const QEraseElement* e, G group) { return e != nullptr && e->group() == group; }

// The element that would take a rocket's hit in this cell. The scorers compare it with the element
// they aim at, and a mismatch means something else is struck first.
const QEraseElement* RocketReceiver(const QEraseCell& cell) {
    return cell.MsgTarget(QEraseDefine::MSG_ROCKET_ERASE, 0);
}

// Turns zero and negative sums into no score. Sums can go negative because GetTargetExtraScore
// returns penalties for some elements.
Score Positive(int score) {
    if (score < 1) return std::nullopt;
    return QTargetPickUtil::RocketTargetScore{score};
}

int Level(int index) { return QTargetPickUtil::LevelScore(index); }
// Unlike Level, this doesn't clamp, so the caller must keep the index inside the table. The calls
// in this file pass 0 to 4.
int Extra(int index) { return QTargetPickUtil::ROCKET_EXTRA_SCORES[static_cast<std::size_t>(index)]; }

// Half the score when the rocket would hit something else than the aimed element first.
int Scaled(bool direct, int base) {
    // The cast drops the fraction, so a halved 5 becomes 2. Extra scores are added by the callers
    // afterwards and are not scaled.
    return static_cast<int>((direct ? 1.0f : QTargetPickUtil::TARGET_NOT_ERASED) * static_cast<float>(base));
}

// Moves or seconds nearly out: every obstacle is worth the same little.
bool NearlyOutOfMoves(const QEraseRuntimeData& runtime) {
    if (runtime.mode() == QMapMode::TIME)
        return runtime.timeLeft / static_cast<float>(runtime.timeTotal) <= 0.3f;
    // The limit itself counts as nearly out: 6 of 20 moves is 0.3 and passes, 7 of 20 is 0.35 and
    // doesn't. The casts matter, since integer division would give 0 for every unfinished count
    // below the total.
    return static_cast<float>(runtime.moveLeft) / static_cast<float>(runtime.moveTotal) <= 0.3f;
}

struct ScoredCell {
    QCoordinate co;
    int score = 0;
};

}  // namespace

// The lower clamp matters too: callers pass level - 1, so an element of level 0 asks for index -1
// and gets entry 0.
int QTargetPickUtil::LevelScore(int index) {
    // Levels, generator levels and button counts beyond the table read its last entry; the table
    // is never read outside.
    index = std::clamp(index, 0, static_cast<int>(ROCKET_Level_SCORES.size()) - 1);
    return ROCKET_Level_SCORES[static_cast<std::size_t>(index)];
}

// Hits the cell still needs after those already on their way. With 3 needed, 1 pre-erase and 1
// rocket aimed, 1 is left. The caller's ignoreCount isn't part of this; GetRocketTarget subtracts
// it on its own.
int QTargetPickUtil::GetCellLevel(const QEraseCell& cell) {
    return std::max(0, cell.needEraseTimes() - cell.preEraseCount() - cell.rocketTarget());
}

// Returns at most cellNum coordinates, best first, and fewer when not enough cells score. A
// negative cellNum gives an empty list. The map isn't const because an element may be lifted off
// while its cell is scored.
QTargetPickUtil::Coordinates QTargetPickUtil::GetRocketTarget(
    QCoordinate center, const QEraseRuntimeData& runtime, QEraseMap& eraseMap, bool hasJam, int cellNum,
    const QEraseMsgResponse::RocketCoordinateTimes* rocketCoordinateTimes) {
    std::vector<ScoredCell> scored;
    // Rows outside, columns inside: the order the ties are drawn from.
    for (int y = eraseMap.areaYBegin(); y <= eraseMap.areaYEnd(); ++y) {
        for (int x = eraseMap.areaXBegin(); x <= eraseMap.areaXEnd(); ++x) {
            const QCoordinate co{x, y};
            QEraseCell* cell = eraseMap.GetCell(co);
            if (cell == nullptr) continue;
            QEraseElement* p = cell->GetTopElement(L::BEAR);
            if (p == nullptr || p->name() == QElementName::SHELL1) continue;
            // For a jewelry box on top, the box itself stays the aimed element. For other groups
            // it is whatever receives the rocket message, and a cell where only the empty element
            // would receive it is skipped.
            if (p->group() != G::JEWELRY_BOX) {
                p = cell->MsgTarget(QEraseDefine::MSG_ROCKET_ERASE, 0);
                if (p == nullptr || p == cell->EmptyElement().get()) continue;
            }
            int ignoreCount = 0;
            if (rocketCoordinateTimes != nullptr) {
                // The caller may have recorded a hit on any cell the element covers, so all of
                // them are looked up. The first entry found is taken and the counts are not added
                // up.
                for (QCoordinate covered : p->GetCoordinates()) {
                    auto it = rocketCoordinateTimes->find(covered);
                    if (it != rocketCoordinateTimes->end()) {
                        ignoreCount = it->second;
                        break;
                    }
                }
            }
            const int planned = ignoreCount + cell->preEraseCount() + cell->rocketTarget();
            // With 3 hits needed, 1 from the caller's list and 1 pre-erase, planned is 2 and
            // remaining is 1, so one more rocket is useful. At 0 it would hit nothing that still
            // needs it.
            const int remaining = cell->needEraseTimes() - planned;
            if (remaining < 1) continue;
            // A shell is passed over for its last hit and stays a candidate with two or more left.
            if (p->group() == G::SHELL && remaining == 1) continue;
            // An object larger than one cell is entered only at its own coordinate. Otherwise a 2
            // by 2 object could be listed four times and draw several rockets in one call.
            const QEraseElement* object = Object(*cell);
            if (object != nullptr && (object->width() > 1 || object->height() > 1) &&
                object->coordinate() != co)
                continue;

            int score = 0;
            // The cell can need more hits than its aimed element has levels. With level 1, 3 hits
            // needed and 1 planned, the planned hit uses up this element and the score should come
            // from what lies below it.
            if (planned >= p->level()) {
                // The aimed element goes anyway: score what it leaves, then put it back untouched.
                const QEraseElementPtr lifted =
                    eraseMap.RemoveElement(p->coordinate(), p->layer(), QCellShape::CENTER);
                score = GetRocketScore(runtime, eraseMap, co, ignoreCount, hasJam);
                if (lifted != nullptr) {
                    // The covered cells come from the lifted element, so one that spans several
                    // cells returns to each of them. Only the first is set with true. States are
                    // refreshed in a second pass, when every cell has its element again.
                    const auto covered = lifted->GetCoordinates();
                    for (std::size_t i = 0; i < covered.size(); ++i)
                        eraseMap.SetElement(covered[i], lifted, i == 0);
                    for (QCoordinate c : covered)
                        if (QEraseCell* other = eraseMap.GetCell(c)) other->UpdateState();
                }
            } else {
                score = GetRocketScore(runtime, eraseMap, co, ignoreCount, hasJam);
            }
            if (score < 1) continue;
            // The extra point separates cells of equal score in favour of those more than 4 away
            // from the center: 20 and 20 become 21 for the far one. An invalid center switches
            // this off.
            if (center != QCoordinate::invalid && QCoordinate::Distance(center, co) > 4.0f) score += 1;
            scored.push_back({co, score});
        }
    }
    // Descending, and stable so that equal scores keep the scan order going into the shuffle.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const ScoredCell& a, const ScoredCell& b) { return a.score > b.score; });
    std::size_t ties = 0;
    while (ties < scored.size() && scored[ties].score == scored.front().score) ++ties;
    // Only the group with the top score is shuffled. With scores 9, 9, 7, 7 and three rockets, the
    // nines come in random order and the third rocket takes the 7 that was scanned first. With no
    // candidates the span is empty.
    CommonUtils::ArrayShuffle(std::span<ScoredCell>(scored.data(), ties));

    Coordinates targets;
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(cellNum, 0)), scored.size());
    for (std::size_t i = 0; i < count; ++i) targets.push_back(scored[i].co);
    return targets;
}

// Returns 0 when the cell isn't worth a rocket, and GetRocketTarget then drops it. It reads the
// map as it stands, so during the scan an element lifted by the caller is already absent here.
int QTargetPickUtil::GetRocketScore(const QEraseRuntimeData& runtime, const QEraseMap& eraseMap,
                                    QCoordinate co, int ignoreCount, bool hasJam) {
    const QEraseCell* cell = eraseMap.GetCell(co);
    if (cell == nullptr || eraseMap.GetAutoSelectWeight(co.x, co.y) <= 0) return 0;
    const QEraseGoal& goal = runtime.goal;
    // Reached also when the caller has lifted the only element. A bare cell is of use only to a
    // jam goal.
    if (cell->GetTopElement(L::BEAR) == nullptr) {
        if (!goal.IsJamGoal()) return 0;
        const Score jam = GetRocketScoreForJam(runtime, *cell, hasJam);
        return jam ? jam->score : 0;
    }

    int score = 0;
    // Keeps the maximum instead of adding up, so a cell that serves two goals is worth its better
    // one, not both together.
    auto consider = [&score](const Score& candidate) {
        if (candidate) score = std::max(score, candidate->score);
    };
    for (const QLevelTargetData& target : goal.targets()) {
        if (target.isFinished()) continue;
        switch (target.target) {
            case QLvTarget::JAM:
                consider(GetRocketScoreForJam(runtime, *cell, hasJam));
                break;
            case QLvTarget::COLLECTION:
                consider(GetRocketScoreForCollection(eraseMap, *cell));
                break;
            case QLvTarget::BUBBLE:
                consider(GetRocketScoreForBubble(runtime, *cell));
                break;
            case QLvTarget::JEWELRY_BOX:
                consider(GetRocketScoreForJewelryBox(runtime, *cell));
                break;
            case QLvTarget::WOOD:
            case QLvTarget::COLOR_WOOD:
                consider(GetRocketScoreForCirrusWood(runtime, target.target, *cell));
                break;
            case QLvTarget::SPECIAL_GRASS:
                consider(GetRocketScoreSpecialGrass(runtime, target.target, *cell));
                break;
            // Plain kinds, colours included, share one scorer that finds the element through the
            // target's layer.
            default:
                consider(GetSimpleRocketScore(runtime, target.target, *cell));
                break;
        }
    }
    // Shells and buttons are scored even when the level doesn't ask for them. Colour boxes are
    // scored here only when they are no goal, since the default case above handles them otherwise.
    consider(GetRocketScoreForShell(runtime, *cell));
    consider(GetRocketScoreForButton(runtime, eraseMap, *cell, ignoreCount));
    if (!goal.HasTarget(QLvTarget::COLOR_BOX)) consider(GetRocketScoreForColorBox(runtime, *cell));

    // Looks past a bubble, so the rules below judge the element inside it.
    const QEraseElement* top = cell->GetTopElementExceptBubble(L::BEAR);
    if (top == nullptr) return score;
    const bool special = QEraseDefine::IsSpecialElement(top->group());
    if (score >= 1 && special) {
        // A special on a target square would fire by itself and waste the rocket.
        score = Level(4) + TARGET_ERASED_SPECIAL;
    }
    // No goal gains from this cell, so the top element decides: a special first, then an obstacle
    // of level 1 or more, then a normal piece. Anything else stays at 0 and is dropped.
    if (score < 1) {
        const bool obstacle = QEraseDefine::IsObstacleElement(top->group()) &&
                              !(top->name() == QElementName::SHELL1 && top->group() == G::SHELL);
        if (special) {
            score += ROCKET_EXT_BOOSTER;
        } else if (obstacle && top->level() >= 1) {
            // An obstacle of level 3 reads entry 2, and levels above 8 share entry 7. Near the end
            // of the moves or time, entry 7 is used for every level.
            const int index = NearlyOutOfMoves(runtime) ? 7 : std::min(top->level() - 1, 7);
            score += Level(index) + ROCKET_EXT_OBSTACLE;
        } else if (QEraseDefine::IsNormalGroup(top->group())) {
            score += ROCKET_EXT_NORMAL;
        }
    }
    // Integer division, applied to goal scores as well: 10 becomes 2, and anything below 4 becomes
    // 0, which removes the cell from the candidates.
    if (top->dropInfo().hasRuleMove()) score /= 4;
    return score;
}

Score QTargetPickUtil::GetRocketScoreForJam(const QEraseRuntimeData& /*runtime*/, const QEraseCell& cell,
                                            bool hasJam) {
    // There must be jam to bring, and a cell that already has jam gains nothing. The score is full
    // when the jam message would reach the empty element, and reduced when another element would
    // take it.
    if (!hasJam || cell.hasJam()) return std::nullopt;
    const bool direct = cell.MsgTarget(QEraseDefine::MSG_CREATE_JAM, 0) == cell.EmptyElement().get();
    return Positive(Scaled(direct, Level(0)));
}

// Values a cell by the collectables that clearing it lets fall, plus the level score of a
// collection generator standing in the cell itself. A total of 0 means no score.
Score QTargetPickUtil::GetRocketScoreForCollection(const QEraseMap& eraseMap, const QEraseCell& cell) {
    const QEraseElement* object = Object(cell);
    int base = GroupIs(object, G::COLLECTION_GEN) ? Level(object->level()) : 0;
    if (const QEraseElement* top = cell.GetTopElement(L::BEAR)) {
        int step = 0;
        const bool normalObject = object != nullptr && QEraseDefine::IsNormalGroup(object->group());
        // The step is what the first collectable above is worth. An obstacle that can't both drop
        // and swap earns one point more than a normal piece, because it holds up the column.
        if (QEraseDefine::IsNormalGroup(top->group()) || (top->group() == G::BUBBLE && normalObject)) {
            step = Level(0);
        } else if (!QEraseDefine::IsObstacleElement(top->group()) || (cell.canDrop() && cell.canSwap())) {
            step = GroupIs(object, G::COLLECTION_GEN) ? COLLECTION_GEN_SCORE : Level(0);
        } else {
            step = Level(0) + 1;
        }
        // Up the column to the supply: the first collectable on the way is what clearing here
        // brings down.
        QCoordinate co = cell.coordinate();
        // Moves toward higher y and jumps to the entrance where GetHoleHead finds one. The
        // starting cell's own object isn't counted, since the position changes before the first
        // look.
        while (co.y <= eraseMap.height()) {
            if (eraseMap.IsGenPosition(co)) break;
            QCoordinate entrance;
            if (eraseMap.GetHoleHead(co, entrance))
                co = entrance;
            else
                co = {co.x, co.y + 1};
            if (co.y > eraseMap.height()) break;
            if (const QEraseCell* above = eraseMap.GetCell(co)) {
                // Nothing above a cell that can't drop would come down, so the walk ends there.
                // Air cells are passed through, and other gaps end it.
                if (!above->canDrop()) break;
                if (GroupIs(Object(*above), G::COLLECTION)) {
                    base += step;
                    // Later collectables add 1 each: three of them above give step + 2, so the
                    // nearest one dominates and the rest only break ties.
                    step = 1;
                }
            } else if (!eraseMap.IsAirCell(co)) {
                break;
            }
        }
    }
    return Positive(base);
}

Score QTargetPickUtil::GetRocketScoreForBubble(const QEraseRuntimeData& runtime, const QEraseCell& cell) {
    // With something on the WOOD layer the cell is left to the wood scorer.
    if (OnLayer(cell, L::WOOD) != nullptr) return std::nullopt;
    const QEraseElement* receiver = RocketReceiver(cell);
    // A bubble counts as directly hit when the object in the cell receives the rocket. The
    // bubble's extra score is added in full either way.
    const bool direct = receiver != nullptr && receiver == Object(cell);
    const QEraseElement* bubble = OnLayer(cell, L::BUBBLE);
    if (GroupIs(bubble, G::BUBBLE))
        return Positive(Scaled(direct, Level(0)) + GetTargetExtraScore(runtime, bubble));
    if (GroupIs(Object(cell), G::BUBBLE_MACHINE)) return Positive(Scaled(direct, Level(1)));
    return std::nullopt;
}

Score QTargetPickUtil::GetRocketScoreForJewelryBox(const QEraseRuntimeData& runtime, const QEraseCell& cell) {
    if (OnLayer(cell, L::WOOD) != nullptr) return std::nullopt;
    const QEraseElement* box = Object(cell);
    if (!GroupIs(box, G::JEWELRY_BOX)) return std::nullopt;
    const bool direct = RocketReceiver(cell) == box;
    // The penalty for JEWELRY_BOX2 can push a low sum to 0 or less, and the box then has no score.
    return Positive(Scaled(direct, Level(box->level() - 1)) + GetTargetExtraScore(runtime, box));
}

Score QTargetPickUtil::GetRocketScoreForCirrusWood(const QEraseRuntimeData& runtime, QLvTarget t,
                                                   const QEraseCell& cell) {
    const QEraseElement* e = OnLayer(cell, QTargetHelper::GetTargetLayer(t));
    // WOOD and COLOR_WOOD share one layer, so the name check is what keeps an element of one kind
    // from counting for the other.
    if (e == nullptr || GetCellLevel(cell) < 1 || QTargetHelper::GetTarget(e->name()) != t)
        return std::nullopt;
    return Positive(Level(std::min(e->level() - 1, 7)) + GetTargetExtraScore(runtime, e));
}

Score QTargetPickUtil::GetRocketScoreSpecialGrass(const QEraseRuntimeData& runtime, QLvTarget /*t*/,
                                                  const QEraseCell& cell) {
    const QEraseElement* ice = OnLayer(cell, L::ICE);
    const QEraseElement* grass = nullptr;
    // A flowerpot counts only while the ICE layer is empty. Anything else on that layer, ordinary
    // ice for instance, gives no score.
    if (ice != nullptr && ice->name() == QElementName::SPECIAL_GRASS)
        grass = ice;
    else if (ice == nullptr && GroupIs(Object(cell), G::FLOWERPOT))
        grass = Object(cell);
    if (grass == nullptr) return std::nullopt;
    return Positive(Level(std::min(grass->level() - 1, 7)) + GetTargetExtraScore(runtime, grass));
}

Score QTargetPickUtil::GetSimpleRocketScore(const QEraseRuntimeData& runtime, QLvTarget t,
                                            const QEraseCell& cell) {
    const QEraseElement* e = OnLayer(cell, QTargetHelper::GetTargetLayer(t));
    if (e == nullptr || OnLayer(cell, L::WOOD) != nullptr || GetCellLevel(cell) < 1) return std::nullopt;

    // Kinds whose holder is a box or a jar of its own.
    const QEraseElement* holder = nullptr;
    // These holders are recognised by group and score before the name check further down. They get
    // entry 0 whatever their level.
    switch (t) {
        case QLvTarget::APPLE:
            holder = GroupIs(e, G::APPLE_BOX) ? e : nullptr;
            break;
        case QLvTarget::TOWEL:
            holder = GroupIs(e, G::RAINBOW_CAKE) ? e : nullptr;
            break;
        case QLvTarget::MOUSE:
            if (GroupIs(e, G::MOUSE_HOLE)) {
                const auto* hole = dynamic_cast<const QEraseMouseHoleElement*>(e);
                const bool mouseIn =
                    hole != nullptr && hole->holeState() == QEraseMouseHoleElement::HoleState::MOUSE;
                // The early return is needed because the hole's name also maps to MOUSE: an empty
                // hole would otherwise pass the name check and score like a mouse.
                if (!mouseIn || RocketReceiver(cell) == e) return std::nullopt;
                holder = e;
            }
            break;
        case QLvTarget::HONEY:
            holder = GroupIs(Object(cell), G::HONEY_JAR) ? Object(cell) : nullptr;
            break;
        case QLvTarget::COLOR_BOX:
            holder = GroupIs(e, G::COLOR_BOX) ? e : nullptr;
            break;
        case QLvTarget::COLOR_BOTTLE:
            holder = GroupIs(e, G::COLOR_BOTTLE) ? e : nullptr;
            break;
        case QLvTarget::SAFE_BOX:
            holder = GroupIs(e, G::SAFE_BOX) ? e : nullptr;
            break;
        default:
            break;
    }
    if (holder != nullptr) return Positive(Level(0) + GetTargetExtraScore(runtime, holder));

    if (QTargetHelper::GetTarget(e->name()) != t) return std::nullopt;
    // With no object in the cell the ice reads entry 7 whatever its level. Under an object, ice of
    // level 2 reads entry 1.
    auto iceScore = [&cell](const QEraseElement* ice) {
        if (ice == nullptr) return 0;
        return Object(cell) == nullptr ? Level(7) : Level(std::min(ice->level() - 1, 7));
    };
    int base = 0;
    switch (t) {
        case QLvTarget::DIAMOND:
            base = 0;
            break;
        case QLvTarget::ICE:
            base = iceScore(e);
            break;
        case QLvTarget::BEAR:
            // A bear is valued by the ice in its cell and a fruit by the pudding. Without that
            // cover the base is 0 and only the extra score could still make the cell count.
            base = iceScore(OnLayer(cell, L::ICE));
            break;
        case QLvTarget::FRUIT: {
            const QEraseElement* pudding = OnLayer(cell, L::PUDDING);
            base = pudding != nullptr ? Level(std::min(pudding->level() - 1, 7)) : 0;
            break;
        }
        default:
            base = Level(std::min(e->level() - 1, 7));
            break;
    }
    return Positive(base + GetTargetExtraScore(runtime, e));
}

Score QTargetPickUtil::GetRocketScoreForShell(const QEraseRuntimeData& runtime, const QEraseCell& cell) {
    if (runtime.GetMoveOrTimeProcess() <= 0.3f) return std::nullopt;
    const QEraseElement* shell = Object(cell);
    if (!GroupIs(shell, G::SHELL)) return std::nullopt;
    const QEraseElement* receiver = RocketReceiver(cell);
    // The extra score belongs to the element that is really hit, so the shell bonus is lost when
    // something else receives the rocket. A missing receiver adds 0.
    return Positive(Scaled(receiver == shell, Level(0)) + GetTargetExtraScore(runtime, receiver));
}

Score QTargetPickUtil::GetRocketScoreForButton(const QEraseRuntimeData& runtime, const QEraseMap& eraseMap,
                                               const QEraseCell& cell, int ignoreCount) {
    const auto* button = dynamic_cast<const QEraseButtonElement*>(Object(cell));
    if (button == nullptr) return std::nullopt;
    // The same sum as GetCellLevel, but with the caller's ignoreCount taken off too and without
    // the floor at 0, which the next test makes unnecessary.
    const int remaining = cell.needEraseTimes() - ignoreCount - cell.preEraseCount() - cell.rocketTarget();
    if (remaining < 1) return std::nullopt;
    auto chain = eraseMap.buttonLinkInfo.find(button->buttonIndex());
    if (chain == eraseMap.buttonLinkInfo.end()) return std::nullopt;
    // A chain that already has a spent button is left alone.
    for (QCoordinate co : chain->second) {
        const QEraseCell* other = eraseMap.GetCell(co);
        if (other == nullptr || !GroupIs(Object(*other), G::BUTTON)) continue;
        if (other->needEraseTimes() - other->preEraseCount() - other->rocketTarget() <= 0)
            return std::nullopt;
    }
    // Each remaining hit costs 10 points. With 1 left the sum is entry 0 plus the extra minus 10;
    // with 4 left it is entry 1 plus the extra minus 40.
    return Positive(Level(std::max(0, remaining - 3)) + GetTargetExtraScore(runtime, button) -
                    10 * remaining);
}

Score QTargetPickUtil::GetRocketScoreForColorBox(const QEraseRuntimeData& runtime, const QEraseCell& cell) {
    const QEraseElement* box = Object(cell);
    if (!GroupIs(box, G::COLOR_BOX)) return std::nullopt;
    return Positive(Level(0) + GetTargetExtraScore(runtime, box));
}

// A bonus or penalty by kind, added on top of the level score. The first matching test wins, so
// the order counts. Null is accepted because a cell may have no receiver.
int QTargetPickUtil::GetTargetExtraScore(const QEraseRuntimeData& runtime, const QEraseElement* e) {
    if (e == nullptr) return 0;
    const QElementName name = e->name();
    if (name >= QElementName::NORMAL_A && name <= QElementName::NORMAL_F) return Extra(4);
    if (name == QElementName::BUTTON) return Extra(3);
    if (name == QElementName::BREAD_MACHINE) return Extra(4);
    if (e->group() == G::SAFE_BOX) return Extra(3) - 50;
    if (name == QElementName::PUDDING) {
        const bool full =
            dynamic_cast<const QErasePuddingElement*>(e) != nullptr &&
            e->GetCommonValue(QEraseElement::CommonIntKey::LEVEL) == QErasePuddingElement::MaxLayerCount;
        // A pudding at its maximum layer count is marked down by 10, and one with room left is
        // neutral.
        return full ? -10 : 0;
    }
    // The clamp keeps the unchecked table read in range: a box of level 5 uses entry 3.
    if (e->group() == G::COLOR_BOX) return Extra(std::clamp(e->level(), 0, 3));
    if (name == QElementName::JEWELRY_BOX1) return Extra(0);
    if (name == QElementName::JEWELRY_BOX2) return -10;
    if (name == QElementName::SHELL2 || name == QElementName::SHELL3)
        return runtime.GetMoveOrTimeProcess() > 0.3f ? 100 : 0;
    return 0;
}
