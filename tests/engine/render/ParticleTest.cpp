/*
 * Tests particle systems in two ways. One test draws an effect and a dialog panel and probes
 * pixels; the others build a world of their own, step systems by hand and count live particles
 * without drawing. The steps are fixed, so each count can be repeated and compared.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/RenderFixture.h"

namespace rendertest {
namespace {

class SortingParticles : public RenderFixture {};

// Leaves little to chance: rate 0 with one burst of 40 at time 0, no speed, and ranges with equal
// ends. The 5 s lifetime far outlasts the two frames drawn.
engine::ParticleSystem& AddEffect(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.sprite = std::move(sprite);
    system.rate = 0.0f;
    system.bursts = {{0.0f, 40}};
    system.speed = {0.0f, 0.0f};
    system.size = {300.0f, 300.0f};
    system.lifetime = {5.0f, 5.0f};
    return system;
}

// An effect of higher order draws over its dialog's panel even when the panel is later in the tree.
TEST_F(SortingParticles, EffectOfHigherOrderAbovePanel) {
    auto& dialog = engine::GameObject::Create("dialog");
    auto& effectObject = engine::GameObject::Create("effect", &dialog);
    auto& effect = AddEffect(effectObject, Solid({255, 255, 0, 255}));
    auto& panel = AddSprite("panel", {0, 0, 200, 255}, {0, 0}, &dialog, 600.0f);
    panel.SetSortingLayerName("UI");
    effect.SetSortingLayerName("UI");
    effect.SetSortingOrder(1);
    DrawFrame();
    ASSERT_GT(effect.ParticleCount(), 0u);
    EXPECT_TRUE(Near(At(0, 0), {255, 255, 0, 255}));
    // The panel reaches 300 units from the centre, but a 300-unit particle at the origin only 150,
    // so the panel shows alone here.
    EXPECT_TRUE(Near(At(250, 250), {0, 0, 200, 255}));
    effect.SetSortingOrder(0);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 200, 255}));  // same order: the later panel covers it
}

// Samples the count after each of 40 steps, 0.8 s in all, which stays inside the 1 s duration. At
// 50 per second about one particle is due per step, so differences between seeds show through the
// random lifetimes. Each call has a fresh world.
std::vector<std::size_t> CountsOverTime(std::uint32_t seed, const char* name) {
    engine::World world;
    world.MakeCurrent();
    auto& object = engine::GameObject::Create(name);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.seed = seed;
    system.rate = 50.0f;
    system.lifetime = {0.1f, 0.6f};
    system.duration = 1.0f;
    std::vector<std::size_t> counts;
    for (int i = 0; i < 40; ++i) {
        system.Step(0.02f);
        counts.push_back(system.ParticleCount());
    }
    return counts;
}

TEST(RenderParticles, EachSystemRepeatsFromItsOwnSeed) {
    const auto first = CountsOverTime(7, "a");
    base::Random::Shared().Seed(12345);  // the shared source plays no part
    EXPECT_EQ(CountsOverTime(7, "a"), first);
    EXPECT_NE(CountsOverTime(8, "a"), first);
    EXPECT_EQ(CountsOverTime(0, "b"), CountsOverTime(0, "b"));
}

TEST(RenderParticles, LengthPlayAndStop) {
    engine::World world;
    world.MakeCurrent();
    auto& root = engine::GameObject::Create("fx");
    auto& main = root.AddComponent<engine::ParticleSystem>();
    main.duration = 0.5f;
    main.lifetime = {0.2f, 0.8f};
    main.startDelay = 0.1f;
    auto& childObject = engine::GameObject::Create("sparks", &root);
    auto& child = childObject.AddComponent<engine::ParticleSystem>();
    child.rate = 0.0f;
    child.lifetime = {1.5f, 1.5f};
    child.bursts = {{0.0f, 5}};
    // 0.1 + max(0.5, 0.8) for the main one; the child with no rate lasts its lifetime.
    EXPECT_FLOAT_EQ(engine::ParticleSystem::Length(root), 1.5f);
    child.SetEmissionEnabled(false);
    EXPECT_FLOAT_EQ(engine::ParticleSystem::Length(root), 0.9f);
    child.loop = true;
    EXPECT_FLOAT_EQ(engine::ParticleSystem::Length(root), 0.9f);  // switched off, it does not count
    child.SetEmissionEnabled(true);
    // A looping child that emits never ends, and that makes the length of the whole tree -1.
    EXPECT_FLOAT_EQ(engine::ParticleSystem::Length(root), -1.0f);
    child.loop = false;

    engine::ParticleSystem::PlayAll(root);
    // 15 steps are 0.3 s: past main's 0.1 s delay, and well short of the child's 1.5 s lifetime,
    // so its burst of 5 is still whole.
    for (int i = 0; i < 15; ++i) {
        main.Step(0.02f);
        child.Step(0.02f);
    }
    EXPECT_GT(main.ParticleCount(), 0u);
    EXPECT_EQ(child.ParticleCount(), 5u);
    engine::ParticleSystem::StopAll(root);
    EXPECT_EQ(main.ParticleCount() + child.ParticleCount(), 0u);
    EXPECT_FALSE(main.IsPlaying());
    EXPECT_FALSE(child.EmissionEnabled());
    // This step is longer than the start delay, so a system that was still running would have
    // begun to emit.
    main.Step(0.5f);
    EXPECT_EQ(main.ParticleCount(), 0u);
    engine::ParticleSystem::PlayAll(root);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_TRUE(child.EmissionEnabled());
}

}  // namespace
}  // namespace rendertest
