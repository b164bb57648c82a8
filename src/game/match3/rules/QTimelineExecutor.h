#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/core/utils/QMinHeap.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/IEraseAnim.h"
#include "game/match3/rules/ITimelineSegment.h"

class QEraseFlow;
struct MagicEraseData;

// The tick clock of one board. The host ticks it once per fixed step (up to 20 times a frame in
// the bonus skip, thousands in a row headless); every rule step that takes time is a segment
// inserted here. Within a tick every end comes before every start, and steps ending or starting
// together go by kind number. An ended segment goes back to the pool at once.
class QTimelineExecutor {
public:
    using Callback = std::function<void()>;

    // Drops every segment held so far, without its end callback, and starts at tick 0.
    void StartTimeline();
    void StopTimeline();
    void PauseTimeline();
    void ResumeTimeline();
    void Tick();

    std::uint32_t CurrentTick() const { return _currentTick; }
    bool IsStarted() const { return _started; }
    // Waiting plus running. Inside a start callback the later kinds that start in the same tick
    // are not counted yet.
    int AllSegmentCount() const;

    // The one way into the timeline: the segment waits `countdown` ticks. A countdown of 0 given
    // between ticks starts it in the next tick; 0 or 1 given from an update or end callback starts
    // it in the same tick.
    void InsertTimelineSeg(ITimelineSegmentPtr segment, std::uint32_t countdown);

    // Each takes a segment of its kind from the pool, runs its Init and inserts it.
    void InsertSwapSegment(QEraseFlow& flow, QCoordinate from, QCoordinate to);
    void InsertSwapDoneSegment(QEraseFlow& flow);
    void InsertDoubleTapSegment(QEraseFlow& flow, const QEraseElementPtr& tapElement);
    void InsertDropSegment(QEraseFlow& flow, bool isFirstDrop);
    void InsertMatchSegment(QEraseFlow& flow, const QEraseMsgPtr& msg, Callback onTrigger = {});
    void InsertAnimSegment(QEraseFlow& flow, const QEraseAnims& anims);
    void InsertBlockOperationSegment(QEraseFlow& flow, std::uint32_t length);
    void InsertCellBlockSegmeng(QEraseFlow& flow, QCoordinate cell, std::uint32_t length,
                                std::uint32_t countdown);
    void InsertPreEraseSegment(QEraseFlow& flow, QCoordinate cell, std::uint32_t length,
                               std::uint32_t countdown);
    void InsertMagicExploreSegment(QEraseFlow& flow);
    void InsertMagicTurnSegment(QEraseFlow& flow, QCoordinate cell, std::uint32_t delay);
    void InsertNextTickSegment(QEraseFlow& flow, Callback callback);
    void InsertRocketTargetSegment(QEraseFlow& flow, QCoordinate cell, std::uint32_t length);
    void InsertScoreFlySegment(std::uint32_t delay);
    void InsertDelaySegment(QEraseFlow& flow, std::uint32_t delay, Callback callback);
    void InsertMagicEraseSegment(QEraseFlow& flow, const std::shared_ptr<MagicEraseData>& request);

private:
    using Heap = QMinHeap<ITimelineSegment>;

    // epoch tells whether a callback restarted the timeline meanwhile.
    // zeros counts the running segments with no ticks left.
    void EndFinishedSegments(std::uint32_t epoch, int zeros);
    void StartDueSegments(std::uint32_t epoch);
    // Steps of one kind keep the order in which they left their heap.
    static void SortByKind(std::vector<ITimelineSegmentPtr>& list);

    std::uint32_t _currentTick = 0;
    std::unique_ptr<Heap> _segments;
    std::unique_ptr<Heap> _currentRunningSegments;
    bool _started = false;
    bool _inTick = false;
    std::uint32_t _epoch = 0;
    std::vector<ITimelineSegmentPtr> _tempFinishedList;
    std::vector<ITimelineSegmentPtr> _tempBeganList;
    std::vector<ITimelineSegmentPtr> _tempKeepList;
};
