/*
 * Drives QAnimationPlayer by hand with Advance and checks when it starts units, when it drops
 * them, and when it runs its finish slot and its delayed calls. Probe units report a fixed delay
 * and length and append their name to a shared log, from which the order of starts is read back.
 * The last two tests also run frames of the world, on which tweens and the player's clock depend.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QTweenAnim.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QAnimationPlayer;

// An animation that records when the player started it.
struct Probe : IEraseAnim {
    Probe(std::vector<std::string>& log, std::string name, float delay, float length)
        : log(log), name(std::move(name)), delay(delay), length(length) {}
    float delayTime() const override { return delay; }
    float animTime() const override { return length; }
    // The name is logged before the hook runs, so anything the hook queues can only log after it.
    void Play() override {
        log.push_back(name);
        if (onPlay) onPlay();
    }
    std::vector<std::string>& log;
    std::string name;
    float delay;
    float length;
    std::function<void()> onPlay;
};

class Match3AnimPlayer : public ::testing::Test {
protected:
    // Declared first, so the world exists before the board object is created and is torn down
    // after the log.
    viewtest::ScopedWorld world;
    engine::GameObject& object = engine::GameObject::Create("board");
    QAnimationPlayer& player = object.AddComponent<QAnimationPlayer>();
    std::vector<std::string> log;

    std::shared_ptr<Probe> Anim(std::string name, float delay, float length) {
        return std::make_shared<Probe>(log, std::move(name), delay, length);
    }
};

// A null unit has to be dropped when it is added, since a queued one would make isRunning true.
TEST_F(Match3AnimPlayer, MissingWorkChangesNothing) {
    player.AddAnim(QEraseAnimPtr{});
    player.AddAnim(QEraseAnims{nullptr, nullptr});
    player.DelayCall(0.0f, nullptr);
    EXPECT_FALSE(player.isRunning());
}

// The walk goes from the last entry to the first, so "b" is logged before "a"; "c" is passed over,
// as 0.1 is short of its 0.5 delay.
TEST_F(Match3AnimPlayer, StartsFromTheBackAndNeverEndsAUnitInItsStartingWalk) {
    player.Add(Anim("a", 0.0f, 0.0f)).Add(Anim("b", 0.0f, 0.0f)).Add(Anim("c", 0.5f, 0.0f));
    EXPECT_TRUE(player.isRunning());  // queued, not yet started
    player.Advance(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    // A zero-length unit started in that walk is still listed: it lives one more update.
    EXPECT_TRUE(player.isRunning());
    player.Advance(0.1f);
    EXPECT_TRUE(player.isRunning());  // "c" waits for its delay
    // The clock reaches 0.6 here and "c" starts; it takes one more update, even of zero time, to
    // drop it.
    player.Advance(0.4f);
    EXPECT_EQ(log.back(), "c");
    player.Advance(0.0f);
    EXPECT_FALSE(player.isRunning());
}

TEST_F(Match3AnimPlayer, FinishSlotRunsOnceAfterTheLastUnit) {
    int first = 0, second = 0, immediate = 0;
    player.OnAnimationFinish([&] { ++immediate; });
    EXPECT_EQ(immediate, 1);  // nothing queued: at once

    player.Add(Anim("a", 0.0f, 0.3f));
    player.OnAnimationFinish([&] { ++first; });
    player.OnAnimationFinish([&] { ++second; });  // replaces the first
    player.Advance(0.1f);
    player.Advance(0.1f);
    EXPECT_EQ(second, 0);
    // This takes the clock from 0.2 to 0.4, past the 0.3 of "a", and the slot runs in the same
    // update that empties the list.
    player.Advance(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    player.Advance(0.1f);
    EXPECT_EQ(second, 1);
}

// Clearing the slot after its function had run would lose the function set from inside it. The
// count tells the two apart: 1 after the first, 11 after the second.
TEST_F(Match3AnimPlayer, FinishSlotIsClearedBeforeItRunsSoItCanQueueMore) {
    int finished = 0;
    player.Add(Anim("a", 0.0f, 0.0f));
    // The finish action queues more work and waits for it again.
    player.OnAnimationFinish([&] {
        ++finished;
        player.Add(Anim("b", 0.0f, 0.25f));
        player.OnAnimationFinish([&] { finished += 10; });
    });
    player.Advance(0.0f);  // starts "a"
    player.Advance(0.0f);  // drops it: the slot runs and is armed again
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(player.isRunning());
    player.Advance(0.125f);  // starts "b", queued at 0 and due to end at 0.25
    // The clock is at 0.1875 after this and at exactly 0.25 after the next step. Steps that are
    // powers of two add up without rounding, so the end is met to the bit.
    player.Advance(0.0625f);
    EXPECT_EQ(finished, 1);
    player.Advance(0.0625f);
    EXPECT_EQ(finished, 11);
    // Updates of an empty list leave a slot set from inside one alone.
    player.Advance(1.0f);
    EXPECT_EQ(finished, 11);
}

// Work queued from inside an update waits for the next one even when its delay is 0, so work that
// queues itself again cannot keep one update going for ever.
TEST_F(Match3AnimPlayer, WorkQueuedDuringAWalkIsSeenNextFrame) {
    auto outer = Anim("outer", 0.0f, 1.0f);
    outer->onPlay = [&] { player.Add(Anim("inner", 0.0f, 0.0f)); };
    player.Add(outer);
    player.Advance(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    player.Advance(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));

    std::vector<int> calls;
    player.DelayCall(0.0f, [&] {
        calls.push_back(1);
        player.DelayCall(0.0f, [&] { calls.push_back(2); });
    });
    player.Advance(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    player.Advance(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(Match3AnimPlayer, DelayedCallsRunWhenDueAndDoNotCountAsRunning) {
    int ran = 0;
    player.DelayCall(0.25f, [&] { ++ran; });
    EXPECT_FALSE(player.isRunning());
    player.Advance(0.125f);
    EXPECT_EQ(ran, 0);
    player.Advance(0.125f);
    EXPECT_EQ(ran, 1);
    player.Advance(1.0f);
    EXPECT_EQ(ran, 1);
}

// The interval belongs to the sequence, so the reported delay is 0 and the length is (0.2 + 0.3) *
// 2 = 1. After Play, 0.3 seconds get past the interval and 0.1 into the value.
TEST_F(Match3AnimPlayer, TweenAnimPausesAtOnceAndCountsDelayAndLoops) {
    float value = 0.0f;
    auto sequence = engine::Tweens::Sequence();
    sequence->AppendInterval(0.2f);
    sequence->Append(engine::Tweens::Value(0.0f, 1.0f, 0.3f, [&](float v) { value = v; }));
    sequence->SetLoops(2);
    QMatch3::QTweenAnim anim(sequence);
    EXPECT_FLOAT_EQ(anim.delayTime(), 0.0f);
    EXPECT_FLOAT_EQ(anim.animTime(), 1.0f);
    world->RunFrame(0.5);
    EXPECT_FLOAT_EQ(value, 0.0f);  // paused until played
    anim.Play();
    world->RunFrame(0.3);
    EXPECT_GT(value, 0.0f);

    // An endless tween reports an infinite length, so no amount of time makes the player drop it.
    auto endless = engine::Tweens::Sequence();
    endless->AppendInterval(0.1f);
    endless->SetLoops(engine::Tween::kForever);
    auto forever = std::make_shared<QMatch3::QTweenAnim>(endless);
    EXPECT_EQ(forever->animTime(), std::numeric_limits<float>::infinity());
    player.Add(forever);
    for (int i = 0; i < 10; ++i) player.Advance(100.0f);
    EXPECT_TRUE(player.isRunning());
}

// A frame of 0.2 at half speed adds 0.1, and it is the world's frame that moves the clock, with no
// call to Advance.
TEST_F(Match3AnimPlayer, ClockFollowsTheWorldsScaledFrameTime) {
    world->GetTime().SetTimeScale(0.5f);
    world->RunFrame(0.2);
    EXPECT_FLOAT_EQ(player.elapsedTime(), 0.1f);
}

}  // namespace
