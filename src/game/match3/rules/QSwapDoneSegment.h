#pragma once

#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// Keeps the timeline from being empty for 30 ticks after a move, so that the board cannot be
// declared settled before the move's effects are under way.
class QSwapDoneSegment : public QTimelineSegmentBase {
public:
    static constexpr std::uint32_t LENGTH = 30;

    QSwapDoneSegment() : QTimelineSegmentBase(ETimelineSegmentType::SwapDone) {}
    void Init(QEraseFlow& flow);
    void Reuse() override;

private:
    QEraseFlow* _eraseFlow = nullptr;
};
