/*
 * Marks the tapped piece as matching while the segment lasts, then counts the move and deals the
 * tap's message at its end. One response carries the reactions: it is played, its patterns go on
 * the timeline, and the move-done stabilisation gets it last.
 */
#include "game/match3/rules/QDoubleTapSegment.h"

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QSegmentMarks.h"
#include "game/match3/rules/QStableUtil.h"

using Key = QEraseElement::CommonIntKey;

void QDoubleTapSegment::Init(QEraseFlow& flow, const QEraseElementPtr& tapElement) {
    _eraseFlow = &flow;
    _tapElement = tapElement;
}

void QDoubleTapSegment::OnSegmentTriggered() { QSegmentMarks::SetValue(_tapElement.get(), Key::MATCHING, 1); }

void QDoubleTapSegment::OnSegmentEnd() {
    QEraseFlow& flow = *_eraseFlow;
    flow.runtime().DoMove(&flow);
    QSegmentMarks::SetValue(_tapElement.get(), Key::MATCHING, 0);
    QEraseMsgResponse rsp;
    // With no piece or no message the response stays empty, but the steps below still run, so the
    // move is finished either way.
    if (_tapElement) {
        if (QEraseMsgPtr msg = QPatternHelper::DoubleTapPattern(_tapElement->coordinate()))
            flow.DealOnePattern(*msg, rsp);
    }
    flow.PlayRsp(rsp);
    flow.InsertMsgsToTimeline(rsp.patterns());
    QStableUtil::StabilizeMoveDone(rsp, flow);
    if (auto* bus = QEventManager::Existing()) bus->Send(GameEvents::DoubleTapFinish::Create());
}

void QDoubleTapSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _tapElement.reset();
}
