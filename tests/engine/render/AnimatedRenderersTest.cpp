// Particle fields from templates, particle trails, and clips driving every kind of renderer.
#include <cmath>

#include "engine/TestLog.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/Template.h"

namespace rendertest {
namespace {

// Installs a sprite lookup that knows a few named solid sprites.
class NamedSprites : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        sprites_ = {{"red", Solid({255, 0, 0, 255}, 40.0f)}, {"green", Solid({0, 255, 0, 255}, 40.0f)}};
        engine::SpriteLookup::Install([this](std::string_view name) -> std::shared_ptr<const engine::Sprite> {
            for (const auto& [known, sprite] : sprites_) {
                if (known == name) return sprite;
            }
            return nullptr;
        });
    }
    void TearDown() override {
        engine::SpriteLookup::Install(nullptr);
        RenderFixture::TearDown();
    }
    std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> sprites_;
};

using ParticleTemplate = NamedSprites;

TEST_F(ParticleTemplate, ShapeSpaceBlendSpriteAndTrailComeFromFields) {
    auto source =
        engine::Template::Parse(R"({"name": "fx", "components": [{"type": "ParticleSystem", "fields": {
        "shape": "Cone", "cone_angle": 15, "radius": 8, "space": "World", "blend": "Additive", "sprite": "green",
        "trail": {"time": 0.25, "width": 0.3, "color": [1, 0.5, 0, 1]}, "play_on_awake": false}}]})",
                                "fx/sparks");
    ASSERT_TRUE(source);
    auto& system = *engine::Instantiate(*source).GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(system.shape, engine::ParticleSystem::Shape::Cone);
    EXPECT_FLOAT_EQ(system.coneAngle, 15.0f);
    EXPECT_EQ(system.space, engine::ParticleSystem::Space::World);
    EXPECT_EQ(system.blend, engine::BlendMode::Additive);
    EXPECT_EQ(system.spriteName.name, "green");
    EXPECT_FLOAT_EQ(system.trail.time, 0.25f);
    EXPECT_FLOAT_EQ(system.trail.width, 0.3f);
    EXPECT_FLOAT_EQ(system.trail.color.g, 0.5f);
    EXPECT_FALSE(system.IsPlaying());
    // The named sprite is what the particles draw.
    system.Emit(1);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {0, 255, 0, 255}));
}

TEST_F(ParticleTemplate, UnknownNamesAndTrailKeysAreReported) {
    enginetest::TestLog log;
    auto source =
        engine::Template::Parse(R"({"name": "fx", "components": [{"type": "ParticleSystem", "fields": {
        "shape": "Star", "blend": "additive", "trail": {"time": 1, "length": 2}}}]})",
                                "fx/bad");
    ASSERT_TRUE(source);
    auto& system = *engine::Instantiate(*source).GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(log.Contains("unknown name \"Star\""));
    EXPECT_TRUE(log.Contains("unknown name \"additive\""));
    EXPECT_TRUE(log.Contains("\"length\" is not one of them"));
    EXPECT_EQ(system.shape, engine::ParticleSystem::Shape::Point);  // left as it was
    EXPECT_FLOAT_EQ(system.trail.time, 0.0f);
}

class ParticleTrails : public NamedSprites {
protected:
    // One particle flying right at 500 units a second from the origin, drawn after `frames`.
    engine::ParticleSystem& Flyer(float trailTime) {
        auto& system = engine::GameObject::Create("flyer").AddComponent<engine::ParticleSystem>();
        system.sprite = sprites_[0].second;
        system.rate = 0.0f;
        system.bursts = {{0.0f, 1}};
        system.shape = engine::ParticleSystem::Shape::Cone;
        system.coneAngle = 0.0f;
        system.speed = {500.0f, 500.0f};
        system.size = {40.0f, 40.0f};
        system.lifetime = {5.0f, 5.0f};
        system.trail = {trailTime, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}};
        return system;
    }
};

// A particle rising at 500 units a second leaves a ribbon below it that ends after the trail's
// time; without a trail nothing is left behind.
TEST_F(ParticleTrails, RibbonFollowsForItsTimeAndNoLonger) {
    auto& system = Flyer(0.2f);
    for (int i = 0; i < 30; ++i) DrawFrame();  // 0.5 s: the particle is about 250 up
    ASSERT_EQ(system.ParticleCount(), 1u);
    EXPECT_TRUE(Near(At(0, 250), {255, 0, 0, 255}));  // the particle
    EXPECT_GT(At(0, 200)[0], 100);                  // 0.1 s behind it (past its edge): the trail, half faded
    EXPECT_TRUE(Near(At(0, 100), {0, 0, 0, 255}));  // 0.3 s behind: past the trail's end
    system.trail.time = 0.0f;
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 200), {0, 0, 0, 255}));
}

// Across its width the ribbon runs along the sprite's middle row, one end of the row on each edge,
// so a striped sprite does not paint bars across it; and an object drawn at half size draws its
// ribbon half as wide, as it does the particle.
TEST_F(ParticleTrails, RibbonCrossesTheSpriteRowAndScalesWithItsObject) {
    auto& system = Flyer(0.2f);
    system.Owner().GetTransform().SetLocalScale(glm::vec3(0.5f, 0.5f, 1.0f));
    for (int i = 0; i < 10; ++i) system.Step(1.0f / 60.0f);
    engine::DrawList list;
    system.Collect(list, 1);
    const auto& v = list.Vertices();
    ASSERT_GE(v.size(), 8u);  // at least one quad of ribbon before the particle
    // The first quad starts at the particle: corners 0 and 3 lie across the ribbon's head.
    const glm::vec2 across = v[3].position - v[0].position;
    EXPECT_NEAR(std::sqrt(across.x * across.x + across.y * across.y), 40.0f * 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(v[0].uv.x, v[1].uv.x);  // one edge
    EXPECT_FLOAT_EQ(v[2].uv.x, v[3].uv.x);  // the other
    EXPECT_NE(v[0].uv.x, v[3].uv.x);
}

// A trail keeps a fixed number of points however long it is asked to last.
TEST_F(ParticleTrails, LongTrailIsBoundedByItsRing) {
    auto& system = Flyer(100.0f);
    for (int i = 0; i < 120; ++i) system.Step(1.0f / 60.0f);
    engine::DrawList list;
    system.Collect(list, 1);
    // Quads of the trail (sub 0) plus the particle itself.
    EXPECT_LE(list.Vertices().size(),
              static_cast<std::size_t>(4 * (engine::ParticleSystem::kTrailPoints + 1)));
}

const char* const kFadeAndSwap = R"({
  "name": "fade", "length": 1,
  "curves": [{"path": "", "property": "alpha", "keys": [[0, 1], [1, 0]]}],
  "sprites": [{"path": "", "keys": [[0, "red"], [0.5, "green"]]}]
})";

// One clip drives the alpha of every renderer kind and swaps the sprite of those that have one.
TEST_F(NamedSprites, ClipsDriveEveryRenderer) {
    enginetest::TestLog log;
    std::string error;
    auto clip = engine::AnimationClip::FromJsonText(kFadeAndSwap, "fade.clip", &error);
    ASSERT_TRUE(clip) << error;
    auto& root = engine::GameObject::Create("root");
    auto& sprite = engine::GameObject::Create("sprite", &root).AddComponent<engine::SpriteRenderer>();
    auto& text = engine::GameObject::Create("text", &root).AddComponent<engine::TextRenderer>();
    auto& mesh = engine::GameObject::Create("mesh", &root).AddComponent<engine::MeshRenderer>();
    auto& particles = engine::GameObject::Create("particles", &root).AddComponent<engine::ParticleSystem>();
    auto& skeleton = engine::GameObject::Create("skeleton", &root).AddComponent<engine::SkeletonAnimation>();
    std::vector<std::pair<const char*, engine::Animatable*>> renderers = {{"sprite", &sprite},
                                                                          {"text", &text},
                                                                          {"mesh", &mesh},
                                                                          {"particles", &particles},
                                                                          {"skeleton", &skeleton}};
    // The clip's paths are relative to the object that plays it: play it on each object.
    for (auto& [name, renderer] : renderers) {
        auto& player =
            dynamic_cast<engine::Component*>(renderer)->Owner().AddComponent<engine::ClipAnimation>();
        player.AddClip(clip);
        ASSERT_TRUE(player.Play("fade"));
    }
    for (int i = 0; i < 45; ++i) world_->RunFrame(1.0 / 60.0);  // 0.75 s
    for (auto& [name, renderer] : renderers) EXPECT_NEAR(renderer->AnimatedColor().a, 0.25f, 0.02f) << name;
    EXPECT_EQ(sprite.GetSprite(), sprites_[1].second);
    EXPECT_EQ(particles.sprite, sprites_[1].second);
    // Those without a sprite to swap say so instead of failing silently.
    EXPECT_TRUE(log.Contains("text has no sprite to swap"));
    EXPECT_TRUE(log.Contains("a skeleton has no single sprite"));
}

// A clip's alpha reaches the picture: a faded text draws its glyphs fainter without a new layout.
TEST_F(NamedSprites, FadedTextDrawsFainter) {
    auto& text = engine::GameObject::Create("text").AddComponent<engine::TextRenderer>();
    text.SetText("IIIIIIII");
    text.EditSettings([](engine::TextSettings& s) { s.size = 120; });
    DrawFrame();
    const glm::vec4 ink = text.GetLayout().InkBounds();
    int brightest = 0;
    for (float x = ink.x; x < ink.z; x += 2.0f)
        brightest = std::max(brightest, At(x, (ink.y + ink.w) / 2)[0]);
    ASSERT_GT(brightest, 200);
    text.SetAnimatedColor({1, 1, 1, 0.25f});
    DrawFrame();
    int faded = 0;
    for (float x = ink.x; x < ink.z; x += 2.0f) faded = std::max(faded, At(x, (ink.y + ink.w) / 2)[0]);
    EXPECT_NEAR(faded, brightest / 4, 12);
}

}  // namespace
}  // namespace rendertest
