/*
 * Runs one swap from the board change to its outcome. Init does its work up front: it swaps the
 * pieces, collects the pattern messages, lets QSwapOverUtil write the verdict into _rsp and starts
 * the animation. OnSegmentEnd reads that stored verdict to commit the move or undo the swap. The
 * flow pointer, cells, pieces and _rsp carry over between the two calls, so Init must come before
 * OnSegmentEnd and Reuse after it. The marks and blocks set in Init are taken back in
 * OnSegmentEnd.
 */
#include "game/match3/rules/QSwapSegment.h"

#include <array>

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QPatternHelper.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentMarks.h"
#include "game/match3/rules/QStableUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"

using Key = QEraseElement::CommonIntKey;

void QSwapSegment::Init(QEraseFlow& flow, QCoordinate from, QCoordinate to) {
    _eraseFlow = &flow;
    _segCount = LENGTH;
    QEraseMap& map = flow.eraseMap();
    _cf = from;
    _ct = to;
    _cellf = map.GetCell(from);
    _cellt = map.GetCell(to);
    if (_cellf != nullptr) _ef = _cellf->GetOrEmpty(QElementLayer::OBJECT);
    if (_cellt != nullptr) _et = _cellt->GetOrEmpty(QElementLayer::OBJECT);
    QSegmentMarks::SetValue(_ef.get(), Key::OPERATED, 1);
    QSegmentMarks::SetValue(_et.get(), Key::OPERATED, 1);
    // The pattern search below reads the map, so the pieces must already have changed places. If
    // the verdict is a swap back, OnSegmentEnd repeats this call to restore the board.
    map.SwapElement(from, to);

    std::array<QEraseElement*, 2> pieces{_ef.get(), _et.get()};
    auto patterns = QPatternUtil::FindErasePatterns(map, std::span<QEraseElement* const>(pieces));
    _msgs = QPatternHelper::PatternMsgs(map, patterns);
    _rsp.Reuse();
    for (const auto& msg : _msgs) QPatternHelper::PreEraseElementForRocket(msg, flow, _rsp);
    QSwapOverUtil::DoSwap(_ef, _et, _msgs, flow, _rsp);

    if (Valid()) {
        MarkPatternCells(1, 1);
        if (_rsp.isSpecialSwap()) {
            flow.AddAnim(flow.prefinedAnim().SpecialSwapEffect(_cf, _ct));
            flow.AddAnim(flow.prefinedAnim().Swap(_ef, true, false));
        } else {
            SwapAnim(false, false);
        }
    } else {
        SwapAnim(true, false);
    }
    QSegmentMarks::SetValue(_ef.get(), Key::MATCHING, 1);
    QSegmentMarks::SetValue(_et.get(), Key::MATCHING, 1);
    for (QEraseCell* cell : {_cellf, _cellt}) {
        // Blocks are counted, not flagged: a swapped cell that also lies in one pattern holds two,
        // one from MarkPatternCells and one from here, and OnSegmentEnd takes off both.
        QSegmentMarks::AddBlock(cell, 1);
        if (cell != nullptr) cell->SetIsSwapping(true);
    }
    flow.DoSwap(Valid());
}

// Walks the verdict's messages without removing duplicates, so a cell named by two messages gets
// the delta twice. The call with -1 must see the same messages as the call with 1, or blocks stay
// behind.
void QSwapSegment::MarkPatternCells(int blockDelta, int matching) {
    QEraseMap& map = _eraseFlow->eraseMap();
    for (const auto& msg : _rsp.patterns()) {
        for (QCoordinate co : msg->elements) {
            QEraseCell* cell = map.GetCell(co);
            if (cell == nullptr) continue;
            QSegmentMarks::AddBlock(cell, blockDelta);
            QSegmentMarks::SetValue(cell->Get(QElementLayer::OBJECT).get(), Key::MATCHING, matching);
        }
    }
}

// Both callers change the board first, so each cell is read with its new contents. The effect is
// added once, for the first element found in the from cell, however many layers move along.
void QSwapSegment::SwapAnim(bool needFx, bool checkEnd) {
    QPredefinedAnim& anim = _eraseFlow->prefinedAnim();
    bool fxShown = false;
    const bool horizontal = _cf.y == _ct.y;
    for (int l = static_cast<int>(QElementLayer::LOCK_CHAIN); l <= static_cast<int>(QElementLayer::OBJECT);
         ++l) {
        auto layer = static_cast<QElementLayer>(l);
        if (_cellf != nullptr) {
            if (const QEraseElementPtr& e = _cellf->Get(layer)) {
                if (needFx && !fxShown) {
                    _eraseFlow->AddAnim(anim.SwapEffect(e, horizontal));
                    fxShown = true;
                }
                _eraseFlow->AddAnim(anim.Swap(e, true, checkEnd));
            }
        }
        if (_cellt != nullptr) {
            if (const QEraseElementPtr& e = _cellt->Get(layer))
                _eraseFlow->AddAnim(anim.Swap(e, false, checkEnd));
        }
    }
}

void QSwapSegment::OnSegmentEnd() {
    QEraseFlow& flow = *_eraseFlow;
    for (QEraseElement* e : {_ef.get(), _et.get()}) {
        QSegmentMarks::SetValue(e, Key::MATCHING, 0);
        QSegmentMarks::SetValue(e, Key::OPERATED, 0);
    }
    for (QEraseCell* cell : {_cellf, _cellt}) {
        QSegmentMarks::AddBlock(cell, -1);
        if (cell != nullptr) cell->SetIsSwapping(false);
    }
    if (Valid()) {
        flow.runtime().DoMove(&flow);
        flow.Combo();
        flow.PlayRsp(_rsp);
        // Applying a verdict adds no follow-up message, so these are the cells held at insertion.
        MarkPatternCells(-1, 0);
        flow.InsertMsgsToTimeline(_rsp.patterns());
        QStableUtil::StabilizeMoveDone(_rsp, flow);
    } else {
        // The board goes back before the animation is queued, because SwapAnim picks its elements
        // from the cells.
        flow.eraseMap().SwapElement(_cf, _ct);
        SwapAnim(false, true);
    }
    if (auto* bus = QEventManager::Existing()) bus->Send(GameEvents::EraseSwapFinish::Create());
}

void QSwapSegment::Reuse() {
    QTimelineSegmentBase::Reuse();
    _eraseFlow = nullptr;
    _cf = _ct = QCoordinate::invalid;
    _ef.reset();
    _et.reset();
    _cellf = _cellt = nullptr;
    _rsp.Reuse();
    _msgs.clear();
}
