// The flow's two halves of a rule step: dealing one message to the elements of its cells, and
// applying a decided response to the board in its fixed order.

#include <algorithm>
#include <array>

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentMarks.h"
#include "game/match3/rules/QTargetHelper.h"

using Key = QEraseElement::CommonIntKey;

namespace {

// Sets the element's anchor, which also sets the cells it covers, and puts it into each of them.
void Place(QEraseMap& map, const QEraseElementPtr& e, QCoordinate co) {
    e->SetCoordinate(co);
    for (QCoordinate covered : e->GetCoordinates()) map.SetElement(covered, e, false);
}

}  // namespace

// The order of the steps carries meaning: removals run before generations and replacements, so
// that a place freed by this response can be filled by it. The follow-up messages in
// rsp.patterns() are not queued here; a caller that wants them dealt passes them to the timeline
// itself, as QMagicEraseSegment does after its call. The result lists the elements placed,
// generated ones before replacements.
std::vector<QEraseElementPtr> QEraseFlow::PlayRsp(QEraseMsgResponse& rsp) {
    std::vector<QEraseElementPtr> created;
    // Multi-hit reactions first: their callbacks may still add to the response.
    for (std::size_t i = 0; i < rsp.eraseActions().size(); ++i) {
        // The index loop and the copied pointer both matter: a callback that adds an erase action
        // may reallocate the list, and the copy keeps this action alive meanwhile.
        QEraseMsgResponse::EraseActionPtr action = rsp.eraseActions()[i];
        if (action->eraseCount < 1 || !action->callback) continue;
        // The level the element keeps after all hits of this step, never below 0: level 3 with 2
        // hits gives 1, level 1 with 2 hits gives 0.
        int level = std::max(0, action->element->GetCommonValue(Key::LEVEL) - action->eraseCount);
        action->callback(rsp, *action, level);
    }
    for (std::size_t i = 0; i < rsp.MagicEraseDatas().size(); ++i)
        _timelineExecutor.InsertMagicEraseSegment(*this, rsp.MagicEraseDatas()[i]);
    // Specials made by this step are counted once here, and a second time in the separate per-move
    // total while easy mode is on.
    _eraseRuntime->IncreaseSpecial(rsp.genSpecial(), isInBonusMode());
    if (isTriggerEasyMode) generateSpecialThisMoveUnderEasyMode += rsp.genSpecial();
    for (const BlockCellData& block : rsp.blockCells())
        _timelineExecutor.InsertCellBlockSegmeng(*this, block.co, static_cast<std::uint32_t>(block.segCount),
                                                 0);
    for (const PreEraseCellData& mark : rsp.PreEraseDatas())
        _timelineExecutor.InsertPreEraseSegment(*this, mark.co, static_cast<std::uint32_t>(mark.segCount), 0);
    for (const RocketTargetData& mark : rsp.rocketTarget())
        _timelineExecutor.InsertRocketTargetSegment(*this, mark.co, mark.segCount);
    ApplyRemovals(rsp);
    for (QElementName name : rsp.targets()) _eraseRuntime->goal.CollectTarget(QTargetHelper::GetTarget(name));
    ApplyGenerations(rsp, created);
    ApplyReplacements(rsp, created);
    // Handed over last, because the generation and replacement steps append their own animations
    // to the response.
    AddAnim(rsp.anims());
    return created;
}

// Takes the listed elements off the board one by one. Everything that reads an element in its
// surroundings, such as the charge message and the collecting of its subscript, runs before
// RemoveElement; the goal is told afterwards and gets the map without it.
void QEraseFlow::ApplyRemovals(QEraseMsgResponse& rsp) {
    QEraseMap& map = *_eraseMap;
    QEraseRuntimeData& runtime = *_eraseRuntime;
    for (const QEraseElementPtr& e : rsp.erases()) {
        // An earlier step of the same response already removed or replaced it.
        if (map.GetElement(e->coordinate(), e->layer(), e->shape()) != e) continue;
        if (runtime.IncreaseForEvent(e->name(), true))
            AddAnim(_prefinedAnim->AddTournamentScore(e->name(), e->coordinate(), 0.0f));
        // An element flagged as erased by other means skips the charge message, the subscript or
        // extra move and the normal-erase count, but is still removed and reported to the goal
        // below.
        if (QEraseDefine::IsNormalGroup(e->group()) && !e->isOtherErased()) {
            if (QEraseMsgPtr charge = QPatternHelper::EnergyBomb(map, *e))
                _timelineExecutor.InsertMatchSegment(*this, charge);
            OnEraseNormalGroup(e);
            runtime.EraseNormal();
        } else if (QEraseDefine::IsSpecialElement(e->group()) && isInBonusMode() && runtime.extraMapData &&
                   runtime.extraMapData->haveReward()) {
            runtime.IncreaseBonus(e->name());
            // The bus may not exist, and then the event is simply not sent.
            if (auto* bus = QEventManager::Existing()) bus->Send(GameEvents::EraseMagicExplore::Create(e));
        }
        if (e->layer() == QElementLayer::OBJECT) {
            // What lies under the object hears that it went.
            _timelineExecutor.InsertMatchSegment(
                *this, QPatternHelper::CreateEraseMsg(QEraseDefine::MSG_OBJECT_LEVEL_ERASE, {e->coordinate()},
                                                      0, 0));
        }
        map.RemoveElement(e->coordinate(), e->layer(), e->shape());
        runtime.goal.CollectElement(e->name(), map);
        // A piece that cannot drop shapes how others fall, so its going marks the map's drop data
        // for renewal; a droppable one leaves that data as it is.
        if (!e->canDrop()) map.DirtyMapDrop();
    }
}

// Places each new element that is still allowed at this point. The removals are already done, so
// both the canGenerate question and the check for a present element see the board after them.
void QEraseFlow::ApplyGenerations(QEraseMsgResponse& rsp, std::vector<QEraseElementPtr>& created) {
    QEraseMap& map = *_eraseMap;
    for (std::size_t i = 0; i < rsp.gens().size(); ++i) {
        // Copied: the callback may add to the response.
        GenData gen = rsp.gens()[i];
        if (gen.canGenerate && !gen.canGenerate(map, gen.co)) continue;
        // Created before the check, since the layer and shape to look at come from the element
        // itself. If one of the same name is already there, the new one is dropped without goal,
        // callback or animation.
        QEraseElementPtr e = QEraseElementFactory::Create(gen.name, {}, QCellShape::CENTER);
        const QEraseElementPtr& present = map.GetElement(gen.co, e->layer(), e->shape());
        if (present && present->name() == gen.name) continue;
        Place(map, e, gen.co);
        if (!isInBonusMode() && _eraseRuntime->IncreaseForEvent(e->name(), false))
            AddAnim(_prefinedAnim->AddTournamentScore(e->name(), e->coordinate(), 0.0f));
        if (!e->canDrop()) map.DirtyMapDrop();
        _eraseRuntime->goal.GenerateElement(e->name(), map);
        // The callback gets the element when it already stands on the board and has been counted
        // by the goal.
        if (gen.callback) gen.callback(e);
        rsp.Animate(gen.generateAnim ? gen.generateAnim(e, gen.animDelay)
                                     : _prefinedAnim->SimpleGen(e, gen.animDelay));
        created.push_back(e);
    }
}

// Swaps each listed element for a new one at the same anchor and shape, with the same param. An
// entry without an element, or one whose element already has the wanted name, changes nothing.
void QEraseFlow::ApplyReplacements(QEraseMsgResponse& rsp, std::vector<QEraseElementPtr>& created) {
    QEraseMap& map = *_eraseMap;
    for (std::size_t i = 0; i < rsp.modifes().size(); ++i) {
        ModifyData modify = rsp.modifes()[i];
        if (!modify.element || modify.toName == modify.element->name()) continue;
        const QEraseElement& record = *modify.element;
        // What comes off is whatever stands at the recorded place now, which need not be the
        // recorded element if an earlier step changed the cell. The drop data and the collecting
        // therefore go by old, not by the record.
        QEraseElementPtr old = map.RemoveElement(record.coordinate(), record.layer(), record.shape());
        if (old) {
            if (!old->canDrop()) map.DirtyMapDrop();
            if (QEraseDefine::IsNormalGroup(old->group())) OnEraseNormalGroup(old);
        } else {
            // With the recorded place empty, the cell's object stands in as the old element for
            // the collecting and the animation. It may be missing too, so onModify must cope with
            // a null old element.
            old = map.GetElementOrEmpty(record.coordinate(), QElementLayer::OBJECT);
            if (old && QEraseDefine::IsNormalGroup(old->group())) OnEraseNormalGroup(old);
        }
        QEraseElementPtr e = QEraseElementFactory::Create(modify.toName, record.param(), record.shape());
        Place(map, e, record.coordinate());
        if (!e->canDrop()) map.DirtyMapDrop();
        QEraseAnims anims = modify.onModify ? modify.onModify(old, e, modify.animDelay)
                                            : _prefinedAnim->ModifyWithCfg(old, e, modify.animDelay);
        if (modify.callback) modify.callback(e);
        rsp.Animate(anims);
        created.push_back(e);
    }
}

// Pays out what a normal-group piece carries when it goes. A piece of group NORMAL can only yield
// its subscript; of the other normal groups, only the Move variant yields something, one extra
// move.
void QEraseFlow::OnEraseNormalGroup(const QEraseElementPtr& e) {
    if (e->group() == QElementGroup::NORMAL) {
        CollectSubscriptElement(e);
        return;
    }
    auto* normal = dynamic_cast<QEraseNormalElement*>(e.get());
    if (normal != nullptr && normal->variant() == QEraseNormalElement::NormalElementVariant::Move)
        _eraseRuntime->AddMove(1, false);
}

// The count goes up before the goal is asked, so the piece that completes the goal already takes
// the finished branch: it sends the sync event instead of the flying animation.
void QEraseFlow::CollectSubscriptElement(const QEraseElementPtr& e) {
    if (!e->HasSubscript()) return;
    _eraseRuntime->CollectSubscriptElement();
    if (_eraseRuntime->goal.IsTargetFinished()) {
        if (auto* bus = QEventManager::Existing()) bus->Send(GameEvents::EraseSyncSubscriptCount::Create(e));
    } else {
        AddAnim(_prefinedAnim->FlySubscript(e));
    }
}

// Works in two passes. The first finds the target of each cell and builds the follow-up messages
// without calling a handler; the second deals the message. All targets are thus chosen from the
// same state, whatever the handlers put into the response.
void QEraseFlow::DealOnePattern(const QEraseMsg& msg, QEraseMsgResponse& rsp) {
    QEraseMap& map = *_eraseMap;
    const bool notifyNeighbor = QMsgUtil::ShouldNotifyNeighbor(msg.msg);
    const bool notifyOtherLv = QMsgUtil::ShouldNotifyOtherLv(msg.msg);
    struct Pair {
        QEraseElementPtr target;
        QEraseMsgPtr sameLevel;
    };
    std::vector<Pair> pairs;
    std::vector<QCoordinate> neighbours;
    int neighbourColor = 0;
    for (QCoordinate co : msg.elements) {
        QEraseCell* cell = map.GetCell(co);
        if (cell == nullptr) continue;
        // The owning pointer is kept in the pair, so the target stays alive until its handler has
        // run.
        QEraseElementPtr target = QSegmentMarks::ShareOf(*cell, cell->MsgTarget(msg));
        if (!target) continue;
        QEraseMsgPtr sameLevel;
        if (notifyOtherLv && target->pass_same_level_msg())
            sameLevel = QPatternHelper::SameLevelPattern(co, msg.group_id);
        pairs.push_back(Pair{target, sameLevel});
        if (notifyNeighbor && target->pass_neighbor_msg()) {
            // One neighbour message serves all the cells, so it carries a single colour: that of
            // the last target that passes the message on.
            neighbourColor = target->color();
            static constexpr std::array<QCoordinate, 4> sides{QCoordinate{0, 1}, QCoordinate{0, -1},
                                                              QCoordinate{-1, 0}, QCoordinate{1, 0}};
            for (QCoordinate side : sides) {
                QCoordinate n{co.x + side.x, co.y + side.y};
                // Each cell is listed once and the message's own cells are not left out. For a row
                // at (1,0), (2,0), (3,0), the cell (2,0) borders both ends and is entered once.
                if (map.IsAreaInside(n) &&
                    std::find(neighbours.begin(), neighbours.end(), n) == neighbours.end())
                    neighbours.push_back(n);
            }
        }
    }
    QEraseMsgPtr neighbourMsg;
    if (!neighbours.empty())
        neighbourMsg = QPatternHelper::NeighborPattern(neighbours, msg.group_id, neighbourColor);
    // The rocket marks for the neighbours go into the response before any handler runs, and those
    // for a same-level message just before its own target is dealt with.
    QPatternHelper::PreEraseElementForRocket(neighbourMsg, *this, rsp);
    for (const Pair& pair : pairs) {
        QPatternHelper::PreEraseElementForRocket(pair.sameLevel, *this, rsp);
        QMsgUtil::SendMsg(pair.target, msg, *this, rsp);
        rsp.Pattern(pair.sameLevel);
    }
    // Queued last, behind the same-level messages: targets A and B give A's message, B's message,
    // then the neighbours', with whatever the handlers queue in between.
    rsp.Pattern(neighbourMsg);
}
