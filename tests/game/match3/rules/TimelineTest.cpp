/*
 * Pins down the tick-by-tick rules of the match-3 timeline: when a segment starts, updates and
 * ends, and in which order segments share a tick. Probe segments append each callback to a log
 * owned by the fixture, and most tests insert probes, run a number of ticks and compare that log
 * with exact entries. Callbacks may insert segments or restart the timeline while a tick is being
 * worked through, so the tests also fix what such calls do to the rest of that tick. The last two
 * tests drive a whole board through a swap and measure its effects in ticks counted from the swap
 * segment's start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/match3/rules/QTimelineExecutor.h"
#include "game/match3/rules/QTimelineSegmentBase.h"

namespace {

// A segment that writes what happens to it into a shared log as "tick:name:event".
class Probe : public QTimelineSegmentBase {
public:
    Probe(QTimelineExecutor& timeline, std::vector<std::string>& log, std::string name,
          ETimelineSegmentType type, std::uint32_t length)
        : QTimelineSegmentBase(type), _timeline(timeline), _log(log), _name(std::move(name)) {
        // The length goes straight into the base class's counter, the one the timeline counts down
        // while the segment runs.
        _segCount = length;
    }
    void OnSegmentTriggered() override {
        // The entry is written before the callback runs, so it carries the old tick number even
        // when the callback restarts the timeline and sets the tick back to 0.
        Write("start");
        if (onStart) onStart(*this);
    }
    void OnSegmentUpdate() override {
        Write("update");
        if (onUpdate) onUpdate(*this);
    }
    void OnSegmentEnd() override {
        Write("end");
        if (onEnd) onEnd(*this);
    }
    void Reuse() override {
        QTimelineSegmentBase::Reuse();
        ++reused;
    }

    // Any of these may stay empty. Each receives the probe itself, so a callback can change its
    // own segment's remaining count.
    std::function<void(Probe&)> onStart, onUpdate, onEnd;
    int reused = 0;

private:
    void Write(const char* event) {
        _log.push_back(std::to_string(_timeline.CurrentTick()) + ":" + _name + ":" + event);
    }
    QTimelineExecutor& _timeline;
    std::vector<std::string>& _log;
    std::string _name;
};

class Match3Timeline : public ::testing::Test {
protected:
    // A timeline that was never started ignores Tick(), so without this no probe would leave an
    // entry.
    void SetUp() override { timeline.StartTimeline(); }
    std::shared_ptr<Probe> Make(std::string name, std::uint32_t length = 1,
                                ETimelineSegmentType type = ETimelineSegmentType::CellBlock) {
        return std::make_shared<Probe>(timeline, log, std::move(name), type, length);
    }
    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i) timeline.Tick();
    }
    // The log entries of one segment.
    std::vector<std::string> Of(const std::string& name) const {
        // The colons on both sides make this a whole-name match: "s" finds "1:s:start" but not
        // "1:swap:start". An event name cannot match either, since no colon follows it.
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.find(":" + name + ":") != std::string::npos) out.push_back(line);
        return out;
    }
    QTimelineExecutor timeline;
    std::vector<std::string> log;
};

TEST_F(Match3Timeline, StartTickFollowsWhereTheSegmentWasInserted) {
    // {inserted from, countdown, tick it starts in}; the inserting tick is 5 for callbacks.
    struct Case {
        const char* from;
        std::uint32_t countdown;
        std::uint32_t startTick;
    };
    // Countdowns 0 and 1 mean the same. From outside or from a start callback the segment starts
    // in tick 5 + max(countdown, 1), so 3 gives 8. From an update or end callback the current tick
    // still counts, which gives 4 + max(countdown, 1), so 2 gives 6.
    const Case cases[] = {{"outside", 0, 6}, {"outside", 1, 6}, {"outside", 3, 8}, {"end", 0, 5},
                          {"end", 1, 5},     {"end", 2, 6},     {"update", 1, 5},  {"start", 0, 6},
                          {"start", 1, 6},   {"start", 2, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " countdown " + std::to_string(c.countdown));
        log.clear();
        // Sets the tick back to 0 and drops what the previous case left behind, so each case
        // counts from the same point.
        timeline.StartTimeline();
        auto inserted = Make("late");
        auto host = Make("host", 1);
        std::string from = c.from;
        auto insert = [&, c](Probe&) { timeline.InsertTimelineSeg(inserted, c.countdown); };
        if (from == "outside") {
            Run(5);
            timeline.InsertTimelineSeg(inserted, c.countdown);
        } else if (from == "start") {
            host->onStart = insert;
            timeline.InsertTimelineSeg(host, 5);  // starts in tick 5
        } else if (from == "end") {
            host->onEnd = insert;
            timeline.InsertTimelineSeg(host, 4);  // starts in tick 4, ends in tick 5
        } else {
            host->onUpdate = insert;
            timeline.InsertTimelineSeg(host, 4);  // its one update comes in tick 5
        }
        Run(10);
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(Of("late").empty());
        EXPECT_EQ(Of("late").front(), std::to_string(c.startTick) + ":late:start");
    }
}

TEST_F(Match3Timeline, LengthDecidesEndAndUpdatesComeAfterTheStartingTick) {
    struct Case {
        std::uint32_t length;
        std::vector<std::string> expected;
    };
    // A segment ends in its starting tick plus its length, with 0 treated as 1: started in tick 1
    // with length 3, it ends in tick 4. The final update comes in the same tick as the end, just
    // before it.
    const Case cases[] = {
        {0, {"1:s:start", "2:s:update", "2:s:end"}},
        {1, {"1:s:start", "2:s:update", "2:s:end"}},
        {3, {"1:s:start", "2:s:update", "3:s:update", "4:s:update", "4:s:end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        log.clear();
        timeline.StartTimeline();
        timeline.InsertTimelineSeg(Make("s", c.length), 0);
        // Runs two ticks past the latest end, in tick 4, so a surplus update or a second end would
        // show up.
        Run(6);
        EXPECT_EQ(Of("s"), c.expected);
    }
}

TEST_F(Match3Timeline, EndsComeBeforeStartsAndKindsGoInNumberOrder) {
    // Inserted against their kind order; each pair ends or starts in the same tick.
    timeline.InsertTimelineSeg(Make("match", 2, ETimelineSegmentType::Match), 0);
    timeline.InsertTimelineSeg(Make("swap", 2, ETimelineSegmentType::Swap), 0);
    // A countdown of 3 starts these in tick 3, the tick in which the two segments of length 2,
    // started in tick 1, come to their end.
    timeline.InsertTimelineSeg(Make("drop", 1, ETimelineSegmentType::Drop), 3);
    timeline.InsertTimelineSeg(Make("magic", 1, ETimelineSegmentType::MagicErase), 3);
    Run(3);
    std::vector<std::string> got = log;
    // The update calls follow the running heap's storage; only ends and starts are ordered.
    std::erase_if(got, [](const std::string& l) { return l.find(":update") != std::string::npos; });
    EXPECT_EQ(got, (std::vector<std::string>{"1:swap:start", "1:match:start", "3:swap:end", "3:match:end",
                                             "3:magic:start", "3:drop:start"}));
}

TEST_F(Match3Timeline, EqualSegmentsOfOneKindLeaveInHeapOrder) {
    // A B C pushed with equal countdowns: the heap gives A, then C (moved to the root), then B.
    for (const char* name : {"A", "B", "C"}) timeline.InsertTimelineSeg(Make(name), 2);
    // Stops in the tick where all three start; one more would add their updates and ends to the
    // log.
    Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"2:A:start", "2:C:start", "2:B:start"}));
}

TEST_F(Match3Timeline, ASegmentThatLengthensItselfDoesNotHoldUpOthers) {
    auto magic = Make("magic", 4, ETimelineSegmentType::MagicErase);
    // Like a colour erase whose rays keep landing: each update lengthens it to end in tick 60.
    magic->onUpdate = [&](Probe& p) {
        // In tick 2 this gives 59, which counts down to 0 in tick 60. The subtraction is unsigned
        // and would wrap after tick 61, but the segment has ended by then.
        std::uint32_t left = 61 - timeline.CurrentTick();  // this tick still counts one down
        if (left > p.SegFinishCountDown()) p.SetSegFinishCountDown(left);
    };
    timeline.InsertTimelineSeg(magic, 0);
    timeline.InsertTimelineSeg(Make("block", 20), 0);
    timeline.InsertTimelineSeg(Make("short", 3), 0);
    Run(200);
    // The other two keep their own ends, 1 + 20 and 1 + 3, although the lengthened segment is
    // still running at both times.
    EXPECT_EQ(Of("block").back(), "21:block:end");
    EXPECT_EQ(Of("short").back(), "4:short:end");
    EXPECT_EQ(Of("magic").back(), "60:magic:end");
    EXPECT_EQ(timeline.AllSegmentCount(), 0);
}

TEST_F(Match3Timeline, StoppedOrPausedTimelineStandsStill) {
    QTimelineExecutor fresh;
    fresh.Tick();
    EXPECT_EQ(fresh.CurrentTick(), 0u) << "never started";
    timeline.InsertTimelineSeg(Make("s", 1), 2);
    Run(1);
    timeline.PauseTimeline();
    Run(5);
    // One of the two countdown ticks is used up before the pause. The five paused ticks use none,
    // so a single tick after resuming is enough to start the segment.
    EXPECT_EQ(timeline.CurrentTick(), 1u);
    EXPECT_TRUE(log.empty()) << "countdowns stand still while paused";
    timeline.ResumeTimeline();
    Run(1);
    EXPECT_EQ(log, std::vector<std::string>{"2:s:start"});
    // Stopping resets the tick but keeps the running segment, whereas StartTimeline() empties the
    // timeline.
    timeline.StopTimeline();
    EXPECT_EQ(timeline.CurrentTick(), 0u);
    EXPECT_EQ(timeline.AllSegmentCount(), 1) << "stopping keeps the segments";
}

TEST_F(Match3Timeline, RestartDropsSegmentsWithoutTheirEnd) {
    timeline.InsertTimelineSeg(Make("waiting", 5), 3);
    timeline.InsertTimelineSeg(Make("running", 5), 0);
    Run(2);
    timeline.StartTimeline();
    EXPECT_EQ(timeline.AllSegmentCount(), 0);
    // Goes past ticks 3 and 6, where the old segments would have started and ended, to show that
    // nothing of them survives the restart.
    Run(10);
    EXPECT_TRUE(Of("waiting").empty());
    EXPECT_EQ(Of("running"), (std::vector<std::string>{"1:running:start", "2:running:update"}));
}

TEST_F(Match3Timeline, RestartFromAStartCallbackStartsNothingElseOfTheOldPage) {
    auto restarter = Make("restarter", 1, ETimelineSegmentType::Swap);
    restarter->onStart = [&](Probe&) {
        timeline.StartTimeline();
        timeline.InsertTimelineSeg(Make("newpage"), 0);
    };
    timeline.InsertTimelineSeg(restarter, 0);
    // Both are due in tick 1, and Swap comes before Drop, so the restart happens while this one is
    // still about to start.
    timeline.InsertTimelineSeg(Make("oldpage", 1, ETimelineSegmentType::Drop), 0);
    Run(1);
    EXPECT_TRUE(Of("oldpage").empty());
    // The restart's 0 stands: the rest of the interrupted tick does not advance it, and the new
    // segment starts in tick 1 of the new count.
    EXPECT_EQ(timeline.CurrentTick(), 0u);
    Run(1);
    EXPECT_EQ(Of("newpage"), std::vector<std::string>{"1:newpage:start"});
}

TEST_F(Match3Timeline, CountInsideAStartLeavesOutLaterKindsOfThatTick) {
    std::vector<int> counts;
    auto counter = [&](Probe&) { counts.push_back(timeline.AllSegmentCount()); };
    auto swap = Make("swap", 5, ETimelineSegmentType::Swap);
    auto drop = Make("drop", 5, ETimelineSegmentType::Drop);
    swap->onStart = counter;
    drop->onStart = counter;
    // Inserted first, yet it starts second because of its kind, so the first count is the swap's.
    timeline.InsertTimelineSeg(drop, 0);
    timeline.InsertTimelineSeg(swap, 0);
    timeline.InsertTimelineSeg(Make("later", 1), 4);
    Run(1);
    EXPECT_EQ(counts, (std::vector<int>{2, 3})) << "the swap sees itself and the waiting one, not the drop";
}

TEST_F(Match3Timeline, EndedSegmentsGoBackToThePool) {
    auto probe = Make("s", 1);
    timeline.InsertTimelineSeg(probe, 0);
    // The pool is a singleton that may already hold segments from elsewhere, so only the
    // difference is checked.
    const std::size_t before = QErasePool::Instance().StoredCount();
    Run(2);
    EXPECT_EQ(probe->reused, 1);
    EXPECT_EQ(QErasePool::Instance().StoredCount(), before + 1);
}

// The move sequence of a valid swap, with the default constants, on a board whose match clears
// and leaves no cascade.
TEST_F(Match3Timeline, ValidSwapCountsTheMoveAtItsEndAndWaitsForTheHold) {
    match3test::LoadRulesTables();
    // Rows are written top first while y counts from the bottom: "CDEAB" is row 0 and "AABEC" is
    // row 1.
    match3test::Play play({"ABCDE", "BCAEB", "AABEC", "CDEAB"});
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return !play.listener.waits.empty(); }));
    const std::uint32_t wait0 = play.listener.waits.back();
    ASSERT_TRUE(play.flow->Swap({2, 1}, {2, 2}));  // B moves up, A down: A A A in row 1
    const std::uint32_t s = wait0 + 1;             // the swap segment's starting tick
    std::vector<int> movesUsed;
    std::vector<int> segments;
    // Entry i of both vectors holds the state after tick s + i, so index 10 is the tick in which
    // the swap ends.
    for (std::uint32_t t = s; t <= s + 60; ++t) {
        play.Tick();
        movesUsed.push_back(play.runtime->moveUsed);
        segments.push_back(play.flow->timeline().AllSegmentCount());
    }
    EXPECT_EQ(movesUsed[9], 0) << "the move is not counted before the swap ends";
    EXPECT_EQ(movesUsed[10], 1) << "counted in tick 10";
    // One wait before the swap and one after it; a third would mean that the flow had started
    // something more within these 60 ticks.
    ASSERT_EQ(play.listener.waits.size(), 2u);
    EXPECT_GE(play.listener.waits.back(), s + 40) << "swap-done holds chain over until tick 40";
    for (int x = 0; x < 3; ++x) EXPECT_EQ(play.NameAt({x, 1}), QElementName::NULL_) << "the match cleared";
}

TEST_F(Match3Timeline, InvalidSwapGoesBackAtItsEndAndCostsNoMove) {
    match3test::LoadRulesTables();
    match3test::Play play({"ABCDE", "BCAEB", "AABEC", "CDEAB"});
    play.Start();
    ASSERT_TRUE(play.TickUntil([&] { return !play.listener.waits.empty(); }));
    int finishes = 0;
    // The callback writes to the local counter by reference, so it is taken off the bus at the end
    // of the test, while that local still exists.
    auto listener = match3test::EventBus().Listen<GameEvents::EraseSwapFinish>(
        [&](GameEvents::EraseSwapFinish*) { ++finishes; });
    const std::uint32_t s = play.listener.waits.back() + 1;
    ASSERT_TRUE(play.flow->Swap({0, 0}, {1, 0}));  // C and D: no match
    EXPECT_EQ(play.NameAt({0, 0}), QElementName::NORMAL_D) << "swapped in the model at insertion";
    // The cell is blocked from the moment of insertion until the pieces have gone back.
    EXPECT_TRUE(play.map->GetCell({0, 0})->IsBlocked());
    EXPECT_TRUE(play.flow->isWaitingForInput()) << "an invalid swap leaves the flow waiting";
    while (play.flow->timeline().CurrentTick() < s + 9) play.Tick();
    // The loop leaves the timeline at s + 9, the last tick in which the swapped pieces are still
    // in place.
    EXPECT_EQ(play.NameAt({0, 0}), QElementName::NORMAL_D);
    EXPECT_EQ(finishes, 0);
    play.Tick();  // tick 10
    EXPECT_EQ(play.NameAt({0, 0}), QElementName::NORMAL_C) << "swapped back at tick 10";
    EXPECT_FALSE(play.map->GetCell({0, 0})->IsBlocked());
    EXPECT_EQ(play.runtime->moveUsed, 0);
    EXPECT_EQ(finishes, 1);
    match3test::EventBus().RemoveListener(listener);
}

}  // namespace
