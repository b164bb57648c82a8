/*
 * Puts marks on the board for the time a message runs and takes them back at its end. Init and
 * OnSegmentTriggered note what they marked in three lists, and OnSegmentEnd works from those lists
 * alone. Reuse empties them, so it must come after the end, or the marks would stay on the board.
 */
#include "game/match3/rules/QMatchSegment.h"

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QSegmentMarks.h"

using Key = QEraseElement::CommonIntKey;

void QMatchSegment::Init(QEraseFlow& flow, const QEraseMsgPtr& msg, std::function<void()> onTrigger) {
    _eraseFlow = &flow;
    _pattern = msg;
    _onTrigger = std::move(onTrigger);
    _segCount = msg->segCount;
    QEraseMap& map = flow.eraseMap();
    for (QCoordinate co : msg->elements) {
        QEraseCell* cell = map.GetCell(co);
        if (cell == nullptr) continue;
        QSegmentMarks::AddBlock(cell, 1);
        _blockCells.push_back(cell);
        QEraseElement* target = cell->MsgTarget(*msg);
        // A target marked earlier is not taken into the list, so this segment's end does not clear
        // a mark that another one set. Its cell is blocked all the same.
        if (target == nullptr || QSegmentMarks::IsMatching(target)) continue;
        target->SetCommonValue(Key::MATCHING, 1);
        if (QEraseElementPtr shared = QSegmentMarks::ShareOf(*cell, target))
            _matchElements.push_back(std::move(shared));
    }
}

void QMatchSegment::OnSegmentTriggered() {
    QEraseFlow& flow = *_eraseFlow;
    QEraseMsgResponse rsp;
    flow.DealOnePattern(*_pattern, rsp);
    _newElements = flow.PlayRsp(rsp);
    // The new elements are marked before the follow-up messages go into the timeline, so they
    // already count as matching there.
    for (const auto& e : _newElements) e->SetCommonValue(Key::MATCHING, 1);
    flow.InsertMsgsToTimeline(rsp.patterns());
    if (_onTrigger) _onTrigger();
    if (auto* bus = QEventManager::Existing()) bus->Send(GameEvents::GameMatchAnimDone::Create());
}

void QMatchSegment::OnSegmentEnd() {
    for (const auto& e : _matchElements) e->SetCommonValue(Key::MATCHING, 0);
    for (const auto& e : _newElements) e->SetCommonValue(Key::MATCHING, 0);
    for (QEraseCell* cell : _blockCells) QSegmentMarks::AddBlock(cell, -1);
    _onTrigger = nullptr;
}

void QMatchSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _pattern.reset();
    _matchElements.clear();
    _newElements.clear();
    _blockCells.clear();
    _onTrigger = nullptr;
}
