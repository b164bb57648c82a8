/*
 * Plays one bonus turn on a given cell. Init blocks the cell and marks its object, the trigger
 * deals the turn pattern and counts the bonus step, and the end takes back both the block and the
 * mark.
 */
#include "game/match3/rules/QMagicTurnSegment.h"

#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QSegmentMarks.h"

using Key = QEraseElement::CommonIntKey;

void QMagicTurnSegment::Init(QEraseFlow& flow, QCoordinate cell) {
    _eraseFlow = &flow;
    _segCount = LENGTH;
    _turnCoordinate = cell;
    _turnCell = flow.eraseMap().GetCell(cell);
    if (_turnCell == nullptr) return;
    QSegmentMarks::AddBlock(_turnCell, 1);
    // The piece is held rather than looked up again at the end, because the turn may change what
    // the cell holds and the mark must come off the piece that got it.
    _turnElement = _turnCell->Get(QElementLayer::OBJECT);
    QSegmentMarks::SetValue(_turnElement.get(), Key::MATCHING, 1);
}

void QMagicTurnSegment::OnSegmentTriggered() {
    QEraseFlow& flow = *_eraseFlow;
    QEraseMsgResponse rsp;
    if (QEraseMsgPtr msg = QPatternHelper::BonusTime({_turnCoordinate})) flow.DealOnePattern(*msg, rsp);
    flow.PlayRsp(rsp);
    // A bonus turn's own follow-up messages are not dealt.
    flow.runtime().DoBonusOnce();
}

void QMagicTurnSegment::OnSegmentEnd() {
    // Pairs with the +1 in Init; the count must balance or the cell stays blocked.
    QSegmentMarks::AddBlock(_turnCell, -1);
    QSegmentMarks::SetValue(_turnElement.get(), Key::MATCHING, 0);
}

void QMagicTurnSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _turnCoordinate = QCoordinate::invalid;
    _turnCell = nullptr;
    _turnElement.reset();
}
