/*
 * Plays keyframe clips on a small object tree, root, child and grand, and checks what they write
 * to transforms, active flags, colors, sprites and event methods. Clips are loaded from JSON text,
 * handed to a ClipAnimation on the root or an Animator on the child, and advanced by running world
 * frames of a fixed length. Curve paths are relative to the object that holds the player. Expected
 * values are worked out from the keys, so a change to the frame length or to kPulse shifts many of
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestLog.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// Stands in for a renderer and for a component whose methods clip events call.
class ClipReceiver : public Component, public Animatable {
public:
    // Clip events name their target method as text, so the strings given here must match the
    // "function" values in the clip JSON.
    static void Describe(ClassBuilder<ClipReceiver>& c) {
        c.Method("OnHit", &ClipReceiver::OnHit);
        c.Method("OnSay", &ClipReceiver::OnSay);
    }
    void OnHit(int value) { hits.push_back(value); }
    void OnSay(std::string text) { says.push_back(std::move(text)); }

    Color AnimatedColor() const override { return color; }
    // The alpha curve ends up here; the tests read the result as color.a.
    void SetAnimatedColor(const Color& c) override { color = c; }
    void SetAnimatedSprite(std::string_view name) override { sprite = name; }

    std::vector<int> hits;
    std::vector<std::string> says;
    Color color;
    std::string sprite;
};

// Keys are [time, value], joined by straight lines. The scale.y keys carry two more zeros that
// flatten the curve at both ends, so at 0.25 it gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. The
// active and sprite keys hold their value until the next key.
const char* const kPulse = R"({
  "name": "pulse", "wrap": "loop", "length": 1.0,
  "curves": [
    {"path": "child", "property": "position.x", "keys": [[0, 0], [1, 10]]},
    {"path": "child", "property": "scale.y", "keys": [[0, 0, 0, 0], [1, 1, 0, 0]]},
    {"path": "child", "property": "active", "keys": [[0, 1], [0.5, 0], [0.75, 1]]},
    {"path": "", "property": "alpha", "keys": [[0, 1], [1, 0]]},
    {"path": "child/grand", "property": "rotation", "keys": [[0, 0], [1, -720]]}
  ],
  "sprites": [{"path": "", "keys": [[0, "star_a"], [0.5, "star_b"]]}],
  "events": [{"time": 0.25, "function": "OnHit", "int": 3}, {"time": 0.75, "function": "OnSay", "string": "hi"}]
})";

std::shared_ptr<AnimationClip> Load(std::string_view text) {
    std::string error;
    auto clip = AnimationClip::FromJsonText(text, "test.clip", &error);
    // A failed load is reported here but still returns the null pointer to the caller.
    EXPECT_TRUE(clip) << error;
    return clip;
}

// References are bound in declaration order, so root must stay above child and child above grand,
// since each is created under the one before. The log is declared first and therefore outlives the
// world.
class ClipTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.125;

    ClipTest()
        : root(GameObject::Create("root")),
          child(GameObject::Create("child", &root)),
          grand(GameObject::Create("grand", &child)),
          receiver(root.AddComponent<ClipReceiver>()),
          clips(root.AddComponent<ClipAnimation>()) {}

    void Run(double seconds) {
        // The half-frame margin keeps rounding from adding or dropping a frame: 0.25 seconds gives
        // two frames, at t = 0 and 0.125. A length of zero runs none.
        for (double t = 0; t + kFrame / 2 < seconds; t += kFrame) world.RunFrame(kFrame);
    }

    enginetest::TestLog log;
    World world;
    GameObject& root;
    GameObject& child;
    GameObject& grand;
    ClipReceiver& receiver;
    ClipAnimation& clips;
};

// The time counts from the start of the test, and hits and says list the calls made up to then,
// not just those since the previous row.
struct ClipSample {
    double time;
    float x, scaleY, alpha, rotation;
    bool childActive;
    const char* sprite;
    std::vector<int> hits;
    std::vector<std::string> says;
};

TEST_F(ClipTest, SampledValuesAndEventsOncePerPass) {
    clips.AddClip(Load(kPulse));
    ASSERT_TRUE(clips.Play("PULSE"));  // names ignore letter case
    // At 0.625 the child is inactive, between its keys at 0.5 and 0.75, and rotation is 0.625 *
    // -720 = -450. At 1.25 the clip is 0.25 into its second pass, so values repeat and OnHit has
    // fired twice. At 2.0 the third pass is just starting and its events are still ahead.
    const std::vector<ClipSample> samples = {
        {0.25, 2.5f, 0.15625f, 0.75f, -180.0f, true, "star_a", {3}, {}},
        {0.625, 6.25f, 0.68359375f, 0.375f, -450.0f, false, "star_b", {3}, {}},
        {0.75, 7.5f, 0.84375f, 0.25f, -540.0f, true, "star_b", {3}, {"hi"}},
        {1.25, 2.5f, 0.15625f, 0.75f, -180.0f, true, "star_a", {3, 3}, {"hi"}},
        {2.0, 0.0f, 0.0f, 1.0f, 0.0f, true, "star_a", {3, 3}, {"hi", "hi"}},
    };
    double now = 0;
    for (const ClipSample& sample : samples) {
        // Run takes a length of time, so the row's absolute time is reduced by what has already
        // been played.
        Run(sample.time - now);
        now = sample.time;
        SCOPED_TRACE(testing::Message() << "at " << sample.time << " s");
        EXPECT_NEAR(child.GetTransform().LocalPosition().x, sample.x, 1e-4);
        EXPECT_NEAR(child.GetTransform().LocalScale().y, sample.scaleY, 1e-5);
        EXPECT_NEAR(receiver.color.a, sample.alpha, 1e-5);
        EXPECT_NEAR(grand.GetTransform().LocalRotation(), sample.rotation, 1e-3);
        EXPECT_EQ(child.ActiveSelf(), sample.childActive);
        EXPECT_EQ(receiver.sprite, sample.sprite);
        EXPECT_EQ(receiver.hits, sample.hits);
        EXPECT_EQ(receiver.says, sample.says);
    }
    EXPECT_TRUE(clips.IsPlaying("pulse"));
    EXPECT_FLOAT_EQ(clips.Length("pulse"), 1.0f);
}

TEST_F(ClipTest, PingPongRunsBackAndFiresEachEventOncePerPass) {
    auto clip = Load(kPulse);
    clip->SetWrap(ClipWrap::PingPong);
    clips.AddClip(clip);
    clips.Play("pulse");
    // Time 1.25 is 0.25 into the way back, which is clip time 0.75 and x = 7.5. The event at 0.75
    // has then fired once forward and once backward.
    Run(1.25);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 7.5f, 1e-4);
    EXPECT_EQ(receiver.says, std::vector<std::string>({"hi", "hi"}));
    // The way back also passes 0.25, giving the second OnHit, and ends at the first key.
    Run(0.75);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 0.0f, 1e-4);
    EXPECT_EQ(receiver.hits, std::vector<int>({3, 3}));
    EXPECT_EQ(receiver.says, std::vector<std::string>({"hi", "hi"}));
}

TEST_F(ClipTest, OnceStopsAtItsLengthAndPlayStopsTheOthers) {
    clips.AddClip(Load(
        R"({"name": "open", "curves": [{"path": "child", "property": "scale.x", "keys": [[0, 0], [0.5, 1.2], [0.75, 1]]}]})"));
    clips.AddClip(Load(
        R"({"name": "close", "wrap": "clamp_forever", "curves": [{"path": "child", "property": "scale.x", "keys": [[0, 1], [0.25, 0]]}]})"));
    EXPECT_FLOAT_EQ(clips.Length("open"), 0.75f);  // no length given: the last key's time
    EXPECT_EQ(clips.Length("missing"), 0.0f);
    EXPECT_FALSE(clips.Play("missing"));

    clips.Play("open");
    Run(0.625);
    EXPECT_TRUE(clips.IsPlaying("open"));
    // Halfway between the keys at 0.5 and 0.75, so the value is midway between 1.2 and 1.
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 1.1f, 1e-5);
    // Steps past the end at 0.75 to 0.875. The clip must still write its last key before it stops,
    // or the scale would stay near 1.1.
    Run(0.25);
    EXPECT_FALSE(clips.IsPlaying());
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 1.0f);

    clips.Play("close");
    clips.Play("open");
    EXPECT_FALSE(clips.IsPlaying("close"));
    clips.Play("close");
    // Runs well beyond the 0.25 second clip, to show that its end does not stop it.
    Run(1.0);
    EXPECT_TRUE(clips.IsPlaying("close"));  // clamp-forever holds its last frame and keeps playing
    EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, 0.0f);
}

// A bar anchored to the bottom of a full-screen panel, as the HUD places its booster bar: the clip
// writes its offset from the anchors, so it drops below the screen and rises back to its place,
// and a new screen size keeps the place the clip gave.
TEST_F(ClipTest, PositionOnAUiElementMovesItFromItsAnchors) {
    auto& panel = RectTransform::Of(root);
    panel.SetSize({1080.0f, 1920.0f});
    auto& bar = RectTransform::Of(child);
    bar.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    bar.SetPivot({0.5f, 0.0f});
    bar.SetSizeDelta({1000.0f, 236.0f});
    bar.SetAnchoredPosition({0.0f, 14.0f});
    clips.AddClip(Load(
        R"({"name": "drop", "curves": [{"path": "child", "property": "position.y", "keys": [[0, 14], [0.5, -250]]}]})"));
    clips.Play("drop");
    Run(0.5);
    EXPECT_EQ(bar.AnchoredPosition(), glm::vec2(0.0f, -250.0f));
    // The panel's origin is at its middle, so its bottom edge lies 1920 / 2 = 960 below it; the
    // clip's -250 is added to that. With the new height of 2340 the edge moves to -1170 while the
    // offset stays.
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, -960.0f - 250.0f);  // below the panel's bottom
    panel.SetSize({1080.0f, 2340.0f});
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, -1170.0f - 250.0f);
    // A plain object keeps its local position as before.
    clips.AddClip(Load(
        R"({"name": "nudge", "curves": [{"path": "child/grand", "property": "position.y", "keys": [[0, 0], [0.5, 30]]}]})"));
    clips.Play("nudge");
    Run(0.5);
    EXPECT_FLOAT_EQ(grand.GetTransform().LocalPosition().y, 30.0f);
}

TEST_F(ClipTest, DisabledComponentFreezesAndTimeScaleApplies) {
    clips.AddClip(Load(kPulse));
    clips.Play("pulse");
    Run(0.25);
    clips.SetEnabled(false);
    // These 0.5 seconds must leave no trace: after re-enabling, the clip goes on from 0.25 and
    // does not catch up.
    Run(0.5);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 2.5f, 1e-4);
    clips.SetEnabled(true);
    world.GetTime().SetTimeScale(0.5f);
    // At half speed 0.5 seconds count as 0.25, which takes the clip from 0.25 to 0.5 and x to 5.
    Run(0.5);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 5.0f, 1e-4);
}

TEST_F(ClipTest, ComponentLoadsFromJsonAndReportsBadFiles) {
    std::string error;
    // The pulse clip is spliced in as an array element, so the component reads the same clip
    // format inline as a separate file has.
    ASSERT_TRUE(clips.LoadJson(
        std::string(R"({"default": "pulse", "playAutomatically": true, "clips": [)") + kPulse + "]}",
        "views/star.json", &error))
        << error;
    EXPECT_EQ(clips.ClipCount(), 1u);
    Run(0.25);  // started by itself in the first frame's starts
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 2.5f, 1e-4);

    // Pairs a faulty clip with a word its message must contain. The message must also name the
    // source passed in, so that a bad asset can be found from the log.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {R"({"curves": [{"path": "a", "property": "position.w", "keys": [[0, 0]]}]})", "position.w"},
        {R"({"wrap": "sometimes"})", "wrap"},
        {R"({"curves": [{"property": "rotation", "keys": [[1, 0], [0, 1]]}]})", "decrease"},
        {R"({"events": [{"time": 0.1}]})", "function"},
        {R"({"colour": 1})", "colour"},
        {R"([1, 2)", "JSON"},
    };
    for (const auto& [text, word] : bad) {
        // Cleared so that a message left from the previous case cannot satisfy the checks.
        error.clear();
        EXPECT_FALSE(AnimationClip::FromJsonText(text, "dialogs/popup.clip", &error));
        EXPECT_NE(error.find("dialogs/popup.clip"), std::string::npos) << error;
        EXPECT_NE(error.find(word), std::string::npos) << error;
    }
}

TEST_F(ClipTest, EventWithoutReceiverIsReported) {
    clips.AddClip(
        Load(R"({"name": "ping", "length": 1, "events": [{"time": 0.5, "function": "OnNothing"}]})"));
    clips.Play("ping");
    Run(1.0);
    // An event nobody handles must leave the function's name in the log and not pass unnoticed.
    EXPECT_TRUE(log.Contains("OnNothing"));
}

TEST_F(ClipTest, AnimatorBoolsSwitchStatesAndDisablingFreezes) {
    // The animator sits on child, so its curves address "grand" directly and not "child/grand".
    Animator& animator = child.AddComponent<Animator>();
    std::string error;
    ASSERT_TRUE(animator.LoadJson(R"({
      "clips": [
        {"name": "idle", "wrap": "loop", "length": 1, "curves": [{"path": "grand", "property": "position.y", "keys": [[0, 0], [1, 0]]}]},
        {"name": "open", "curves": [{"path": "grand", "property": "position.y", "keys": [[0, 0], [1, 100]]}]}
      ],
      "states": [{"name": "idle", "clip": "idle"}, {"name": "opened", "clip": "open"}],
      "default": "idle",
      "parameters": {"open": false},
      "transitions": [{"from": "idle", "to": "opened", "when": {"open": true}},
                      {"from": "*", "to": "idle", "when": {"open": false}}]
    })",
                                  "animators/door.json", &error))
        << error;
    // Loaded after the component was enabled: its first step enters the default state.
    EXPECT_EQ(animator.CurrentState(), "");
    Run(0.5);
    EXPECT_EQ(animator.CurrentState(), "idle");

    animator.SetBool("open", true);
    // The state switch and the first step of the new clip share a frame. If the switch cost a
    // frame of its own, y would be 37.5 here and not 50.
    Run(0.5);
    EXPECT_EQ(animator.CurrentState(), "opened");
    EXPECT_NEAR(grand.GetTransform().LocalPosition().y, 50.0f, 1e-3);

    animator.SetEnabled(false);
    Run(0.5);
    EXPECT_NEAR(grand.GetTransform().LocalPosition().y, 50.0f, 1e-3);
    animator.SetEnabled(true);
    // Adds 0.25 to the 0.5 played before disabling, giving 75; the disabled time is not made up.
    Run(0.25);
    EXPECT_NEAR(grand.GetTransform().LocalPosition().y, 75.0f, 1e-3);

    // The "*" transition starts from whichever state is current, and a single frame is enough to
    // switch and to write the idle clip's 0.
    animator.SetBool("open", false);
    Run(0.125);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_NEAR(grand.GetTransform().LocalPosition().y, 0.0f, 1e-3);

    EXPECT_FALSE(
        animator.LoadJson(R"({"states": [{"name": "a", "clip": "nowhere"}]})", "animators/bad.json", &error));
    EXPECT_NE(error.find("animators/bad.json"), std::string::npos);
    // A rejected file leaves the running state in place.
    EXPECT_EQ(animator.CurrentState(), "idle");
}

}  // namespace

POMVALE_COMPONENT(ClipReceiver, "AnimTest.ClipReceiver", engine::Component)
