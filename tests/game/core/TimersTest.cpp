/*
 * Runs timers, loops and clip callbacks of the game against a world whose frames are stepped by
 * hand, then checks on which frame or second each callback came. The fixture gives every test one
 * active object with an owner component. A test schedules on one of them, steps frames with
 * RunFrames and compares the recorded times with Now(), which reads real time, so scaled or frozen
 * time shows up as a later call. Tolerances of a frame or more are needed because a callback can
 * come no earlier than the next frame boundary.
 */
#include "CoreFixture.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/timers/LoopedCallback.h"
#include "game/core/timers/QTimerManager.h"

#include <cmath>
#include <memory>
#include <vector>

namespace coretest {
namespace {

class Owner : public QComponentBase {};

// Frames of a tenth of a second make the expected times easy to read.
constexpr double kFrame = 0.1;

// Members are built in the order they are declared, so object_ must stay above owner_, which is
// added to it.
class Timers : public CoreFixture {
protected:
    double Now() { return World().GetTime().RealTimeSinceStart(); }
    engine::GameObject& object_ = engine::GameObject::Create("owner");
    Owner& owner_ = object_.AddComponent<Owner>();
};

TEST_F(Timers, DelayZeroRunsInTheNextFrame) {
    std::int64_t ranIn = -1;
    RunFrames(1, kFrame);
    std::int64_t asked = World().GetTime().FrameCount();
    BehaviourExt::Delay(&owner_, 0.0f, [&] { ranIn = World().GetTime().FrameCount(); });
    EXPECT_EQ(ranIn, -1);
    RunFrames(2, kFrame);
    EXPECT_EQ(ranIn, asked + 1);
}

// At scale 0.5 a delay of 2 s needs 4 s of real time: 39 frames are 1.95 scaled seconds, still
// short, and 41 frames are 2.05.
TEST_F(Timers, DelayFollowsScaledTime) {
    World().GetTime().SetTimeScale(0.5f);
    double ranAt = -1.0;
    BehaviourExt::Delay(&owner_, 2.0f, [&] { ranAt = Now(); });
    RunFrames(39, kFrame);
    EXPECT_LT(ranAt, 0.0);
    RunFrames(2, kFrame);
    EXPECT_NEAR(ranAt, 4.0, kFrame + 1e-6);
}

// The owner is switched off after 1 s and back on at 1.5 s. The test then runs to 4.5 s, well past
// the 2 s delay, so switching the owner on does not revive it.
TEST_F(Timers, DelayNeverRunsAfterItsOwnerWasDeactivated) {
    bool ran = false;
    BehaviourExt::Delay(&owner_, 2.0f, [&] { ran = true; });
    RunFrames(10, kFrame);
    object_.SetActive(false);
    RunFrames(5, kFrame);
    object_.SetActive(true);
    RunFrames(30, kFrame);
    EXPECT_FALSE(ran);
}

// Fifty frames leave room for five calls, so stopping at three is due to the answer true. The
// loop's component is gone afterwards, which the empty Ref shows.
TEST_F(Timers, LoopedCallbackRunsEveryIntervalUntilItAnswersTrue) {
    std::vector<double> calls;
    auto& looped = QTimerManager::ScheduleTimedCallback(object_, 1.0f, [&] {
        calls.push_back(Now());
        return calls.size() == 3;
    });
    engine::Ref<LoopedCallback> ref(&looped);
    RunFrames(50, kFrame);
    ASSERT_EQ(calls.size(), 3u);
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_NEAR(calls[i], static_cast<double>(i + 1), 2 * kFrame + 1e-6);
    EXPECT_FALSE(ref);
}

TEST_F(Timers, StoppedLoopNeverCallsAndLeavesAtItsNextWakeUp) {
    int calls = 0;
    auto& looped = QTimerManager::ScheduleTimedCallback(object_, 1.0f, [&] {
        ++calls;
        return false;
    });
    engine::Ref<LoopedCallback> ref(&looped);
    RunFrames(3, kFrame);
    looped.Stop();
    RunFrames(5, kFrame);
    EXPECT_TRUE(ref);  // still waiting out its interval
    RunFrames(5, kFrame);  // 1.3 s: it woke at about 1 s and left without a call
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ref);
}

TEST_F(Timers, IntervalZeroRunsEveryFrameFromTheNextOne) {
    std::vector<std::int64_t> frames;
    RunFrames(1, kFrame);
    std::int64_t scheduled = World().GetTime().FrameCount();
    QTimerManager::ScheduleTimedCallback(object_, 0.0f, [&] {
        frames.push_back(World().GetTime().FrameCount());
        return false;
    });
    RunFrames(5, kFrame);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_GT(frames.front(), scheduled);
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

// Three seconds would fit several calls at 0.5 s, yet one is made. Unlike a loop that ends by
// answering true, this one leaves its component on the object.
TEST_F(Timers, AThrowingActionEndsTheLoopButTheComponentStays) {
    int calls = 0;
    auto& looped = QTimerManager::ScheduleTimedCallback(object_, 0.5f, [&]() -> bool {
        ++calls;
        throw std::runtime_error("broken action");
    });
    engine::Ref<LoopedCallback> ref(&looped);
    RunFrames(30, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ref);
}

TEST_F(Timers, TimerManagerHostsLoopsOfNoObject) {
    int calls = 0;
    QTimerManager::ScheduleTimedCallback(0.5f, [&] { return ++calls == 2; });
    RunFrames(20, kFrame);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(World().Find("QTimerManager"), nullptr);
}

// A clip player holding one clip "open" of the given length.
engine::ClipAnimation& AddClip(engine::GameObject& object, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->SetName("open");
    clip->SetLength(length);
    auto& clips = object.AddComponent<engine::ClipAnimation>();
    clips.AddClip(clip);
    return clips;
}

// The clip runs 0.4 s, stands still for 2 s of real time, then needs its last 0.4 s, so the
// callback is due at 2.8 s.
TEST_F(Timers, PlayAnimationCallsBackAfterTheClipAndWaitsWhileTimeStands) {
    auto& clips = AddClip(object_, 0.8f);
    double calledAt = -1.0;
    EXPECT_FLOAT_EQ(owner_.PlayAnimation("open", [&] { calledAt = Now(); }), 0.8f);
    EXPECT_TRUE(clips.IsPlaying("open"));
    RunFrames(4, kFrame);
    World().GetTime().SetTimeScale(0.0f);
    RunFrames(20, kFrame);
    EXPECT_LT(calledAt, 0.0);
    World().GetTime().SetTimeScale(1.0f);
    RunFrames(6, kFrame);
    EXPECT_NEAR(calledAt, 2.0 + 0.8, kFrame + 1e-6);
}

// No frame is run here: the callback comes inside the call itself, and the returned length is 0.
TEST_F(Timers, PlayAnimationWithoutTheClipCallsBackAtOnce) {
    AddClip(object_, 0.8f);
    int called = 0;
    EXPECT_EQ(owner_.PlayAnimation("close", [&] { ++called; }), 0.0f);
    EXPECT_EQ(called, 1);
}

// The answer true tells that the clip started, not that the callback will come. With a null target
// the answer is false and the callback is dropped as well.
TEST_F(Timers, PlayObjectAnimationOnAnInactiveOwnerPlaysButNeverCallsBack) {
    auto& target = engine::GameObject::Create("target");
    auto& clips = AddClip(target, 1.5f);
    object_.SetActive(false);
    bool called = false;
    EXPECT_TRUE(BehaviourExt::PlayObjectAnimation(&owner_, &target, "open", [&] { called = true; }));
    EXPECT_TRUE(clips.IsPlaying("open"));
    RunFrames(30, kFrame);
    EXPECT_FALSE(called);
    EXPECT_FALSE(BehaviourExt::PlayObjectAnimation(&owner_, nullptr, "open", [&] { called = true; }));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace coretest
