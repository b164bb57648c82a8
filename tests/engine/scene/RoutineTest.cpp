/*
 * Runs coroutines through a World's scheduler and checks in which frame, or at which clock
 * reading, each kind of wait resumes, and what ends a routine early. A Host component owns the
 * routines, which report through pointers to the test's own variables. StartRoutine carries a
 * routine to its first wait, and after that only RunFrame moves it on, so the tests alternate
 * between starting, running frames and reading what was recorded.
 */
#include "engine/TestLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Component {
public:
    std::function<void(Host&)> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
};

Routine RecordFrames(World* world, std::vector<std::int64_t>* frames) {
    frames->push_back(world->GetTime().FrameCount());
    co_await WaitNextFrame();
    frames->push_back(world->GetTime().FrameCount());
}

// Waits in scaled time but records the real clock, so the effect of the time scale shows in the
// recorded value.
Routine AfterScaled(double seconds, std::vector<double>* when, World* world) {
    co_await WaitSeconds(seconds);
    when->push_back(world->GetTime().RealTimeSinceStart());
}

// Has no end of its own; it runs until it is stopped or loses its owner.
Routine RealLoop(std::vector<double>* fires, World* world, double start) {
    for (;;) {
        co_await WaitRealSeconds(1.0);
        fires->push_back(world->GetTime().RealTimeSinceStart() - start);
    }
}

void RunFor(World& world, double seconds, double frame) {
    // The half rounds to the nearest count. In doubles 0.3 / 0.1 comes out just under 3, and plain
    // truncation would lose a frame.
    const auto frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) world.RunFrame(frame);
}

TEST(Routine, NextFrameWaitBegunInUpdateResumesNextFrame) {
    World world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::int64_t> frames;
    host.onUpdate = [&](Host& self) {
        // Next-frame waits resume after the Updates of a frame, so one begun inside Update must
        // not be picked up later in that same frame. Hence 2 and 3, not 2 and 2.
        if (world.GetTime().FrameCount() == 2) self.StartRoutine(RecordFrames(&world, &frames));
    };
    RunFor(world, 5, 1.0);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3}));
}

TEST(Routine, ScaledWaitsFollowTheTimeScaleAndZeroFreezesThem) {
    World world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<double> when;
    world.GetTime().SetTimeScale(0.5f);
    host.StartRoutine(AfterScaled(2.0, &when, &world));
    // 3.9 s at half speed are 1.95 scaled seconds, just short of the wait. The next 0.2 s bring it
    // to 2.05.
    RunFor(world, 3.9, 1.0 / 60.0);
    EXPECT_TRUE(when.empty());
    RunFor(world, 0.2, 1.0 / 60.0);
    ASSERT_EQ(when.size(), 1u) << "2 s at time scale 0.5 take 4 s";
    EXPECT_NEAR(when[0], 4.0, 1.0 / 60.0);

    world.GetTime().SetTimeScale(0.0f);
    host.StartRoutine(AfterScaled(0.1, &when, &world));
    // Ten real seconds add nothing at scale 0, so even a wait of 0.1 s stays pending until the
    // scale is restored.
    RunFor(world, 10.0, 0.1);
    EXPECT_EQ(when.size(), 1u) << "time scale 0 freezes scaled waits";
    world.GetTime().SetTimeScale(1.0f);
    RunFor(world, 0.2, 0.1);
    EXPECT_EQ(when.size(), 2u);
}

TEST(Routine, ZeroSecondWaitTakesOneFrame) {
    World world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<double> when;
    // Moves the clock to 0.5 first, so resuming in the next frame, at 1.0, can be told from not
    // waiting at all.
    world.RunFrame(0.5);
    host.StartRoutine(AfterScaled(0.0, &when, &world));
    EXPECT_TRUE(when.empty());
    world.RunFrame(0.5);
    EXPECT_EQ(when, (std::vector<double>{1.0}));
}

TEST(Routine, LosingTheOwnerEndsItForGood) {
    enum class Loss { Deactivate, Disable, Destroy, DeactivateParent };
    for (Loss loss : {Loss::Deactivate, Loss::Disable, Loss::Destroy, Loss::DeactivateParent}) {
        World world;
        GameObject& parent = GameObject::Create("parent");
        GameObject& object = GameObject::Create("object", &parent);
        Host& host = object.AddComponent<Host>();
        std::vector<double> when;
        const RoutineHandle handle = host.StartRoutine(AfterScaled(2.0, &when, &world));
        // Half of the 2 s wait, so the routine is under way but not finished when its owner is
        // lost.
        RunFor(world, 1.0, 0.1);
        switch (loss) {
            case Loss::Deactivate: object.SetActive(false); break;
            case Loss::Disable: host.SetEnabled(false); break;
            case Loss::Destroy: Destroy(object); break;
            case Loss::DeactivateParent: parent.SetActive(false); break;
        }
        // The routine ends at once, without waiting for the next frame, even for Destroy, which
        // otherwise takes effect at the end of the frame.
        EXPECT_FALSE(world.Routines().IsRunning(handle));
        RunFor(world, 0.5, 0.1);
        // After Destroy and the frames above, object and host are dead references and must not be
        // touched. In the other cases all three switches are turned back on, whichever was off.
        if (loss != Loss::Destroy) {
            parent.SetActive(true);
            object.SetActive(true);
            host.SetEnabled(true);
        }
        // Far longer than the second that was left, so an empty list means that restoring the
        // owner did not revive the routine.
        RunFor(world, 5.0, 0.1);
        EXPECT_TRUE(when.empty()) << "loss " << static_cast<int>(loss);
        EXPECT_EQ(world.Routines().Count(), 0u);
    }
}

TEST(Routine, RealTimeLoopFiresEverySecondWhateverTheTimeScale) {
    World world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    world.GetTime().SetTimeScale(0.25f);
    std::vector<double> fires;
    // Gives the clock a reading other than zero, which is why the loop subtracts its start time.
    world.RunFrame(0.1);
    const RoutineHandle loop = host.StartRoutine(RealLoop(&fires, &world, world.GetTime().RealTimeSinceStart()));
    RunFor(world, 3.05, 0.1);
    host.StopRoutine(loop);
    // Two more seconds would add two more entries if the stop had not worked.
    RunFor(world, 2.0, 0.1);
    ASSERT_EQ(fires.size(), 3u);
    // With this tolerance ten frames of 0.1 s must count as a full second; needing an eleventh
    // would give 1.1.
    for (std::size_t i = 0; i < fires.size(); ++i) EXPECT_NEAR(fires[i], static_cast<double>(i + 1), 1e-9);
}

Routine SetsThenWaits(bool* stepped) {
    *stepped = true;
    co_await WaitNextFrame();
}

TEST(Routine, FirstStepRunsInsideStartRoutine) {
    World world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    bool stepped = false;
    const RoutineHandle handle = host.StartRoutine(SetsThenWaits(&stepped));
    EXPECT_TRUE(stepped);
    // Still running, because it is held at its wait.
    EXPECT_TRUE(world.Routines().IsRunning(handle));
}

Routine EndOfFrame(std::vector<std::string>* log) {
    co_await WaitEndOfFrame();
    log->push_back("end of frame");
    // Begun while end-of-frame waits are being resumed, it must hold until the next frame and not
    // be served in the same pass.
    co_await WaitEndOfFrame();
    log->push_back("end of next frame");
}

TEST(Routine, EndOfFrameWaitResumesAfterDraw) {
    World world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> log;
    world.AddSystem(FramePhase::Draw, [&](World&) { log.push_back("draw"); });
    world.AddSystem(FramePhase::Destruction, [&](World&) { log.push_back("destruction"); });
    host.StartRoutine(EndOfFrame(&log));
    world.RunFrame(0.1);
    world.RunFrame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"draw", "end of frame", "destruction", "draw", "end of next frame",
                                             "destruction"}));
}

Routine Child(std::vector<std::string>* log, int frames) {
    log->push_back("child begins");
    // With a count of 0 the loop never suspends, and the child finishes inside its first step.
    for (int i = 0; i < frames; ++i) co_await WaitNextFrame();
    log->push_back("child ends");
}

Routine Parent(std::vector<std::string>* log, int childFrames) {
    co_await Child(log, childFrames);
    log->push_back("parent goes on");
}

Routine Throws() {
    // Puts the throw into a frame, so it surfaces in the scheduler's own run and not inside
    // StartRoutine.
    co_await WaitNextFrame();
    throw std::runtime_error("routine failed on purpose");
}

TEST(Routine, AwaitingAnotherRoutineAndFailures) {
    enginetest::TestLog testLog;
    World world;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<std::string> log;
    host.StartRoutine(Parent(&log, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"child begins", "child ends", "parent goes on"}))
        << "a child that ends in its first step does not hold the parent";
    log.clear();
    host.StartRoutine(Parent(&log, 2));
    world.RunFrame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"child begins"}));
    // The second frame ends the child's second wait, and the parent goes on within that same
    // frame.
    world.RunFrame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"child begins", "child ends", "parent goes on"}));

    log.clear();
    host.StartRoutine(Parent(&log, 5));
    // Stopping the parent takes the awaited child along: ten frames later neither has logged
    // anything more.
    host.StopAllRoutines();
    RunFor(world, 1.0, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"child begins"}));

    host.StartRoutine(Throws());
    RunFor(world, 0.3, 0.1);
    EXPECT_EQ(testLog.Count(base::LogLevel::Exception), 1);
    EXPECT_TRUE(testLog.Contains("routine failed on purpose"));
    // A routine that throws is dropped, so the three frames log its failure once.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routine, RefusedOnAnInactiveOwner) {
    enginetest::TestLog testLog;
    World world;
    GameObject& object = GameObject::Create("object");
    Host& host = object.AddComponent<Host>();
    object.SetActive(false);
    bool stepped = false;
    EXPECT_FALSE(host.StartRoutine(SetsThenWaits(&stepped)));
    // The refusal comes before the body runs, so not even the first step has happened.
    EXPECT_FALSE(stepped);
    EXPECT_EQ(testLog.Count(base::LogLevel::Warning), 1);
}

}  // namespace
