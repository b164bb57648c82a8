// The board steps of obstacles that change between moves rather than on a hit: foam that grows
// when a move left it alone, jewelry boxes that open and close with every move, shells collected as
// a full set, collection pieces that reach an exit, and mouse holes that show their mice when a page
// starts and fill up with mice again after a cascade.

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseFoamElement.h"
#include "game/match3/model/QEraseGoal.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMouseHoleElement.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMapPickUtil.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QStableUtil.h"

namespace {

using N = QElementName;

// Foam grows this many ticks after the move that left it alone.
constexpr std::uint32_t kFoamGrowDelay = 4;

// The four edge neighbours, without diagonals. Both users only ask whether some side matches, so
// the order here does not affect their answer.
constexpr QDirection kSides[] = {QDirection::TOP, QDirection::BOTTOM, QDirection::LEFT, QDirection::RIGHT};

// Both bounds are inclusive: an area running from column 0 to column 8 visits nine columns. The
// order is fixed, columns outer and y rising, so lists built from a scan come out the same for the
// same board.
template <typename F>
void ScanArea(const QEraseMap& map, F&& visit) {
    for (int x = map.areaXBegin(); x <= map.areaXEnd(); ++x)
        for (int y = map.areaYBegin(); y <= map.areaYEnd(); ++y)
            if (QEraseCell* cell = map.GetCell({x, y})) visit(QCoordinate{x, y}, *cell);
}

bool IsFoam(const QEraseElement* e) { return e != nullptr && e->group() == QElementGroup::FOAM; }

// Whether one of the move's messages reached foam, directly or through the notice a matched piece
// sends its neighbours.
bool TouchesFoam(const QEraseMap& map, const QEraseMsg& msg) {
    if (QMsgUtil::ShouldNotifyNeighbor(msg.msg)) {
        // Neighbours are gathered first and asked once each. If all three pieces of a match at
        // (1,2), (2,2), (3,2) pass the notice on, they give twelve side cells, of which (2,2)
        // comes up twice, so eleven remain. The matched cells can be among them.
        std::vector<QCoordinate> neighbours;
        for (QCoordinate co : msg.elements) {
            const QEraseCell* cell = map.GetCell(co);
            const QEraseElement* target = cell != nullptr ? cell->MsgTarget(msg) : nullptr;
            // A cell whose receiver does not pass the notice on contributes no neighbours, even
            // though the message itself covers that cell.
            if (target == nullptr || !target->pass_neighbor_msg()) continue;
            for (QDirection dir : kSides) {
                QCoordinate at = co + dir;
                if (std::find(neighbours.begin(), neighbours.end(), at) == neighbours.end())
                    neighbours.push_back(at);
            }
        }
        for (QCoordinate co : neighbours) {
            const QEraseCell* cell = map.GetCell(co);
            // Foam counts only when it is the element that would receive the notice in that cell.
            // The message's colour goes along because the receiver is looked up with it.
            if (cell != nullptr && IsFoam(cell->MsgTarget(QEraseDefine::MSG_NEIGHBOR_NOTIFY, msg.color)))
                return true;
        }
        return false;
    }
    for (QCoordinate co : msg.elements) {
        const QEraseCell* cell = map.GetCell(co);
        const QEraseElement* target = cell != nullptr ? cell->MsgTarget(msg) : nullptr;
        if (target != nullptr) return IsFoam(target);
    }
    return false;
}

bool IsSpecialName(N name) {
    return name == N::LINE_H || name == N::LINE_V || name == N::BOMB || name == N::COLOR_ERASE ||
           name == N::SQUARE_ERASE;
}

// Runs from the delayed segment, so it picks its target from the board as it stands then, not as
// it stood when the move ended. With no foam left, or no cell to grow into, it ends without
// changing anything.
void GrowFoam(QEraseFlow& flow) {
    QEraseMap& map = flow.eraseMap();
    QMapPickUtil::Coordinates foams = QMapPickUtil::GetFoamList(map);
    if (foams.empty()) return;
    QCoordinate target = QMapPickUtil::GenFoam(map, foams);
    if (target == QCoordinate::invalid) return;
    QEraseMsgResponse rsp;
    QPredefinedAnim* anims = &flow.prefinedAnim();
    QEraseElementPtr object = map.GetElement(target, QElementLayer::OBJECT);
    // Read before the response below changes the cell; afterwards the slot can no longer tell what
    // the foam grew over. The result travels by value into the callback that sets up the new foam.
    bool onSpecial = object && IsSpecialName(object->name());
    if (object && QEraseDefine::IsMainObjectElement(object->group())) {
        // A piece foam takes counts for the goals, but not as a piece the player cleared.
        if (auto* normal = dynamic_cast<QEraseNormalElement*>(object.get());
            normal != nullptr && object->group() == QElementGroup::NORMAL_SPECIAL)
            normal->SetVariant(QEraseNormalElement::NormalElementVariant::None);
        // Only normal pieces are erased explicitly, with the mark set before the erase is
        // recorded. Another main object gets no erase here; if it is one of the special names, the
        // new foam carries that fact in its flag.
        if (QEraseDefine::IsNormalGroup(object->group())) {
            object->SetIsOtherErased(true);
            rsp.Erase(object);
            rsp.Animate(anims->NoEffectErase(object, true, 0.0f));
        }
    }
    rsp.Gen(
        target, N::FOAM, 0.0f, {},
        [anims](const QEraseElementPtr& made, float delay) { return anims->GenFoam(made, delay); },
        [onSpecial](const QEraseElementPtr& made) {
            if (auto* foam = dynamic_cast<QEraseFoamElement*>(made.get())) foam->SetHasSpecial(onSpecial);
        });
    flow.PlayRsp(rsp);
}

// The group ids a box that has just opened takes, so that the move it opens after cannot reach it.
std::set<std::uint32_t> MoveGroupIds(const QEraseMsgResponse& rsp) {
    std::set<std::uint32_t> ids;
    for (const QEraseMsgPtr& msg : rsp.patterns()) {
        // Messages of these kinds give no id, so an opening box is not told about them. Ids
        // repeated across messages collapse in the set: 7, 7 and 9 give 7 and 9.
        if (!msg || msg->msg == QEraseDefine::MSG_EMPTY || msg->msg == QEraseDefine::MSG_SAME_COLOR_ERASE ||
            msg->et == EraseType::LineBomb)
            continue;
        ids.insert(msg->group_id);
    }
    return ids;
}

// Tells whether the move reached an open box, which then must not be closed on top of that hit. A
// box counts as hit when a message covers its own cell, or when a message that notifies neighbours
// covers a cell beside it: for a box at (3,4), a match over (4,4) is enough.
bool IsBoxHit(const QEraseMap& map, const QEraseMsgResponse& rsp, QCoordinate box, N name) {
    // JEWELRY_BOX1 is the open state. A closed box is never reported as hit, so it opens after the
    // move whatever happened around it.
    if (name != N::JEWELRY_BOX1) return false;
    const QEraseElementPtr& object = map.GetElement(box, QElementLayer::OBJECT);
    bool openHere = object && object->name() == N::JEWELRY_BOX1;
    for (const QEraseMsgPtr& msg : rsp.patterns()) {
        if (!msg) continue;
        bool notifies = QMsgUtil::ShouldNotifyNeighbor(msg->msg);
        for (QCoordinate co : msg->elements) {
            if (co == box && openHere) return true;
            if (!notifies) continue;
            for (QDirection dir : kSides)
                if (box + dir == co) return true;
        }
    }
    return false;
}

}  // namespace

// Only shows mice that are already there: no hole changes its state, and the animation gets false
// where a newly filled hole in StablizeMouseHole passes true. Nothing is shown once the goals are
// finished.
void QStableUtil::StablizeInit(QEraseFlow& bundle) {
    QEraseMap& map = bundle.eraseMap();
    if (!map.HasElementGroupByInit(QElementGroup::MOUSE_HOLE) || bundle.runtime().goal.IsTargetFinished())
        return;
    ScanArea(map, [&](QCoordinate, const QEraseCell& cell) {
        // The cast gives null both for an empty slot and for any other kind of object, so one test
        // covers both.
        auto hole = std::dynamic_pointer_cast<QEraseMouseHoleElement>(cell.Get(QElementLayer::OBJECT));
        if (hole && hole->holeState() == QEraseMouseHoleElement::HoleState::MOUSE)
            bundle.AddAnim(bundle.prefinedAnim().SyncMouseHoleState(hole, false));
    });
}

// One message that touches foam stops the growth for the whole board. A response without messages
// leaves the foam alone and therefore lets it grow.
bool QStableUtil::CheckSpreadSand(QEraseMsgResponse& rsp, QEraseFlow& flow) {
    QEraseMap& map = flow.eraseMap();
    if (!map.haveFoam) return false;
    for (const QEraseMsgPtr& msg : rsp.patterns())
        if (msg && TouchesFoam(map, *msg)) return false;
    // The answer is true as soon as the growth is scheduled, even if GrowFoam later finds no
    // target. The callback keeps a plain pointer, so the flow must outlive the segment. At the
    // default step of 0.02 seconds the four ticks last 0.08 seconds.
    flow.timeline().InsertDelaySegment(flow, kFoamGrowDelay, [owner = &flow] { GrowFoam(*owner); });
    return true;
}

// Each box the move did not hit swaps state: open ones close, the others open. The move's response
// is only read; the changes go into a response of their own, played at once.
bool QStableUtil::CheckJewelBox(QEraseMsgResponse& rsp, QEraseFlow& flow) {
    QEraseMap& map = flow.eraseMap();
    QMapPickUtil::JewelryBoxes boxes = QMapPickUtil::GetJewelryBoxs(map);
    if (boxes.empty()) return false;
    std::set<std::uint32_t> ids = MoveGroupIds(rsp);
    // The choice is complete before any box changes, so every box is judged against the same
    // board.
    std::vector<QCoordinate> toggles;
    for (const auto& [co, name] : boxes)
        if (!IsBoxHit(map, rsp, co, name)) toggles.push_back(co);
    if (toggles.empty()) return false;
    QEraseMsgResponse toggle;
    QPredefinedAnim* anims = &flow.prefinedAnim();
    for (QCoordinate co : toggles) {
        QEraseElementPtr object = map.GetElement(co, QElementLayer::OBJECT);
        if (!object) continue;
        if (object->name() == N::JEWELRY_BOX1) {
            toggle.Modify(object, N::JEWELRY_BOX2, 0.0f,
                          [anims](const QEraseElementPtr& from, const QEraseElementPtr& to, float delay) {
                              return anims->ShellClose(from, to, delay);
                          });
        } else {
            toggle.Modify(
                object, N::JEWELRY_BOX1, 0.0f,
                [anims](const QEraseElementPtr& from, const QEraseElementPtr& to, float delay) {
                    return anims->ShellOpen(from, to, delay);
                },
                [ids](const QEraseElementPtr& opened) {
                    // The opened box is given each id of the finished move as already handled. The
                    // ids are captured by value, so the callback does not depend on the locals of
                    // CheckJewelBox.
                    for (std::uint32_t id : ids) opened->HandleMsg(id);
                });
        }
    }
    flow.PlayRsp(toggle);
    return true;
}

// On a drop tick this runs only if nothing else was collected in it, so a full set can wait for a
// later tick. It must look at all shells before erasing the first, hence the scan and then a
// second loop.
bool QStableUtil::StablizeShell(QEraseMsgResponse& rsp, QEraseFlow& bundle) {
    QEraseMap& map = bundle.eraseMap();
    if (!map.HasElementGroupByInit(QElementGroup::SHELL)) return false;
    std::vector<QEraseElementPtr> shells;
    bool complete = true;
    ScanArea(map, [&](QCoordinate, const QEraseCell& cell) {
        const QEraseElementPtr& object = cell.Get(QElementLayer::OBJECT);
        if (!object || object->group() != QElementGroup::SHELL) return;
        // A single blocked or still open shell holds back the rest: with four of five at SHELL1,
        // none is erased.
        if (cell.IsBlocked() || object->name() != N::SHELL1) complete = false;
        shells.push_back(object);
    });
    // The set goes only together, once every shell of the area has closed and come to rest.
    if (!complete || shells.empty()) return false;
    const QSegmentConfig& config = QSegmentConfig::Current();
    for (const QEraseElementPtr& shell : shells) {
        rsp.Erase(shell);
        // Each cell stays blocked for the erase time, by default 10 ticks or 0.2 seconds.
        rsp.BlockCell(shell->coordinate(), static_cast<int>(config.Common_Element_Erase_Seg));
        rsp.Animate(bundle.prefinedAnim().EraseWithCfg(shell, 0.0f));
    }
    return true;
}

// The caller has already checked the piece's group and that its cell is neither blocked nor
// falling; this adds the exit and the pending drop move.
bool QStableUtil::CollectAtExit(QEraseMsgResponse& rsp, QEraseFlow& bundle, QEraseElement& piece,
                                QCoordinate co) {
    QEraseMap& map = bundle.eraseMap();
    const auto& exits = map.collectPoints();
    // A piece still on its way down passes the exit instead of leaving through it.
    if (std::find(exits.begin(), exits.end(), co) == exits.end() || piece.dropInfo().hasRuleMove()) return false;
    const QEraseCell* cell = map.GetCell(co);
    if (cell == nullptr) return false;
    const QEraseElementPtr& shared = cell->Get(piece.layer());
    // The erase needs the shared handle, which is taken from the cell. If that slot holds a
    // different element, nothing is collected.
    if (shared.get() != &piece) return false;
    rsp.Erase(shared);
    rsp.Animate(bundle.prefinedAnim().AnimalCollect(shared));
    return true;
}

// Fills random free holes until the area has the board's wanted number of mice. It returns false
// even after adding some, so it never reports work to wait for.
bool QStableUtil::StablizeMouseHole(QEraseFlow& eraseFlow, bool isInitChain) {
    QEraseMap& map = eraseFlow.eraseMap();
    if (!map.HasElementGroupByInit(QElementGroup::MOUSE_HOLE)) return false;
    std::vector<std::shared_ptr<QEraseMouseHoleElement>> holes;
    int mice = 0;
    ScanArea(map, [&](QCoordinate, const QEraseCell& cell) {
        auto hole = std::dynamic_pointer_cast<QEraseMouseHoleElement>(cell.Get(QElementLayer::OBJECT));
        if (!hole) return;
        // The state is read before the handle is moved into the list, since the move leaves it
        // empty. Covered holes are counted too.
        if (hole->holeState() == QEraseMouseHoleElement::HoleState::MOUSE) ++mice;
        holes.push_back(std::move(hole));
    });
    // The board's first cascade keeps the holes as the level laid them out.
    if (mice >= map.currentMouseRefresh() || isInitChain) return false;
    QEraseRandom::ArrayShuffle(holes);
    for (const auto& hole : holes) {
        // With a wanted number of 3 and one mouse present, two holes are filled and the third pass
        // stops here. Covered holes are skipped, so the count can stay below the wanted number.
        if (mice >= map.currentMouseRefresh()) break;
        if (!map.IsTopElement(*hole) || hole->holeState() == QEraseMouseHoleElement::HoleState::MOUSE)
            continue;
        // The state changes before the animation is requested, because that call receives only the
        // hole and must find the mouse in it.
        hole->SetHoleState(QEraseMouseHoleElement::HoleState::MOUSE);
        eraseFlow.AddAnim(eraseFlow.prefinedAnim().SyncMouseHoleState(hole, true));
        ++mice;
    }
    return false;
}
