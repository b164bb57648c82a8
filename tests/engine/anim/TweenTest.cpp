/*
 * Samples tweens and sequences at fixed times and compares values and callback order with results
 * worked out by hand. A tween is created through Tweens, runs without further calls under the
 * shared TweenManager, and moves when the world runs a frame; it reads and writes its value
 * through a getter and a setter. The manager is a single instance for the process, so the fixture
 * clears it on both sides of a test. Most tests advance an absolute clock with RunUntil, so later
 * sections of a test depend on the times reached by earlier ones.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/TestLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

// A world of its own with the tween manager hooked into it; frames of 1/8 s keep every sampled
// time exact in binary.
class TweenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.125;

    TweenTest() {
        world.MakeCurrent();
        // Removes tweens left by an earlier user of the shared manager before this world starts to
        // drive it.
        TweenManager::Instance().Clear();
        TweenManager::Instance().Attach(world);
    }
    // Runs before the members are destroyed, so the manager drops its tweens while the world still
    // exists.
    ~TweenTest() override { TweenManager::Instance().Clear(); }

    // Takes an absolute time, not a length: a time already reached runs nothing. Frames run
    // directly on the world do not advance this clock. The half-frame margin guards the frame
    // count against rounding.
    void RunUntil(double seconds) {
        while (now + kFrame / 2 < seconds) {
            world.RunFrame(kFrame);
            now += kFrame;
        }
    }

    // The closure refers to the caller's variable, so that variable must stay alive as long as the
    // tween is stepped. The same holds for Set.
    std::function<float()> Get(const float& value) {
        return [&value] { return value; };
    }
    std::function<void(const float&)> Set(float& value) {
        return [&value](const float& v) { value = v; };
    }

    enginetest::TestLog log;
    World world;
    double now = 0.0;
};

// The calls list is cumulative: it holds what has been called from the start of the test up to
// that time.
struct Sample {
    double time;
    float a, b, c;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, SequenceSampledAtFixedTimes) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    // Reaches 1 at the middle and stays there, so c arrives at 4 halfway through its tween.
    auto curve = std::make_shared<AnimationCurve>(AnimationCurve::Linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));

    auto sequence = Tweens::Sequence();
    // Setters return a plain reference, and shared_from_this turns it back into the pointer that
    // Append, Join and Insert take. The second tween on a must read its start when its turn comes:
    // it runs from 10, which a holds by then, not from the 0 it had at creation.
    sequence->Append(Tweens::ToFloat(Get(a), Set(a), 10.0f, 1.0f)->SetEase(Ease::Linear).shared_from_this())
        .Join(Tweens::ToFloat(Get(b), Set(b), 1.0f, 0.5f)->SetEase(Ease::OutBack, 0.8f).shared_from_this())
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("first"); })
        .Append(Tweens::ToFloat(Get(a), Set(a), 20.0f, 1.0f)->SetEase(Ease::Flash, 2.0f).shared_from_this())
        .Insert(0.25f, Tweens::ToFloat(Get(c), Set(c), 4.0f, 1.0f)->SetEase(curve).shared_from_this())
        .InsertCallback(2.0f, [&] { calls.push_back("second"); })
        .PrependInterval(0.5f);
    sequence->OnComplete([&] { calls.push_back("done"); });
    // The lead of 0.5, the first tween of 1, the gap of 0.5 and the last tween of 1 make 3. The
    // joined and inserted tweens lie inside that span and add nothing.
    EXPECT_FLOAT_EQ(sequence->Duration(), 3.0f);

    // After the half-second lead: a 0..10 linear over [0.5, 1.5]; b out-back (0.8) over [0.5, 1];
    // c by the curve over [0.75, 1.75]; "first" at 2; a 10..20 flashing twice over [2, 3]; "second" at 2.5.
    const std::vector<Sample> samples = {
        {0.25, 0.0f, 0.0f, 0.0f, {}},
        {0.75, 2.5f, 0.975f, 0.0f, {}},
        {1.0, 5.0f, 1.0f, 2.0f, {}},
        {1.25, 7.5f, 1.0f, 4.0f, {}},
        {1.5, 10.0f, 1.0f, 4.0f, {}},
        {2.0, 10.0f, 1.0f, 4.0f, {"first"}},
        {2.25, 17.5f, 1.0f, 4.0f, {"first"}},
        {2.5, 15.0f, 1.0f, 4.0f, {"first", "second"}},
        {2.75, 12.5f, 1.0f, 4.0f, {"first", "second"}},
        {3.0, 20.0f, 1.0f, 4.0f, {"first", "second", "done"}},
        {3.5, 20.0f, 1.0f, 4.0f, {"first", "second", "done"}},
    };
    for (const Sample& sample : samples) {
        RunUntil(sample.time);
        SCOPED_TRACE(testing::Message() << "at " << sample.time << " s");
        EXPECT_NEAR(a, sample.a, 1e-5);
        EXPECT_NEAR(b, sample.b, 1e-5);
        EXPECT_NEAR(c, sample.c, 1e-5);
        EXPECT_EQ(calls, sample.calls);
    }
    EXPECT_FALSE(sequence->IsActive());
    // Finished tweens leave the manager, the nested ones included.
    EXPECT_EQ(TweenManager::Instance().LiveCount(), 0u);
}

TEST_F(TweenTest, OneLongStepReachesEveryEndInOrder) {
    float a = 0, b = 0;
    std::vector<std::string> calls;
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::ToFloat(Get(a), Set(a), 10.0f, 1.0f)->OnComplete([&] { calls.push_back("a"); }).shared_from_this())
        .AppendCallback([&] { calls.push_back("call"); })
        .Append(Tweens::ToFloat(Get(a), Set(a), 30.0f, 1.0f)->SetEase(Ease::InBack).shared_from_this())
        .Insert(0.5f, Tweens::ToFloat(Get(b), Set(b), 2.0f, 0.25f)->OnComplete([&] { calls.push_back("b"); }).shared_from_this())
        .Prepend(Tweens::ToFloat(Get(b), Set(b), -1.0f, 0.5f)->OnComplete([&] { calls.push_back("first"); }).shared_from_this());
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    // One step of twice the total length must still run through the whole sequence. Here "a" comes
    // before "b" although b's tween ends sooner, at 1.25 against 1.5: the expected order follows
    // the start times. The prepended tween on b comes first, so b ends at 2 and not at -1.
    world.RunFrame(5.0);
    EXPECT_FLOAT_EQ(a, 30.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "a", "b", "call"}));
}

TEST_F(TweenTest, DurationsCountLoopsAndForeverIsInfinite) {
    float value = 0;
    auto forever = Tweens::ToFloat(Get(value), Set(value), 1.0f, 0.5f);
    forever->SetLoops(Tween::kForever, LoopType::Yoyo);
    EXPECT_TRUE(std::isinf(forever->Duration()));
    // With false the loops are left out and a single pass is measured.
    EXPECT_FLOAT_EQ(forever->Duration(false), 0.5f);

    auto three = Tweens::ToFloat(Get(value), Set(value), 1.0f, 0.5f);
    three->SetLoops(3).SetDelay(2.0f);
    // Three passes of 0.5 seconds; the delay of 2 is reported apart and not added.
    EXPECT_FLOAT_EQ(three->Duration(), 1.5f);
    EXPECT_FLOAT_EQ(three->Delay(), 2.0f);

    auto sequence = Tweens::Sequence();
    sequence->Append(forever);
    // One endless child makes the whole sequence endless.
    EXPECT_TRUE(std::isinf(sequence->Duration()));
}

TEST_F(TweenTest, LoopTypes) {
    float restart = 0, yoyo = 0, incremental = 0;
    // The returned pointers are dropped at once, and the tweens still run because the manager
    // keeps them.
    Tweens::ToFloat(Get(restart), Set(restart), 1.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Tweens::ToFloat(Get(yoyo), Set(yoyo), 1.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tweens::ToFloat(Get(incremental), Set(incremental), 1.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
    // A quarter into the second pass: restart begins again from 0, yoyo is on its way back from 1,
    // and incremental builds on the 1 it had reached.
    RunUntil(1.25);
    EXPECT_NEAR(restart, 0.25f, 1e-5);
    EXPECT_NEAR(yoyo, 0.75f, 1e-5);
    EXPECT_NEAR(incremental, 1.25f, 1e-5);
    RunUntil(2.5);
    EXPECT_FLOAT_EQ(restart, 1.0f);
    // With two passes yoyo finishes where it began, not at its target.
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    EXPECT_FLOAT_EQ(incremental, 2.0f);
}

TEST_F(TweenTest, LoopingSequenceRunsItsCallbacksEveryPass) {
    float value = 0;
    int calls = 0;
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::ToFloat(Get(value), Set(value), 4.0f, 1.0f)->SetEase(Ease::Linear).shared_from_this())
        .AppendCallback([&] { ++calls; });
    sequence->SetLoops(3);
    // Halfway through the second pass: the callback has closed the first pass and waits for the
    // end of this one.
    RunUntil(1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(value, 2.0f, 1e-5);  // the second pass starts again from 0
    RunUntil(4.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, KillByTargetWithCompletionLeavesEndValuesAndRunsRemainingCallbacks) {
    GameObject& piece = GameObject::Create("piece");
    GameObject& other = GameObject::Create("other");
    std::vector<std::string> calls;
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::LocalMove(piece.GetTransform(), glm::vec3(100, 50, 0), 1.0f))
        .AppendCallback([&] { calls.push_back("landed"); })
        .Append(Tweens::Scale(piece.GetTransform(), 2.0f, 1.0f))
        .AppendCallback([&] { calls.push_back("grown"); });
    sequence->SetTarget(piece).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
    auto untouched = Tweens::LocalMove(other.GetTransform(), glm::vec3(10, 0, 0), 1.0f);

    RunUntil(0.5);
    // Returns 1 because the sequence counts once, without its children. The tween on the other
    // object is not touched.
    EXPECT_EQ(TweenManager::Instance().KillByTarget(piece, true), 1);
    EXPECT_EQ(piece.GetTransform().LocalPosition(), glm::vec3(100, 50, 0));
    // The scale tween had not begun when the sequence was killed at 0.5, yet completing it still
    // brings the end value, along with the callbacks after it. OnComplete then comes before
    // OnKill.
    EXPECT_EQ(piece.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"landed", "grown", "complete", "kill"}));
    EXPECT_TRUE(untouched->IsActive());

    // Without completion the values stay where they are and only OnKill runs.
    auto spin = Tweens::LocalRotate(other.GetTransform(), 90.0f, 1.0f);
    bool completed = false, killed = false;
    spin->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    RunUntil(1.0);
    TweenManager::Instance().KillByTarget(other);
    const float angle = other.GetTransform().LocalRotation();
    // Runs another second so that a tween still alive would visibly change the angle.
    RunUntil(2.0);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalRotation(), angle);
    EXPECT_GT(angle, 0.0f);
    EXPECT_LT(angle, 90.0f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, KillAllExceptKeepsTheTweensThatOutliveALevel) {
    float value = 0;
    const std::vector<TweenId> survivors = {"prompt_fly_res", "screen_fade_tween", "audio_stop_fade_tween"};
    std::vector<TweenPtr> kept, doomed;
    for (const TweenId& id : survivors) kept.push_back(Tweens::ToFloat(Get(value), Set(value), 1.0f, 5.0f)->SetId(id).shared_from_this());
    doomed.push_back(Tweens::ToFloat(Get(value), Set(value), 1.0f, 5.0f)->SetId("board_hint").shared_from_this());
    doomed.push_back(Tweens::ToFloat(Get(value), Set(value), 1.0f, 5.0f)->SetId(7).shared_from_this());
    doomed.push_back(Tweens::Sequence());  // no id at all

    // Three are killed: one with another name, one with a number as its id and one with no id. An
    // id missing from the list therefore gives no protection.
    EXPECT_EQ(TweenManager::Instance().KillAllExcept(survivors), 3);
    for (const TweenPtr& tween : kept) EXPECT_TRUE(tween->IsActive());
    for (const TweenPtr& tween : doomed) EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(TweenManager::Instance().IsTweening(TweenId("screen_fade_tween")));
    // The tween with id 7 is already dead, so there is nothing left to count.
    EXPECT_EQ(TweenManager::Instance().Kill(TweenId(7)), 0);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
    float scaled = 0, real = 0;
    Tweens::ToFloat(Get(scaled), Set(scaled), 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::ToFloat(Get(real), Set(real), 1.0f, 1.0f)->SetEase(Ease::Linear).SetRealTime();
    RunUntil(0.25);
    world.GetTime().SetTimeScale(0.0f);
    // Half a second of real time with the scale at zero: the real-time tween gains 0.5, the scaled
    // one nothing.
    RunUntil(0.75);
    EXPECT_NEAR(scaled, 0.25f, 1e-5);
    EXPECT_NEAR(real, 0.75f, 1e-5);
    world.GetTime().SetTimeScale(0.5f);
    // Another 0.5 seconds at half speed adds 0.25 to the scaled tween's earlier 0.25.
    RunUntil(1.25);
    EXPECT_NEAR(scaled, 0.5f, 1e-5);
}

TEST_F(TweenTest, PausedTweenWaitsUntilPlayed) {
    float value = 0;
    auto tween = Tweens::ToFloat(Get(value), Set(value), 1.0f, 1.0f);
    tween->SetEase(Ease::Linear).Pause();
    RunUntil(1.0);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    // The second spent paused does not count, so the tween is 0.5 in and not finished.
    RunUntil(1.5);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    // Goes back to the beginning and keeps playing, so 0.25 seconds later the value is 0.25.
    tween->Restart();
    RunUntil(1.75);
    EXPECT_NEAR(value, 0.25f, 1e-5);
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesSilently) {
    GameObject& piece = GameObject::Create("piece");
    bool anyCallback = false;
    auto move = Tweens::Move(piece.GetTransform(), glm::vec2(300, 300), 1.0f);
    move->OnUpdate([&] { anyCallback = true; }).OnKill([&] { anyCallback = true; });
    auto sequence = Tweens::Sequence();
    sequence->AppendInterval(0.5f).Append(Tweens::Scale(piece.GetTransform(), 3.0f, 1.0f));
    sequence->SetTarget(piece).OnComplete([&] { anyCallback = true; }).OnKill([&] { anyCallback = true; });
    RunUntil(0.25);
    // OnUpdate has already set the flag during the live frames; from here on it shows just the
    // callbacks made after the object is destroyed.
    anyCallback = false;
    Destroy(piece);
    RunUntil(2.0);
    EXPECT_FALSE(anyCallback);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(sequence->IsActive());
    // The sequence ends as dead, not as finished, so code that waits for completion must not take
    // the loss of a target for success.
    EXPECT_FALSE(sequence->IsComplete());
    EXPECT_EQ(log.Count(base::LogLevel::Error) + log.Count(base::LogLevel::Exception), 0);
    EXPECT_EQ(TweenManager::Instance().LiveCount(), 0u);

    // A sequence without a target goes on; only its child on the lost object stops.
    GameObject& gone = GameObject::Create("gone");
    int calls = 0;
    auto outer = Tweens::Sequence();
    outer->Append(Tweens::Scale(gone.GetTransform(), 2.0f, 0.5f)).AppendCallback([&] { ++calls; });
    Destroy(gone);
    // The lost child keeps its 0.5 seconds in the sequence or gives them up; either way the
    // callback behind it must run once by now.
    RunUntil(3.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(outer->IsActive());
}

TEST_F(TweenTest, RotationTurnsFullyPastThreeSixty) {
    GameObject& view = GameObject::Create("view");
    view.GetTransform().SetLocalRotation(30.0f);
    Tweens::RotateBy(view.GetTransform(), -2520.0f, 1.0f)->SetEase(Ease::Linear);
    RunUntil(0.25);
    // A quarter of seven full turns is 630 degrees. Angles are stored as given and not folded into
    // 0 to 360, or the turns would be lost.
    EXPECT_NEAR(view.GetTransform().LocalRotation(), 30.0f - 630.0f, 1e-3);
    RunUntil(1.0);
    EXPECT_NEAR(view.GetTransform().LocalRotation(), 30.0f - 2520.0f, 1e-3);

    Tweens::LocalRotate(view.GetTransform(), 720.0f, 1.0f)->SetEase(Ease::Linear);
    RunUntil(1.5);
    // LocalRotate aims at the absolute angle 720 and covers the whole way from -2490, without
    // picking a shorter turn. Halfway that is -885.
    EXPECT_NEAR(view.GetTransform().LocalRotation(), (30.0f - 2520.0f + 720.0f) / 2.0f, 1e-2);
}

TEST_F(TweenTest, MovesAndPaths) {
    GameObject& board = GameObject::Create("board");
    // The offset gives the parent's local space and the world different origins, which the world
    // move below relies on.
    board.GetTransform().SetLocalPosition(glm::vec3(100, 0, 0));
    GameObject& piece = GameObject::Create("piece", &board);
    piece.GetTransform().SetLocalPosition(glm::vec3(0, 0, 5));

    // A 2D move keeps the depth the transform has at the call.
    Tweens::LocalMove(piece.GetTransform(), glm::vec2(40, 80), 1.0f)->SetEase(Ease::Linear);
    RunUntil(0.5);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().x, 20.0f, 1e-4);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().y, 40.0f, 1e-4);
    EXPECT_FLOAT_EQ(piece.GetTransform().LocalPosition().z, 5.0f);
    // Lets the move finish first: each section below starts from where the one before it ended,
    // and two tweens on one position would overwrite each other.
    RunUntil(1.0);

    // A world move ends at the world point whatever the parent's offset.
    Tweens::Move(piece.GetTransform(), glm::vec3(0, 0, 0), 0.5f);
    RunUntil(1.5);
    EXPECT_NEAR(piece.GetTransform().Position().x, 0.0f, 1e-4);
    // World x = 0 under a parent at 100 is local x = -100, which is also the start of the next
    // path.
    EXPECT_NEAR(piece.GetTransform().LocalPosition().x, -100.0f, 1e-4);

    // Quadratic Bezier from the start (-100, 0, 0) in local space, at u = 0.5:
    // 0.25 p0 + 0.5 control + 0.25 end.
    Tweens::QuadraticPath(piece.GetTransform(), glm::vec3(0, 200, 0), glm::vec3(100, 0, 0), 1.0f, Space::Local)
        ->SetEase(Ease::Linear);
    RunUntil(2.0);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().x, 0.0f, 1e-3);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().y, 100.0f, 1e-3);
    RunUntil(2.5);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().x, 100.0f, 1e-3);

    // Cubic: at u = 0.5 the point is (p0 + 3 c1 + 3 c2 + end) / 8.
    Tweens::CubicPath(piece.GetTransform(), glm::vec3(100, 80, 0), glm::vec3(-100, 80, 0), glm::vec3(-100, 0, 0), 1.0f,
                      Space::Local)
        ->SetEase(Ease::Linear);
    RunUntil(3.0);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().x, (100.0f + 300.0f - 300.0f - 100.0f) / 8.0f, 1e-3);
    // Both control points have y = 80 and the ends have 0, so y is (240 + 240) / 8 = 60.
    EXPECT_NEAR(piece.GetTransform().LocalPosition().y, 60.0f, 1e-3);
    RunUntil(3.5);

    // A point path runs at an even speed: legs of 100 and 300 units, so a quarter of the time ends the first.
    Tweens::Path(piece.GetTransform(), {glm::vec3(-100, 100, 0), glm::vec3(200, 100, 0)}, 1.0f, Space::Local)
        ->SetEase(Ease::Linear);
    RunUntil(3.75);
    // Split evenly by legs instead of by length, a quarter of the time would reach just the middle
    // of the first leg, at y = 50.
    EXPECT_NEAR(piece.GetTransform().LocalPosition().x, -100.0f, 1e-3);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().y, 100.0f, 1e-3);
    RunUntil(4.5);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().x, 200.0f, 1e-3);
}

TEST_F(TweenTest, IntegerColourAndVectorValues) {
    std::int64_t coins = 0;
    Color tint{1, 1, 1, 0};
    glm::vec2 offset(0);
    Tweens::ToInt([&] { return coins; }, [&](const std::int64_t& v) { coins = v; }, 1000, 1.0f)->SetEase(Ease::Linear);
    Tweens::ToColor([&] { return tint; }, [&](const Color& c) { tint = c; }, Color{0, 0.5f, 1, 1}, 1.0f)
        ->SetEase(Ease::Linear);
    Tweens::ToVec2([&] { return offset; }, [&](const glm::vec2& v) { offset = v; }, glm::vec2(8, -8), 1.0f)
        ->SetEase(Ease::Linear);
    // At 0.375 of a linear run red falls from 1 to 0.625, green covers 0.375 of its way from 1 to
    // 0.5 and gives 0.8125, and the integer is 375.
    RunUntil(0.375);
    EXPECT_EQ(coins, 375);
    EXPECT_NEAR(tint.r, 0.625f, 1e-5);
    EXPECT_NEAR(tint.g, 0.8125f, 1e-5);
    EXPECT_NEAR(tint.a, 0.375f, 1e-5);
    EXPECT_NEAR(offset.y, -3.0f, 1e-5);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    float value = 0;
    bool completed = false;
    Tweens::ToFloat(Get(value), Set(value), 1.0f, 0.5f)
        ->OnStart([] { throw std::runtime_error("broken start"); })
        .OnComplete([&] { completed = true; });
    RunUntil(1.0);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(log.Contains("broken start"));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesMeetTheirEnds) {
    float value = 0;
    Tweens::ToFloat(Get(value), Set(value), 1.0f, 1.0f);
    RunUntil(0.5);
    // Out-quad at the middle is 1 - 0.5 * 0.5 = 0.75; a linear default would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5);
    // Walks the enum by number, so it relies on the eases having consecutive values from 0 with
    // InOutFlash last. An ease placed after it would not be tested.
    for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
        const Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_EQ(Easing::FromName(Easing::Name(ease)), ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f, Easing::DefaultOvershoot(ease)), 0.0f, 1e-6);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f, Easing::DefaultOvershoot(ease)), 1.0f, 1e-6);
        // Just before the end the ease must already be close to 1; otherwise the value would jump
        // in the last frame even though the end itself is exact.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.9999f, Easing::DefaultOvershoot(ease)), 1.0f, 2e-3);
    }
}

}  // namespace
