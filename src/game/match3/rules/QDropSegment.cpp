#include "game/match3/rules/QDropSegment.h"

#include <algorithm>
#include <cstdint>

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QStableUtil.h"

using Key = QEraseElement::CommonIntKey;

void QDropSegment::Init(QEraseFlow& flow, bool isFirstDrop) {
    _eraseFlow = &flow;
    _isFirstDrop = isFirstDrop;
}

void QDropSegment::OnSegmentTriggered() {
    QEraseFlow& flow = *_eraseFlow;
    // While the flow waits for the player the board stays as it is.
    if (flow.isWaitingForInput()) return;
    // So does it while the chain's end waits for the landing bounces: how long they play on screen
    // depends on frame times, and a drop turn, a cascade search or a mouse hole's refresh in those
    // ticks would make the play differ from one without views (the turns' parity picks diagonals).
    if (flow.isChainHeldForBounce()) {
        if (flow.timeline().AllSegmentCount() == 1) {
            flow.ChainOver(_isFirstDrop);
            return;
        }
        flow.SetChainHeldForBounce(false);
    }
    _rsp.Reuse();
    if (QStableUtil::StablizeDropDone(_rsp, flow)) {
        flow.PlayRsp(_rsp);
        flow.InsertMsgsToTimeline(_rsp.patterns());
    }
    if (FallOneTick()) return;
    QEraseMsgList cascade = flow.AutoMatchPattern();
    if (!cascade.empty()) {
        flow.InsertMsgsToTimeline(cascade);
        return;
    }
    if (flow.timeline().AllSegmentCount() == 1) flow.ChainOver(_isFirstDrop);
}

void QDropSegment::OnSegmentEnd() { _eraseFlow->timeline().InsertDropSegment(*_eraseFlow, false); }

bool QDropSegment::FallOneTick() {
    QEraseFlow& flow = *_eraseFlow;
    QEraseMap& map = flow.eraseMap();
    const QSegmentConfig& config = QSegmentConfig::Current();
    bool moving = false;
    // Only squares holding an element of the fall watch can have anything falling, settling or
    // moves to show: every other square's top and piece are at rest. A square is stepped once
    // however many of its elements are watched, and squares do not affect each other, so the order
    // of the watch does not matter.
    std::vector<QEraseElementPtr>& watch = map.fallWatch();
    if (++_fallVisit == 0) ++_fallVisit;  // 0 marks a square never stepped
    const std::uint32_t visit = _fallVisit;
    for (const QEraseElementPtr& watched : watch) {
        QEraseCell* cell = watched->currentCell();
        if (cell == nullptr || cell->fallVisit == visit) continue;
        cell->fallVisit = visit;
        QEraseElement* e = cell->GetTopElement(QElementLayer::OBJECT);
        if (e == nullptr) continue;
        moving |= e->dropInfo().hasRuleMove();
        if (e->GetCommonValue(Key::FALLING) != 0) {
            if (e->GetCommonValue(Key::FALL_ENDED) == 1) e->SetCommonValue(Key::FALL_ENDED, 0);
            int length = e->GetCommonValue(Key::FALLING_LEN);
            if (length > 0) {
                int oldSpeed = e->GetCommonValue(Key::FALLING_SPEED);
                int newSpeed = std::min(config.FALL_MAX_SPEED, oldSpeed + config.FALL_ACCELERATION);
                length -= (oldSpeed + newSpeed) / 2;
                if (length <= 0) {
                    // The fall into this cell is over for the element and whatever it carries.
                    for (int l = static_cast<int>(e->layer()); l <= static_cast<int>(QElementLayer::OBJECT);
                         ++l) {
                        QEraseElement* carried = cell->Get(static_cast<QElementLayer>(l)).get();
                        if (carried == nullptr) continue;
                        carried->SetCommonValue(Key::FALLING, 0);
                        carried->SetCommonValue(Key::FALL_ENDED, 1);
                        carried->SetCommonValue(Key::FALLING_SPEED, config.FALL_INIT_SPEED);
                    }
                } else {
                    e->SetCommonValue(Key::FALLING_LEN, length);
                    e->SetCommonValue(Key::FALLING_SPEED, newSpeed);
                    moving = true;
                }
            }
        }
        if (e->GetCommonValue(Key::FALLING) == 0 && e->layer() != QElementLayer::OBJECT) {
            QEraseElement* object = cell->Get(QElementLayer::OBJECT).get();
            if (object != nullptr && object->GetCommonValue(Key::FALLING) == 1) {
                object->SetCommonValue(Key::FALLING, 0);
                object->SetCommonValue(Key::FALL_ENDED, 1);
                object->SetCommonValue(Key::FALLING_SPEED, config.FALL_INIT_SPEED);
            }
        }
    }
    ForgetSettled(watch);
    QEraseElementSet moved = flow.DropOneSeg();
    if (moved.empty()) return moving;
    for (const auto& e : moved) {
        if (e->GetCommonValue(Key::FALLING_SPEED) <= 0)
            e->SetCommonValue(Key::FALLING_SPEED, config.FALL_INIT_SPEED);
        e->SetCommonValue(Key::FALLING, 1);
        e->SetCommonValue(Key::FALLING_LEN, 128);
    }
    return true;
}

void QDropSegment::ForgetSettled(std::vector<QEraseElementPtr>& watch) {
    // An element at rest with no moves left needs the step again only after a new drop move, which
    // lists it again. One off the board stays while anything else holds it, since it may be put
    // back still falling.
    auto settled = [](const QEraseElementPtr& e) {
        const bool still = e->GetCommonValue(Key::FALLING) == 0 && !e->dropInfo().hasRuleMove();
        const bool gone = e->currentCell() == nullptr && e.use_count() == 1;
        if (!still && !gone) return false;
        e->fallWatched = false;
        return true;
    };
    watch.erase(std::remove_if(watch.begin(), watch.end(), settled), watch.end());
}

void QDropSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _isFirstDrop = false;
    _rsp.Reuse();
}
