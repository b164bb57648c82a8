#include "game/match3/rules/QStableUtil.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/match3/model/QBoardEdits.h"
#include "game/match3/model/QEraseBearElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseGoal.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentConfig.h"

// The board steps run at fixed points of a level:
//   page start and each move's end (the foam and box steps, the energy item's power);
//   each drop tick (what came to rest and is collected);
//   the end of a cascade (landing bounces, the energy item, the automatic shuffle);
//   a finished area of a big board; bonus mode.

namespace {

// Every cell of the current area, columns outer, skipping squares without a cell.
template <typename F>
void ScanArea(const QEraseMap& map, F&& visit) {
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x) {
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y) {
            QEraseCell* cell = map.GetCell(x, y);
            if (cell != nullptr) visit(QCoordinate(x, y), *cell);
        }
    }
}

bool IsSpecialGroup(QElementGroup group) {
    return group >= QElementGroup::LINE_H && group <= QElementGroup::SQUARE_ERASE;
}

// The board and area on which the drop-done scan last met none of the kinds it acts on, in any
// slot, and the count of arrivals of such kinds then. Whatever falls, is blocked or is cleared, the
// scan finds nothing until one is put on a square or made, so until then it is skipped.
struct NothingToCollect {
    const QEraseMap* map = nullptr;
    std::uint64_t arrivals = 0;
    int xBegin = 0;
    int xEnd = -1;
    int yBegin = 0;
    int yEnd = -1;

    bool Holds(const QEraseMap& m) const {
        return map == &m && arrivals == QBoardEdits::Arrivals() && xBegin == m.areaXBegin() &&
               xEnd == m.areaXEnd() && yBegin == m.areaYBegin() && yEnd == m.areaYEnd();
    }
    void Remember(const QEraseMap& m, std::uint64_t at) {
        map = &m;
        arrivals = at;
        xBegin = m.areaXBegin();
        xEnd = m.areaXEnd();
        yBegin = m.areaYBegin();
        yEnd = m.areaYEnd();
    }
};

thread_local NothingToCollect nothingToCollect;

// The board on which the last drop-done scan collected nothing, with its edit and hold counts and
// area then. The scan reads only elements, their falling marks and drop moves, and block counts:
// while none of those changed it would collect nothing again.
struct NothingCollected {
    const QEraseMap* map = nullptr;
    std::uint64_t edits = 0;
    std::uint64_t holds = 0;
    int xBegin = 0;
    int xEnd = -1;
    int yBegin = 0;
    int yEnd = -1;

    bool Holds(const QEraseMap& m) const {
        return map == &m && edits == QBoardEdits::Now() && holds == QBoardEdits::Holds() &&
               xBegin == m.areaXBegin() && xEnd == m.areaXEnd() && yBegin == m.areaYBegin() &&
               yEnd == m.areaYEnd();
    }
};

thread_local NothingCollected nothingCollected;

bool IsDone(const QEraseMap& map, const QEraseGoal& goal) {
    return goal.IsTargetFinished() || (map.isBigMap() && QStableUtil::StablizeIsAreaFinish(map, goal));
}

}  // namespace

// Page start and move end

bool QStableUtil::StabilizeMoveDone(QEraseMsgResponse& rsp, QEraseFlow& flow) {
    ++flow.operationRound;
    const bool foam = CheckSpreadSand(rsp, flow);
    const bool boxes = CheckJewelBox(rsp, flow);
    if (debugEnergyItem) flow.runtime().IncreasePower(100000);
    flow.timeline().InsertSwapDoneSegment(flow);
    return foam || boxes;
}

// Drop ticks

bool QStableUtil::StablizeDropDone(QEraseMsgResponse& rsp, QEraseFlow& bundle) {
    const QEraseMap& map = bundle.eraseMap();
    QPredefinedAnim& anim = bundle.prefinedAnim();
    const QSegmentConfig& config = QSegmentConfig::Current();
    if (nothingToCollect.Holds(map) || nothingCollected.Holds(map)) return StablizeShell(rsp, bundle);
    const std::uint64_t arrivalsBefore = QBoardEdits::Arrivals();
    const std::uint64_t editsBefore = QBoardEdits::Now();
    const std::uint64_t holdsBefore = QBoardEdits::Holds();
    bool erased = false;
    bool collectable = false;
    std::vector<QEraseElementPtr> bears;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        QEraseElement* top = cell.GetTopElementExceptBubble(QElementLayer::BEAR);
        // A collectable kind under a cover comes to the top without arriving: only a board with
        // none in any slot is remembered.
        if (!collectable && cell.HasCollectedAtRest()) collectable = true;
        if (cell.IsBlocked()) return;
        if (top == nullptr || top->GetCommonValue(QEraseElement::CommonIntKey::FALLING) != 0) return;
        const QEraseElementPtr& object = cell.Get(QElementLayer::OBJECT);
        if (object.get() == top && !cell.isFrozen()) {
            // Diamonds and fruit are collected the moment they come to rest.
            if (top->group() == QElementGroup::DIAMOND) {
                rsp.Erase(object).BlockCell(co, static_cast<int>(config.DIAMOND_ERASE_MIN_BLOCK_SEG));
                rsp.Animate(anim.FishCollect(object, 0.0f));
                erased = true;
            } else if (top->group() == QElementGroup::FRUIT) {
                rsp.Erase(object).BlockCell(co, static_cast<int>(config.DIAMOND_ERASE_MIN_BLOCK_SEG));
                rsp.Animate(anim.NormalErase(object, 0.0f, false, 1));
                erased = true;
            }
        }
        if (top->group() == QElementGroup::COLLECTION && CollectAtExit(rsp, bundle, *top, co)) erased = true;
        const QEraseElementPtr& bear = cell.Get(QElementLayer::BEAR);
        if (bear && dynamic_cast<QEraseBearElement*>(bear.get()) != nullptr &&
            std::find(bears.begin(), bears.end(), bear) == bears.end())
            bears.push_back(bear);
    });
    // A bear is freed once no ice is left on any cell it covers.
    for (const QEraseElementPtr& bear : bears) {
        const auto& covered = bear->GetCoordinates();
        const bool iced = std::any_of(covered.begin(), covered.end(), [&](QCoordinate co) {
            return map.GetElement(co, QElementLayer::ICE) != nullptr;
        });
        if (iced) continue;
        rsp.Erase(bear);
        rsp.Animate(anim.BearErase(bear, static_cast<float>(config.BEAR_DELAY_TIME) * config.SecPerSeg()));
        erased = true;
    }
    if (!collectable && QBoardEdits::Arrivals() == arrivalsBefore)
        nothingToCollect.Remember(map, arrivalsBefore);
    if (!erased && QBoardEdits::Now() == editsBefore && QBoardEdits::Holds() == holdsBefore)
        nothingCollected = {&map,           editsBefore,      holdsBefore,   map.areaXBegin(),
                            map.areaXEnd(), map.areaYBegin(), map.areaYEnd()};
    return erased || StablizeShell(rsp, bundle);
}

// The energy item

bool QStableUtil::IsEnergyFull(QEraseFlow& /*bundle*/) { return debugEnergyItem; }

bool QStableUtil::TriggerEnergyItem(QEraseFlow& bundle) {
    if (!IsEnergyFull(bundle)) return false;
    QEraseRuntimeData& runtime = bundle.runtime();
    QEraseMap& map = bundle.eraseMap();
    runtime.ClearPower();
    const auto targets = QMapPickUtil::GetRocketTarget({0, 0}, runtime, map, true, 1, nullptr);
    if (targets.empty()) return false;
    const QSegmentConfig& config = QSegmentConfig::Current();
    QTimelineExecutor& timeline = bundle.timeline();
    QEraseAnims anims;
    for (QCoordinate t : targets) {
        float duration = 0.0f;
        if (QEraseAnimPtr anim = bundle.prefinedAnim().EnergySpade(bundle, map.GetCell(t), duration))
            anims.push_back(anim);
        timeline.InsertRocketTargetSegment(bundle, t, config.Square_Plane_Seg);
        const bool bonus = bundle.isInBonusMode();
        if (bonus) runtime.IncreaseEnergyBonus();
        const auto delay = static_cast<std::uint32_t>(duration / config.SecPerSeg());
        const bool coinGoal = runtime.goal.IsCoinGoal();
        timeline.InsertMatchSegment(
            bundle, QPatternHelper::SpadeItemNormalPattern(t, delay), [bonus, t, coinGoal] {
                if (auto* bus = QEventManager::Existing())
                    bus->Send(GameEvents::EnergyItemExplore::Create(bonus, t, coinGoal));
            });
        if (runtime.goal.HasTarget(QLvTarget::JAM))
            timeline.InsertMatchSegment(bundle, QPatternHelper::CreateJamPattern({t}, t, delay));
    }
    timeline.InsertAnimSegment(bundle, anims);
    return true;
}

// The end of a cascade

bool QStableUtil::StablizeChainOver(QEraseFlow& bundle, bool isInitChain, bool checkShuffle) {
    // A chain's end held for the bounces goes on where it stopped, as it would have gone on at once
    // without views.
    if (!bundle.isChainHeldForBounce()) StablizeMouseHole(bundle, isInitChain);
    bundle.SetChainHeldForBounce(StablizeForBounce(bundle));
    if (bundle.isChainHeldForBounce()) return true;
    const QEraseGoal& goal = bundle.runtime().goal;
    QEraseMap& map = bundle.eraseMap();
    if (goal.IsTargetFinished() || goal.IsTargetAreaFinished()) {
        if (!checkShuffle) return false;
    } else {
        const bool fired = TriggerEnergyItem(bundle);
        if (fired || !checkShuffle) return fired;
    }
    if (IsDone(map, goal)) return false;
    if (!map.CheckAndShuffle(false)) return false;
    bundle.runtime().AutoShuff();
    ShuffleAnimation(bundle);
    return true;
}

bool QStableUtil::StablizeForBounce(QEraseFlow& eraseFlow) {
    const QEraseMap& map = eraseFlow.eraseMap();
    bool bouncing = false;
    ScanArea(map, [&](QCoordinate, const QEraseCell& cell) {
        const QEraseElementPtr& object = cell.Get(QElementLayer::OBJECT);
        if (object && object->view != nullptr && object->view->isPlayBounceAnimation()) bouncing = true;
    });
    return bouncing;
}

bool QStableUtil::StablizeIsAreaFinish(const QEraseMap& map, const QEraseGoal& goal) {
    if (!map.isBigMap() || map.isLastArea() || !goal.IsTargetAreaFinished()) return false;
    if (!goal.HasTarget(QLvTarget::COLLECTION)) return true;
    // Collection pieces must have reached the next area, the bottom row or a stack of their own
    // kind, so that moving on does not strand one in mid-board.
    const QMapArea& next = map.nextSubArea();
    bool generator = false;
    bool inside = true;
    bool bottom = true;
    bool stacked = true;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        const QEraseElementPtr& object = cell.Get(QElementLayer::OBJECT);
        if (!object) return;
        if (object->group() == QElementGroup::COLLECTION_GEN) generator = true;
        if (object->group() != QElementGroup::COLLECTION) return;
        if (!next.Contains(co)) inside = false;
        if (co.y > map.areaYBegin()) bottom = false;
        const QCoordinate below(co.x, co.y - 1);
        const QEraseCell* under = map.IsInArea(below) ? map.GetCell(below) : nullptr;
        const QEraseElement* support =
            under != nullptr ? under->GetTopElementExceptBubble(QElementLayer::BEAR) : nullptr;
        if (support != nullptr && support->group() != QElementGroup::COLLECTION) stacked = false;
    });
    if (generator) return false;
    return inside || bottom || stacked;
}

void QStableUtil::ShuffleAnimation(QEraseFlow& bundle) {
    QEraseMap& map = bundle.eraseMap();
    QPredefinedAnim& anim = bundle.prefinedAnim();
    QTimelineExecutor& timeline = bundle.timeline();
    ScanArea(map, [&](QCoordinate, const QEraseCell& cell) {
        if (!cell.canShuffle()) return;
        QEraseAnims anims;
        for (int l = static_cast<int>(QElementLayer::LOCK_CHAIN);
             l <= static_cast<int>(QElementLayer::OBJECT); ++l) {
            const QEraseElementPtr& e = cell.Get(static_cast<QElementLayer>(l));
            if (!e) continue;
            if (QEraseAnimPtr a = anim.Shuffle(e)) anims.push_back(a);
        }
        timeline.InsertAnimSegment(bundle, anims);
    });
    QEraseAnims fx;
    if (QEraseAnimPtr a = anim.ShuffleFx()) fx.push_back(a);
    timeline.InsertAnimSegment(bundle, fx);
    // The player waits while the pieces fly to their new cells.
    const QSegmentConfig& config = QSegmentConfig::Current();
    timeline.InsertBlockOperationSegment(bundle,
                                         config.Shuff_Animation_Seg + config.Shuff_Animation_Waite_Seg);
}

// A finished area of a big board

bool QStableUtil::StablizeAreaClear(QEraseFlow& bundle) {
    QEraseMap& map = bundle.eraseMap();
    // Only an area with one after it is cleared; the last area has nothing to make room for.
    if (map.isLastArea()) return false;
    const QMapArea& next = map.nextSubArea();
    QPredefinedAnim& anim = bundle.prefinedAnim();
    const int eraseSeg = static_cast<int>(QSegmentConfig::Current().Common_Element_Erase_Seg);
    QEraseMsgResponse rsp;
    bool erased = false;
    ScanArea(map, [&](QCoordinate co, const QEraseCell& cell) {
        if (next.Contains(co)) return;
        for (QElementLayer layer : map.mapLayers()) {
            const QEraseElementPtr& e = cell.Get(layer);
            if (!e || !QEraseDefine::IsObstacleElement(e->group())) continue;
            rsp.Erase(e);
            erased = true;
            switch (e->group()) {
                case QElementGroup::COLOR_WOOD: {
                    int color = 0;
                    try {
                        color = std::stoi(e->param());
                    } catch (const std::exception&) {
                        color = 0;
                    }
                    const std::string effect =
                        "fx_wood_1_" + std::string(QEraseDefine::GetColorDesc(color)) +
                        std::string(QEraseDefine::GetElementResourceSuffix(QElementGroup::COLOR_WOOD));
                    rsp.BlockCell(co, eraseSeg);
                    rsp.Animate(anim.EraseWithFx(e, effect, "m3_wood_01,m3_wood_02"));
                    break;
                }
                case QElementGroup::ICE:
                case QElementGroup::PUDDING:
                    rsp.Animate(anim.EraseWithCfg(e, 0.0f));
                    break;
                case QElementGroup::BUTTON:
                    e->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, 0);
                    rsp.BlockCell(co, eraseSeg);
                    rsp.Animate(anim.ButtonErase(map, e, 1));
                    break;
                default:
                    rsp.BlockCell(co, eraseSeg);
                    rsp.Animate(anim.EraseWithCfg(e, 0.0f));
                    break;
            }
        }
    });
    if (!erased) return false;
    bundle.PlayRsp(rsp);
    return true;
}

// Bonus mode

bool QStableUtil::IsNeedEnterBonusMode(QEraseFlow& eraseFlow) {
    if (eraseFlow.runtime().GetBonusStep() > 0) return true;
    bool special = false;
    ScanArea(eraseFlow.eraseMap(), [&](QCoordinate, const QEraseCell& cell) {
        const QEraseElementPtr& object = cell.Get(QElementLayer::OBJECT);
        if (!cell.isFrozen() && object && IsSpecialGroup(object->group())) special = true;
    });
    return special;
}

bool QStableUtil::StablizeBonus(QEraseFlow& eraseFlow) {
    QEraseRuntimeData& runtime = eraseFlow.runtime();
    if (!runtime.extraMapData || !runtime.extraMapData->haveReward()) return false;
    if (TriggerEnergyItem(eraseFlow)) return true;
    std::vector<QCoordinate> candidates;
    bool special = false;
    ScanArea(eraseFlow.eraseMap(), [&](QCoordinate co, const QEraseCell& cell) {
        if (cell.isFrozen()) return;
        const QEraseElementPtr& object = cell.Get(QElementLayer::OBJECT);
        if (!object) return;
        if (object->group() == QElementGroup::NORMAL &&
            cell.GetTopElement(QElementLayer::OBJECT) == object.get())
            candidates.push_back(co);
        else if (IsSpecialGroup(object->group()))
            special = true;
    });
    const int steps = runtime.GetBonusStep();
    QTimelineExecutor& timeline = eraseFlow.timeline();
    if (steps > 0 && !candidates.empty()) {
        QEraseRandom::ArrayShuffle(candidates);
        const std::size_t count = std::min(candidates.size(), static_cast<std::size_t>(steps));
        // The turns start quickly and settle into a steady beat.
        std::uint32_t delay = 0;
        float interval = static_cast<float>(QSegmentConfig::Current().BONUS_MODE_TURN_INTERVAL);
        for (std::size_t i = 0; i < count; ++i) {
            timeline.InsertMagicTurnSegment(eraseFlow, candidates[i], delay);
            delay += static_cast<std::uint32_t>(interval);
            interval = std::max(3.0f, interval - 0.5f);
        }
        return true;
    }
    if (special) {
        timeline.InsertMagicExploreSegment(eraseFlow);
        return true;
    }
    return false;
}
