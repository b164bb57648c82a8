#pragma once

#include <cstdint>
#include <vector>

#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

class QEraseFlow;

// The board's gravity, one tick at a time: it collects what came to rest, moves falling pieces
// on, runs one drop turn, looks for cascades and, when the board has settled and nothing else is
// on the timeline, lets the flow decide what comes next. It re-inserts itself at every end, so
// it runs in every tick of the play.
class QDropSegment : public QTimelineSegmentBase {
public:
    QDropSegment() : QTimelineSegmentBase(ETimelineSegmentType::Drop) {}
    void Init(QEraseFlow& flow, bool isFirstDrop);
    void OnSegmentTriggered() override;
    void OnSegmentEnd() override;
    void Reuse() override;
    // Advances every falling piece by one tick; true while something still moves.
    bool FallOneTick();

private:
    // Takes the elements that came to rest off the board's fall watch.
    static void ForgetSettled(std::vector<QEraseElementPtr>& watch);

    QEraseFlow* _eraseFlow = nullptr;
    bool _isFirstDrop = false;
    // Reused by every tick, so that a quiet tick allocates nothing.
    QEraseMsgResponse _rsp;
    // Marks the squares stepped in one fall tick; shared by every drop segment of the thread.
    static inline thread_local std::uint32_t _fallVisit = 0;
};
