/*
 * Runs segments through two min-heaps, one for those waiting to start and one for those running.
 * The insert methods fill a pooled segment and queue it with a countdown. Each tick updates the
 * running segments, takes a tick off their remaining time and ends the finished ones, then does
 * the same for the waiting countdowns and starts what has reached zero. Segments leave their heap
 * before their end or start callbacks run, so a callback can insert more without disturbing the
 * batch in hand. StartTimeline has to come first, since it creates both heaps.
 */
#include "game/match3/rules/QTimelineExecutor.h"

#include <utility>

#include "base/Log.h"
#include "game/match3/rules/QAnimSegment.h"
#include "game/match3/rules/QBlockOperationSegment.h"
#include "game/match3/rules/QCellBlockSegment.h"
#include "game/match3/rules/QDelaySegment.h"
#include "game/match3/rules/QDoubleTapSegment.h"
#include "game/match3/rules/QDropSegment.h"
#include "game/match3/rules/QErasePool.h"
#include "game/match3/rules/QMagicEraseSegment.h"
#include "game/match3/rules/QMagicExploreSegment.h"
#include "game/match3/rules/QMagicTurnSegment.h"
#include "game/match3/rules/QMatchSegment.h"
#include "game/match3/rules/QNextTickSegment.h"
#include "game/match3/rules/QPreEraseSegment.h"
#include "game/match3/rules/QRocketTargetSegment.h"
#include "game/match3/rules/QScoreFlySegment.h"
#include "game/match3/rules/QSwapDoneSegment.h"
#include "game/match3/rules/QSwapSegment.h"

void QTimelineExecutor::StartTimeline() {
    _started = false;
    _segments = std::make_unique<Heap>();
    _currentRunningSegments = std::make_unique<Heap>();
    _segments->Reserve(32);
    _currentRunningSegments->Reserve(32);
    // Tick copies this value on entry; a difference after a callback tells it that its heaps were
    // replaced.
    ++_epoch;
    // A restart from inside a callback (the next page) leaves the tick's own lists to the tick,
    // which drops what is left in them.
    if (!_inTick) {
        // Done only between ticks: a tick loops over these lists while callbacks run, and emptying
        // them there would invalidate the loop.
        _tempFinishedList.clear();
        _tempBeganList.clear();
        _tempFinishedList.reserve(10);
        _tempBeganList.reserve(15);
    }
    _currentTick = 0;
    _started = true;
}

// The heaps keep their segments, so a later ResumeTimeline carries on with them, counting from
// tick 0. Called from a callback, it still lets the current tick finish, because Tick tests
// _started only on entry.
void QTimelineExecutor::StopTimeline() {
    _currentTick = 0;
    _started = false;
}

// Keeps the tick number and the countdowns; segments inserted meanwhile are queued but not counted
// down.
void QTimelineExecutor::PauseTimeline() { _started = false; }

void QTimelineExecutor::ResumeTimeline() {
    base::Log::Warning("ResumeTimeline");
    _started = true;
}

// Both heaps are null until the first StartTimeline, which gives 0.
int QTimelineExecutor::AllSegmentCount() const {
    int count = 0;
    if (_segments) count += _segments->Count();
    if (_currentRunningSegments) count += _currentRunningSegments->Count();
    return count;
}

// A null segment, or one given before the first StartTimeline, is dropped. A countdown of 3 given
// between ticks goes 2, 1, 0 and starts the segment in the third tick.
void QTimelineExecutor::InsertTimelineSeg(ITimelineSegmentPtr segment, std::uint32_t countdown) {
    if (!segment || !_segments) return;
    // Set before the push, because the heap places a waiting segment by this value.
    segment->SetSegCountDown(countdown);
    _segments->Push(std::move(segment));
}

void QTimelineExecutor::Tick() {
    if (!_started) return;
    _inTick = true;
    const std::uint32_t epoch = _epoch;
    ++_currentTick;
    // Updates run before the countdown, so a segment that lengthens itself here is judged by its
    // new remaining time.
    _currentRunningSegments->Traverse([](const ITimelineSegmentPtr& s) { s->OnSegmentUpdate(); });
    // The running segments that reach zero in this tick are counted as they count down.
    int zeros = 0;
    // Lowering all values by one, with a floor at zero, keeps the heap's relative order, so
    // nothing needs to be pushed again. A length of 0 ends in the tick after the start, just as a
    // length of 1 does.
    _currentRunningSegments->Traverse([&](const ITimelineSegmentPtr& s) {
        const std::uint32_t left = s->SegFinishCountDown();
        if (left > 0) s->SetSegFinishCountDown(left - 1);
        if (left <= 1) ++zeros;
    });
    EndFinishedSegments(epoch, zeros);
    // After a restart from an end callback, _segments is the new heap, whose countdowns must not
    // lose a tick to the old run.
    if (epoch == _epoch) {
        _segments->Traverse([](const ITimelineSegmentPtr& s) {
            if (s->SegCountDown() > 0) s->SetSegCountDown(s->SegCountDown() - 1);
        });
        StartDueSegments(epoch);
    }
    _tempFinishedList.clear();
    _tempBeganList.clear();
    _inTick = false;
}

void QTimelineExecutor::EndFinishedSegments(std::uint32_t epoch, int zeros) {
    if (zeros == 0) return;
    // Normally the due segments are at the top: with 0, 0 and 4 ticks left, zeros is 2, two pops
    // take them and the 4 stays.
    while (zeros > 0) {
        const ITimelineSegment* top = _currentRunningSegments->Peek();
        if (top == nullptr || top->SegFinishCountDown() != 0) break;
        _tempFinishedList.push_back(_currentRunningSegments->Pop());
        --zeros;
    }
    if (zeros > 0) {
        // A colour erase lengthened itself in place and now sits above segments that are due:
        // take the whole running set apart and keep only those with ticks left.
        while (ITimelineSegmentPtr s = _currentRunningSegments->Pop()) {
            if (s->SegFinishCountDown() == 0)
                _tempFinishedList.push_back(std::move(s));
            else
                _tempKeepList.push_back(std::move(s));
        }
        // Pushing the kept segments one by one restores a valid heap order.
        for (auto& s : _tempKeepList) _currentRunningSegments->Push(std::move(s));
        _tempKeepList.clear();
    }
    SortByKind(_tempFinishedList);
    QErasePool& pool = QErasePool::Instance();
    for (auto& s : _tempFinishedList) {
        // Segments that a restart dropped get no end callback.
        if (epoch == _epoch) s->OnSegmentEnd();
        // Returned only after its end callback, which may itself take segments from the pool.
        pool.Put(std::move(s));
    }
}

// Takes out the whole due batch before any callback runs, so a segment that a start callback
// inserts with countdown 0 waits for the next tick.
void QTimelineExecutor::StartDueSegments(std::uint32_t epoch) {
    while (true) {
        const ITimelineSegment* top = _segments->Peek();
        if (top == nullptr || top->SegCountDown() != 0) break;
        _tempBeganList.push_back(_segments->Pop());
    }
    SortByKind(_tempBeganList);
    for (const auto& s : _tempBeganList) {
        // The rest of the batch belongs to the dropped timeline and must not enter the new running
        // heap.
        if (epoch != _epoch) break;
        // The flag and the remaining time must be set before the push, since Compare picks its
        // countdown by the flag. The length is read here, not at insertion.
        s->SetIsRunning(true);
        s->SetSegFinishCountDown(s->SegCount());
        _currentRunningSegments->Push(s);
        s->OnSegmentTriggered();
    }
}

void QTimelineExecutor::SortByKind(std::vector<ITimelineSegmentPtr>& list) {
    // An insertion sort: stable, and it allocates nothing for the few segments of one tick.
    for (std::size_t i = 1; i < list.size(); ++i) {
        // The strict comparison stops at an equal kind: 2, 1, 2 becomes 1, 2, 2 with the first 2
        // still ahead.
        for (std::size_t j = i; j > 0 && list[j]->SegType() < list[j - 1]->SegType(); --j)
            std::swap(list[j], list[j - 1]);
    }
}

void QTimelineExecutor::InsertSwapSegment(QEraseFlow& flow, QCoordinate from, QCoordinate to) {
    auto seg = QErasePool::Instance().Get<QSwapSegment>();
    seg->Init(flow, from, to);
    InsertTimelineSeg(seg, 0);
}

void QTimelineExecutor::InsertSwapDoneSegment(QEraseFlow& flow) {
    auto seg = QErasePool::Instance().Get<QSwapDoneSegment>();
    seg->Init(flow);
    InsertTimelineSeg(seg, 0);
}

void QTimelineExecutor::InsertDoubleTapSegment(QEraseFlow& flow, const QEraseElementPtr& tapElement) {
    auto seg = QErasePool::Instance().Get<QDoubleTapSegment>();
    seg->Init(flow, tapElement);
    InsertTimelineSeg(seg, 0);
}

void QTimelineExecutor::InsertDropSegment(QEraseFlow& flow, bool isFirstDrop) {
    auto seg = QErasePool::Instance().Get<QDropSegment>();
    seg->Init(flow, isFirstDrop);
    InsertTimelineSeg(seg, 0);
}

// The message brings its own countdown in segDelay; without a message nothing is inserted.
void QTimelineExecutor::InsertMatchSegment(QEraseFlow& flow, const QEraseMsgPtr& msg, Callback onTrigger) {
    if (!msg) return;
    auto seg = QErasePool::Instance().Get<QMatchSegment>();
    seg->Init(flow, msg, std::move(onTrigger));
    InsertTimelineSeg(seg, msg->segDelay);
}

void QTimelineExecutor::InsertAnimSegment(QEraseFlow& flow, const QEraseAnims& anims) {
    auto seg = QErasePool::Instance().Get<QAnimSegment>();
    seg->Init(flow, anims);
    InsertTimelineSeg(seg, 0);
}

// The length goes to Init and the countdown is 0, so the segment starts as soon as the timeline
// allows.
void QTimelineExecutor::InsertBlockOperationSegment(QEraseFlow& flow, std::uint32_t length) {
    auto seg = QErasePool::Instance().Get<QBlockOperationSegment>();
    seg->Init(flow, length);
    InsertTimelineSeg(seg, 0);
}

void QTimelineExecutor::InsertCellBlockSegmeng(QEraseFlow& flow, QCoordinate cell, std::uint32_t length,
                                               std::uint32_t countdown) {
    auto seg = QErasePool::Instance().Get<QCellBlockSegment>();
    seg->Init(flow, cell, length);
    InsertTimelineSeg(seg, countdown);
}

void QTimelineExecutor::InsertPreEraseSegment(QEraseFlow& flow, QCoordinate cell, std::uint32_t length,
                                              std::uint32_t countdown) {
    auto seg = QErasePool::Instance().Get<QPreEraseSegment>();
    seg->Init(flow, cell, length);
    InsertTimelineSeg(seg, countdown);
}

void QTimelineExecutor::InsertMagicExploreSegment(QEraseFlow& flow) {
    auto seg = QErasePool::Instance().Get<QMagicExploreSegment>();
    seg->Init(flow);
    InsertTimelineSeg(seg, 0);
}

void QTimelineExecutor::InsertMagicTurnSegment(QEraseFlow& flow, QCoordinate cell, std::uint32_t delay) {
    auto seg = QErasePool::Instance().Get<QMagicTurnSegment>();
    seg->Init(flow, cell);
    InsertTimelineSeg(seg, delay);
}

void QTimelineExecutor::InsertNextTickSegment(QEraseFlow& flow, Callback callback) {
    auto seg = QErasePool::Instance().Get<QNextTickSegment>();
    seg->Init(flow, std::move(callback));
    InsertTimelineSeg(seg, 0);
}

void QTimelineExecutor::InsertRocketTargetSegment(QEraseFlow& flow, QCoordinate cell, std::uint32_t length) {
    auto seg = QErasePool::Instance().Get<QRocketTargetSegment>();
    seg->Init(flow, cell, length);
    InsertTimelineSeg(seg, 0);
}

void QTimelineExecutor::InsertScoreFlySegment(std::uint32_t delay) {
    auto seg = QErasePool::Instance().Get<QScoreFlySegment>();
    seg->Init();
    InsertTimelineSeg(seg, delay);
}

// The delay is spent waiting in the heap, not as running length.
void QTimelineExecutor::InsertDelaySegment(QEraseFlow& flow, std::uint32_t delay, Callback callback) {
    auto seg = QErasePool::Instance().Get<QDelaySegment>();
    seg->Init(flow, std::move(callback));
    InsertTimelineSeg(seg, delay);
}

void QTimelineExecutor::InsertMagicEraseSegment(QEraseFlow& flow,
                                                const std::shared_ptr<MagicEraseData>& request) {
    // Tested before the pool is asked, so no segment is taken for a null request.
    if (!request) return;
    auto seg = QErasePool::Instance().Get<QMagicEraseSegment>();
    seg->Init(flow, *request);
    InsertTimelineSeg(seg, 0);
}
