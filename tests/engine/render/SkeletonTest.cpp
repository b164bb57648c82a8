/*
 * Tests skeletons at three levels: parsing a rig from JSON, posing its bones over time, and
 * drawing its slot sprites. The valid cases share one small rig whose bones lie in a row, so
 * expected positions can be worked out by hand. Pose tests call Step themselves, while one test
 * leaves the stepping to the world's frame. The drawing test also needs a sprite lookup installed,
 * since the rig refers to its pictures by name.
 */
#include <cmath>

#include "engine/gui/SpriteName.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonData.h"

namespace rendertest {
namespace {

// A body with an arm that swings 90 degrees over one second, a hop that lifts the body, and a
// grow that doubles the arm's length.
const char* const kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "position": [0, 0]},
    {"name": "arm", "parent": "body", "position": [100, 0]},
    {"name": "hand", "parent": "arm", "position": [200, 0]}
  ],
  "slots": [
    {"name": "body", "bone": "body", "sprite": "red"},
    {"name": "hand", "bone": "hand", "sprite": "blue", "color": [1, 1, 1, 1]}
  ],
  "animations": {
    "swing": {"bones": {"arm": {"rotation": [[0, 0], [1, 90]]}}},
    "hop": {"duration": 2, "bones": {"body": {"position": [[0, 0, 0], [0.5, 0, 40]]}}},
    "grow": {"bones": {"arm": {"scale": [[0, 1, 1], [1, 2, 1]]}}}
  }
})";

// Parses the rig afresh on each call. It uses EXPECT because GoogleTest's fatal assertions only
// work in functions returning void; after a failed parse the caller gets the null pointer.
std::shared_ptr<const engine::SkeletonData> Rig() {
    std::string error;
    auto data = engine::SkeletonData::Parse(kRig, error);
    EXPECT_TRUE(data) << error;
    return data;
}

::testing::AssertionResult NearPoint(glm::vec2 actual, glm::vec2 expected) {
    // The 0.01 tolerance on each axis absorbs rounding from the sines and cosines of turned bones.
    if (std::fabs(actual.x - expected.x) < 0.01f && std::fabs(actual.y - expected.y) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") != (" << expected.x << ", " << expected.y << ")";
}

// Each rig is paired with a fragment of the message it must produce, so the rest of the wording is
// free to change. In the second case the parent does exist but comes after its child: a bone's
// parent has to be listed first.
TEST(SkeletonData, RefusesMalformedRigsSayingWhy) {
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "not listed before it"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "listed twice"},
        {R"({"bones": [{"name": "a", "length": 3}]})", "unknown key \"length\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "no bone \"b\""},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {"rotation": [[0, 1]]}}}}})",
         "no bone \"b\""},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotation": [[1, 1], [0, 2]]}}}}})",
         "key times go back"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"position": [[0, 1]]}}}}})",
         "[time, x, y]"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"shear": [[0, 1]]}}}}})",
         "unknown key \"shear\""},
        {R"({"bones": [)", "parse"},
    };
    for (const auto& c : cases) {
        // A new string for each case keeps an earlier message from satisfying a later check.
        std::string error;
        EXPECT_FALSE(engine::SkeletonData::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " said: " << error;
    }
}

TEST(SkeletonData, DurationIsTheLastKeyUnlessGiven) {
    auto data = Rig();
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->FindAnimation("swing")->duration, 1.0f);
    // The last key of this one is at 0.5 s, so the 2 can only come from its explicit duration.
    EXPECT_FLOAT_EQ(data->FindAnimation("hop")->duration, 2.0f);
    // Names are matched with regard to case.
    EXPECT_EQ(data->FindAnimation("Swing"), nullptr);
}

// Gives each pose test a new world and a skeleton in its rest pose. The world is made current
// first because the object is created without naming one. The skeleton pointer is only a view of
// the component and is not deleted here.
class SkeletonPose : public ::testing::Test {
protected:
    void SetUp() override {
        world_.MakeCurrent();
        skeleton_ = &engine::GameObject::Create("lily").AddComponent<engine::SkeletonAnimation>();
        skeleton_->SetData(Rig());
    }
    engine::World world_;
    engine::SkeletonAnimation* skeleton_ = nullptr;
};

// Bones carry their children: a turned arm moves the hand around the shoulder.
TEST_F(SkeletonPose, RotationTurnsChildBonesAroundTheirParent) {
    // At rest the offsets simply add up along the chain: 0 + 100 + 200 = 300.
    EXPECT_TRUE(NearPoint(skeleton_->BonePosition("hand"), {300, 0}));
    ASSERT_TRUE(skeleton_->SetAnimation(0, "swing", false));
    skeleton_->Step(0.5f);
    // Half way between the keys the arm stands at 45 degrees. Its 200 units to the hand become
    // about 141.4 along each axis, measured from the shoulder at x = 100, so the hand is near
    // (241.4, 141.4).
    const float half = 200.0f * std::sqrt(0.5f);
    EXPECT_TRUE(NearPoint(skeleton_->BonePosition("hand"), {100 + half, half}));
    EXPECT_NEAR(skeleton_->BoneRotation("hand"), 45.0f, 1e-3f);
    skeleton_->Step(5.0f);  // a once-only animation holds its last pose
    EXPECT_TRUE(NearPoint(skeleton_->BonePosition("hand"), {100, 200}));
    EXPECT_TRUE(skeleton_->IsComplete());
}

TEST_F(SkeletonPose, PositionAddsAndScaleMultiplies) {
    ASSERT_TRUE(skeleton_->SetAnimation(0, "hop", true));
    // Half way to the key at 0.5 s the body is up 20 of its 40 units, and the hand rides along.
    skeleton_->Step(0.25f);
    EXPECT_TRUE(NearPoint(skeleton_->BonePosition("hand"), {300, 20}));
    // No Step follows before the next check, so SetAnimation itself has to pose the skeleton and
    // drop the lift left by the hop.
    ASSERT_TRUE(skeleton_->SetAnimation(0, "grow", true));
    EXPECT_TRUE(NearPoint(skeleton_->BonePosition("hand"), {300, 0}));  // a new animation starts at 0
    // The arm's scale is now 1.5, which stretches the hand's offset from 200 to 300. The arm's own
    // offset of 100 belongs to its parent's space and stays as it is.
    skeleton_->Step(0.5f);
    EXPECT_TRUE(NearPoint(skeleton_->BonePosition("hand"), {100 + 300, 0}));
}

TEST_F(SkeletonPose, LoopWrapsAndSpeedScalesTime) {
    ASSERT_TRUE(skeleton_->SetAnimation(0, "swing", true));
    skeleton_->SetSpeed(2.0f);
    skeleton_->Step(0.75f);  // 1.5 s of a 1 s loop
    EXPECT_NEAR(skeleton_->TrackTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(skeleton_->BoneRotation("arm"), 45.0f, 1e-3f);
    // A looping animation does not count as complete even after passing its end.
    EXPECT_FALSE(skeleton_->IsComplete());
}

// The game asks for an animation's duration and plays it only when the data has it.
TEST_F(SkeletonPose, MissingAnimationOrTrackChangesNothing) {
    ASSERT_TRUE(skeleton_->SetAnimation(0, "swing", true));
    skeleton_->Step(0.5f);
    EXPECT_FLOAT_EQ(skeleton_->AnimationDuration("drop"), 0.0f);
    EXPECT_FLOAT_EQ(skeleton_->AnimationDuration("hop"), 2.0f);
    EXPECT_FALSE(skeleton_->HasAnimation("drop"));
    // The two calls fail for different reasons: the first names an animation the rig lacks, the
    // second a known one on track 1. Neither may disturb the swing, which stays at 0.5 s.
    EXPECT_FALSE(skeleton_->SetAnimation(0, "drop", false));
    EXPECT_FALSE(skeleton_->SetAnimation(1, "hop", true));
    EXPECT_EQ(skeleton_->AnimationName(), "swing");
    EXPECT_NEAR(skeleton_->TrackTime(), 0.5f, 1e-5f);
    // A component that was never given data answers 0 as well.
    engine::SkeletonAnimation empty;
    EXPECT_FLOAT_EQ(empty.AnimationDuration("swing"), 0.0f);
}

// The skeleton steps with the world's animation phase, on scaled time.
TEST(SkeletonStepping, RunsInTheFrameWithTheRenderSystem) {
    engine::World world;
    world.MakeCurrent();
    engine::NullRenderDevice device;
    engine::RenderSystem render(device);
    render.Attach(world);
    auto& skeleton = engine::GameObject::Create("lily").AddComponent<engine::SkeletonAnimation>();
    skeleton.SetData(Rig());
    skeleton.SetAnimation(0, "swing", true);
    // Nothing here calls Step, so the track time can only move if the frames advance it.
    for (int i = 0; i < 10; ++i) world.RunFrame(0.02);
    EXPECT_GT(skeleton.TrackTime(), 0.0f);
}

class SkeletonDrawing : public RenderFixture {
protected:
    void SetUp() override {
        // The base goes first, as Solid creates textures and needs the device that it sets up.
        RenderFixture::SetUp();
        red_ = Solid({255, 0, 0, 255}, 100.0f);
        blue_ = Solid({0, 0, 255, 255}, 100.0f);
        engine::SpriteLookup::Install([this](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
            if (name == "red") return red_;
            if (name == "blue") return blue_;
            return nullptr;
        });
    }
    void TearDown() override {
        // The lookup captures this fixture, so it is removed before the fixture goes away.
        engine::SpriteLookup::Install(nullptr);
        RenderFixture::TearDown();
    }
    std::shared_ptr<engine::Sprite> red_, blue_;
};

TEST_F(SkeletonDrawing, PartsFollowTheirBonesAndFadeWithAlpha) {
    auto& object = engine::GameObject::Create("lily");
    object.GetTransform().SetPosition(glm::vec2(-200.0f, -100.0f));
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetData(Rig());
    DrawFrame();
    EXPECT_TRUE(Near(At(-200, -100), {255, 0, 0, 255}));  // body at the object's origin
    EXPECT_TRUE(Near(At(100, -100), {0, 0, 255, 255}));   // hand 300 to the right
    skeleton.SetAnimation(0, "swing", false);
    skeleton.Step(1.0f);
    DrawFrame();
    // The shoulder is at x = -200 + 100 = -100, and the hand now stands 200 above it, at y = -100
    // + 200 = 100. The squares are 100 wide, so the hand's old place is left black.
    EXPECT_TRUE(Near(At(-100, 100), {0, 0, 255, 255}));  // hand swung up above the shoulder
    EXPECT_TRUE(Near(At(100, -100), {0, 0, 0, 255}));
    skeleton.SetAlpha(0.0f);
    DrawFrame();
    EXPECT_TRUE(Near(At(-200, -100), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace rendertest
