#include "game/match3/rules/QDropSegment.h"

#include <algorithm>
#include <cstdint>

#include "game/match3/model/QBoardEdits.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QStableUtil.h"

using Key = QEraseElement::CommonIntKey;

namespace {

// The board on which the fall step last found nothing falling, nothing with a drop move left and
// nothing to settle, with the edit count then. While no element is put, taken, turned, switched,
// marked as falling or given a move, the step would find nothing again and its scan is skipped.
struct NothingFalls {
    const QEraseMap* map = nullptr;
    std::uint64_t edits = 0;
    bool valid = false;

    bool Holds(const QEraseMap& m) const { return valid && map == &m && edits == QBoardEdits::Now(); }
};

thread_local NothingFalls nothingFalls;

}  // namespace

void QDropSegment::Init(QEraseFlow& flow, bool isFirstDrop) {
    _eraseFlow = &flow;
    _isFirstDrop = isFirstDrop;
}

void QDropSegment::OnSegmentTriggered() {
    QEraseFlow& flow = *_eraseFlow;
    // While the flow waits for the player the board stays as it is.
    if (flow.isWaitingForInput()) return;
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
    // Anything falling, moving or settling this tick.
    bool busy = false;
    const std::uint64_t editsBefore = QBoardEdits::Now();
    const bool still = nothingFalls.Holds(map);
    for (int x = 0; x < map.width() && !still; ++x) {
        for (int y = 0; y < map.height(); ++y) {
            QEraseCell* cell = map.GetCell(x, y);
            if (cell == nullptr) continue;
            QEraseElement* e = cell->GetTopElement(QElementLayer::OBJECT);
            if (e == nullptr) continue;
            moving |= e->dropInfo().hasMove();
            if (e->GetCommonValue(Key::FALLING) != 0) {
                busy = true;
                if (e->GetCommonValue(Key::FALL_ENDED) == 1) e->SetCommonValue(Key::FALL_ENDED, 0);
                int length = e->GetCommonValue(Key::FALLING_LEN);
                if (length > 0) {
                    int oldSpeed = e->GetCommonValue(Key::FALLING_SPEED);
                    int newSpeed = std::min(config.FALL_MAX_SPEED, oldSpeed + config.FALL_ACCELERATION);
                    length -= (oldSpeed + newSpeed) / 2;
                    if (length <= 0) {
                        // The fall into this cell is over for the element and whatever it carries.
                        for (int l = static_cast<int>(e->layer());
                             l <= static_cast<int>(QElementLayer::OBJECT); ++l) {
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
                    busy = true;
                    object->SetCommonValue(Key::FALLING, 0);
                    object->SetCommonValue(Key::FALL_ENDED, 1);
                    object->SetCommonValue(Key::FALLING_SPEED, config.FALL_INIT_SPEED);
                }
            }
        }
    }
    busy |= moving;
    QEraseElementSet moved = flow.DropOneSeg();
    if (!busy && moved.empty() && QBoardEdits::Now() == editsBefore) {
        nothingFalls = {&map, editsBefore, true};
    } else {
        nothingFalls.valid = false;
    }
    if (moved.empty()) return moving;
    for (const auto& e : moved) {
        if (e->GetCommonValue(Key::FALLING_SPEED) <= 0)
            e->SetCommonValue(Key::FALLING_SPEED, config.FALL_INIT_SPEED);
        e->SetCommonValue(Key::FALLING, 1);
        e->SetCommonValue(Key::FALLING_LEN, 128);
    }
    return true;
}

void QDropSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _isFirstDrop = false;
    _rsp.Reuse();
}
