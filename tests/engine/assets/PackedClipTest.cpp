// Clips and animators as the packer writes them, played by the engine: the eases designers write
// in YAML must come out of the engine's curves, and templates name clips by asset.
#include "engine/TestLog.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/PackedFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

using namespace engine;

namespace {

// Takes the tint a clip gives a renderer.
class Tinted : public Component, public Animatable {
public:
    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(const Color& c) override { color = c; }
    // Required by the interface; the clips sampled here are checked for scale and tint, so sprite
    // names are dropped.
    void SetAnimatedSprite(std::string_view) override {}
    Color color;
};

// Connects the animation code to the "fx" bundle by installing two lookups, one for clips and one
// for animators. They are installed globally and capture this fixture, so they must be removed
// before it is destroyed.
class PackedClip : public ::testing::Test {
protected:
    void SetUp() override {
        AssetLibrary::SetDataFolder(enginetest::PackedFixture());
        fx = AssetLibrary::OpenBundle("fx");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use fx
        // without checking it again.
        ASSERT_TRUE(fx);
        AnimationAssets::Install(
            [this](std::string_view name) -> std::shared_ptr<const AnimationClip> {
                // For "fx:piece_pop" the colon is at 2, so "fx" is compared and "piece_pop" is
                // loaded. A bare "piece_pop" is compared whole and finds nothing, so names must
                // carry their bundle by the time they get here.
                const std::size_t colon = name.find(':');
                auto data = name.substr(0, colon) == "fx" ? fx->LoadClip(name.substr(colon + 1)) : nullptr;
                return data ? data->clip : nullptr;
            },
            [this](std::string_view name) -> std::shared_ptr<const nlohmann::ordered_json> {
                const std::size_t colon = name.find(':');
                // Same split as for clips, but the result is the JSON tree, which the Animator
                // builds its states from. Null tells the caller that nothing was found.
                auto data = name.substr(0, colon) == "fx" ? fx->LoadAnimator(name.substr(colon + 1)) : nullptr;
                return data ? data->tree : nullptr;
            });
    }
    void TearDown() override {
        // Cleared while the fixture still exists; left in place, the lookups would reach through a
        // dangling pointer in a later test.
        AnimationAssets::Install(nullptr, nullptr);
        AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR);
    }
    std::shared_ptr<AssetBundle> fx;
};

// Starts fast and slows to a stop: halfway through the time, u = 0.5 gives 0.75.
double Quad(double u) { return 1.0 - (1.0 - u) * (1.0 - u); }  // "out"
// Ends at 1 but passes it on the way: u = 0.625 gives about 1.097, and u = 1 makes w zero and the
// result exactly 1.
double BackOut(double u) {
    const double s = 1.70158, w = u - 1.0;
    return 1.0 + (s + 1.0) * w * w * w + s * w * w;
}

TEST_F(PackedClip, PackedEasesSampleAsWritten) {
    enginetest::TestLog log;
    auto data = fx->LoadClip("piece_pop");
    ASSERT_TRUE(data && data->clip);
    const AnimationClip& pop = *data->clip;
    EXPECT_EQ(pop.Name(), "piece_pop");
    EXPECT_EQ(pop.Wrap(), ClipWrap::Once);
    EXPECT_FLOAT_EQ(pop.Length(), 0.3f);
    ASSERT_EQ(pop.Events().size(), 1u);
    EXPECT_EQ(pop.Events()[0].function, "OnPopped");
    EXPECT_FLOAT_EQ(pop.Events()[0].time, 0.3f);

    World world;
    GameObject& root = GameObject::Create("piece");
    GameObject& glow = GameObject::Create("glow", &root);
    Tinted& tint = glow.AddComponent<Tinted>();
    std::vector<GameObject*> bound;
    // Sample takes its targets in the order of Paths(), so this list must line up with it entry
    // for entry. An empty path stands for the root itself.
    for (const std::string& path : pop.Paths()) bound.push_back(path.empty() ? &root : root.Find(path));

    // scale: 1 -> 1.2 springing (back_out) over 0.12 s, then to 0 easing out; alpha straight 0 -> 1 -> 0.
    struct Case { double time, scale, alpha; };
    // Expected values come from the formulas above. At 0.03 the scale is a quarter through its
    // 0.12 s rise; at 0.21 it is halfway through the 0.18 s fall, so 1.2 - 1.2 * 0.75 = 0.3. Alpha
    // has its own keys, peaking at 0.1 s, so at 0.21 it is 1 - 0.11 / 0.2 = 0.45.
    const Case cases[] = {
        {0.0, 1.0, 0.0},
        {0.03, 1.0 + 0.2 * BackOut(0.25), 0.3},
        {0.075, 1.0 + 0.2 * BackOut(0.625), 0.75},
        {0.12, 1.2, 1.0 - 0.02 / 0.2},
        {0.21, 1.2 - 1.2 * Quad(0.5), 1.0 - 0.11 / 0.2},
        {0.3, 0.0, 0.0},
    };
    float highest = 0.0f;
    for (const Case& c : cases) {
        pop.Sample(bound, static_cast<float>(c.time));
        EXPECT_NEAR(root.GetTransform().LocalScale().x, c.scale, 2e-3) << "t=" << c.time;
        EXPECT_NEAR(root.GetTransform().LocalScale().y, c.scale, 2e-3) << "t=" << c.time;
        EXPECT_NEAR(tint.color.a, c.alpha, 2e-3) << "t=" << c.time;
        highest = std::max(highest, root.GetTransform().LocalScale().x);
    }
    // The sample at 0.075 s reaches about 1.219. A curve that lost its overshoot in packing could
    // still match at the keys but would never get above 1.2.
    EXPECT_GT(highest, 1.2f) << "back_out swings past its key";
}

TEST_F(PackedClip, PackedAnimatorSwitchesOnItsParameters) {
    enginetest::TestLog log;
    World world;
    GameObject& piece = GameObject::Create("piece");
    Animator& animator = piece.AddComponent<Animator>();
    auto data = fx->LoadAnimator("piece");
    ASSERT_TRUE(data);
    std::string error;
    ASSERT_TRUE(animator.LoadTree(*data->tree, "fx:piece", &error)) << error;
    // A frame is run before the state is read, here to enter the default state and below to let
    // each parameter change take effect.
    world.RunFrame(0.02);
    EXPECT_EQ(animator.CurrentState(), "idle");
    animator.SetBool("popping", true);
    world.RunFrame(0.02);
    EXPECT_EQ(animator.CurrentState(), "pop");
    // Clearing the flag must lead back as well, so the packed tree needs a transition in both
    // directions.
    animator.SetBool("popping", false);
    world.RunFrame(0.02);
    EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST_F(PackedClip, TemplatesNameClipsAndAnimatorsByAsset) {
    enginetest::TestLog log;
    World world;
    // A bare name is an asset of the template's own bundle; "bundle:name" is any bundle's.
    auto tree = nlohmann::ordered_json::parse(R"({"name": "piece", "components": [
        {"type": "ClipAnimation", "fields": {"clips": ["piece_pop", "fx:piece_idle"]}},
        {"type": "Animator", "fields": {"controller": "piece"}}]})");
    // The last argument names the template's bundle, which is what turns the bare "piece_pop" into
    // a name the installed lookup accepts.
    auto made = Template::FromJson(tree, "piece", "fx");
    GameObject& piece = Instantiate(*made);
    auto& clips = *piece.GetComponent<ClipAnimation>();
    EXPECT_EQ(clips.ClipCount(), 2u);
    // The first clip listed is the default, and it is known by its plain name, without the bundle
    // in front.
    EXPECT_EQ(clips.DefaultClip(), "piece_pop");
    EXPECT_EQ(clips.GetClip("piece_pop"), fx->LoadClip("piece_pop")->clip) << "clips are shared, not copied";
    EXPECT_FLOAT_EQ(clips.Length("piece_idle"), 2.0f);
    world.RunFrame(0.02);
    EXPECT_EQ(piece.GetComponent<Animator>()->CurrentState(), "idle");

    // A copy finds the same clips through the qualified names it was given.
    GameObject& copy = Instantiate(piece);
    EXPECT_EQ(copy.GetComponent<ClipAnimation>()->GetClip("piece_idle"), clips.GetClip("piece_idle"));

    // A name that finds nothing is reported with the template.
    auto broken = Template::FromJson(nlohmann::ordered_json::parse(
        R"({"name": "b", "components": [{"type": "ClipAnimation", "fields": {"clips": ["fx:nope"]}}]})"), "b", "fx");
    // A missing clip does not stop the object from being made, so the log is where the mistake
    // shows, with the name as the template wrote it.
    Instantiate(*broken);
    EXPECT_TRUE(log.Contains("no clip \"fx:nope\""));
}

}  // namespace
