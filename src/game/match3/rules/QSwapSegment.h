#pragma once

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseCell;
class QEraseFlow;

// The player's swap of two pieces: it swaps them on the board and takes the verdict at once, holds
// both cells for its fixed 10 ticks while the pieces move, and at its end either plays the move
// (counting it) or swaps the pieces back.
class QSwapSegment : public QTimelineSegmentBase {
public:
    static constexpr std::uint32_t LENGTH = 10;

    QSwapSegment() : QTimelineSegmentBase(ETimelineSegmentType::Swap) {}
    void Init(QEraseFlow& flow, QCoordinate from, QCoordinate to);
    void OnSegmentEnd() override;
    void Reuse() override;
    void SwapAnim(bool needFx, bool checkEnd);

private:
    bool Valid() const { return _rsp.swapType() != QEraseMsgResponse::SwapType::INVAILD; }
    // Holds or frees every cell the verdict's follow-up messages reach.
    void MarkPatternCells(int blockDelta, int matching);

    QEraseFlow* _eraseFlow = nullptr;
    QCoordinate _cf;
    QCoordinate _ct;
    QEraseElementPtr _ef;
    QEraseElementPtr _et;
    QEraseCell* _cellf = nullptr;
    QEraseCell* _cellt = nullptr;
    QEraseMsgResponse _rsp;
    QEraseMsgList _msgs;
};
