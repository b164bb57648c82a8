// A steady frame allocates nothing: this program replaces the global operator new so that it can
// count every C++ allocation made while a scene of sprites, text and particles draws frame after
// frame. Allocations made in C by SDL and the GL driver do not pass through operator new.
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "SanitizerBuild.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonData.h"
#include "engine/render/text/TextRenderer.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Out of line, so that a debugger's breakpoint on it shows who allocated.
[[gnu::noinline]] void CountedAllocation() { allocations.fetch_add(1, std::memory_order_relaxed); }

void Count() {
    if (counting.load(std::memory_order_relaxed)) CountedAllocation();
}

void* Allocate(std::size_t size) {
    Count();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace rendertest {
namespace {

// Moves its object round a circle, a step each frame, so that a ribbon behind it keeps taking
// points and letting them go.
class Circling : public engine::Component {
protected:
    void Update() override {
        angle_ += 0.15f;
        GetTransform().SetPosition(glm::vec2(std::cos(angle_), std::sin(angle_)) * 250.0f);
    }

private:
    float angle_ = 0.0f;
};

class SteadyFrame : public RenderFixture {
protected:
    // Allocations over `frames` frames after the scene has settled.
    long CountOver(int frames) {
        allocations = 0;
        counting = true;
        for (int i = 0; i < frames; ++i) world_->RunFrame(1.0 / 60.0);
        counting = false;
        return allocations.load();
    }
};

TEST_F(SteadyFrame, SpritesTextParticlesTrailsSkeletonsAndIdleObjectsAllocateNothing) {
    auto piece = Solid({200, 60, 40, 255}, 40.0f);
    for (int i = 0; i < 200; ++i) {
        auto& renderer =
            AddSprite("piece", {200, 60, 40, 255}, {(i % 20) * 50.0f - 500.0f, (i / 20) * 60.0f - 300.0f});
        renderer.SetSprite(piece);
        renderer.SetSortingOrder(i % 3);
    }
    for (int i = 0; i < 10; ++i) {
        auto& label = engine::GameObject::Create("label");
        label.GetTransform().SetPosition(glm::vec2(0.0f, i * 120.0f - 600.0f));
        auto& text = label.AddComponent<engine::TextRenderer>();
        text.SetText("Level " + std::to_string(i + 1) + " <color=#ffcc00>x" + std::to_string(i * 7) +
                     "</color>");
        text.EditSettings([](engine::TextSettings& s) {
            s.outline = true;
            s.shadow = true;
        });
    }
    for (int i = 0; i < 3; ++i) {
        auto& effect = engine::GameObject::Create("effect" + std::to_string(i));
        effect.GetTransform().SetPosition(glm::vec2(i * 300.0f - 300.0f, 400.0f));
        auto& system = effect.AddComponent<engine::ParticleSystem>();
        system.sprite = piece;
        system.loop = true;
        system.rate = 60.0f;
        system.lifetime = {0.8f, 1.2f};
        system.bursts = {{0.5f, 10}};
        system.duration = 1.0f;
        system.gravity = 200.0f;
        system.shape = engine::ParticleSystem::Shape::Cone;
        system.sizeOverLife.keys = {{0.0f, 1.0f}, {1.0f, 0.2f}};
        system.colorOverLife = {{1, 1, 1, 1}, {1, 0.5f, 0.2f, 0}};
        if (i == 0) system.trail = {0.3f, 0.5f, {1, 1, 1, 1}};
    }
    auto& rocket = engine::GameObject::Create("rocket");
    rocket.AddComponent<Circling>();
    auto& ribbon = rocket.AddComponent<engine::TrailRenderer>();
    ribbon.sprite = piece;
    ribbon.time = 0.5f;
    engine::SpriteLookup::Install([piece](std::string_view) { return piece; });
    std::string error;
    auto rig = engine::SkeletonData::Parse(
        R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [50, 0]}],
        "slots": [{"name": "body", "bone": "root", "sprite": "piece"}, {"name": "arm", "bone": "arm", "sprite": "piece"}],
        "animations": {"wave": {"bones": {"arm": {"rotation": [[0, 0], [0.5, 40], [1, 0]]}}}}})",
        error);
    ASSERT_TRUE(rig) << error;
    auto& skeleton = engine::GameObject::Create("lily").AddComponent<engine::SkeletonAnimation>();
    skeleton.SetData(rig);
    skeleton.SetAnimation(0, "wave", true);
    // Pooled objects lie inactive, their components waiting to start, frame after frame.
    for (int i = 0; i < 300; ++i) {
        auto& idle = engine::GameObject::Create("idle");
        idle.SetActive(false);
        idle.AddComponent<engine::SpriteRenderer>().SetSprite(piece);
    }
    // Warm-up: glyphs rendered, particle pools and draw lists at their largest.
    for (int i = 0; i < 180; ++i) world_->RunFrame(1.0 / 60.0);
    EXPECT_EQ(CountOver(100), 0);
    EXPECT_GT(ribbon.Length(), 100.0f);  // the ribbon was taking points all along
    engine::SpriteLookup::Install(nullptr);
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Offscreen, nothing paces the GL, so a present that did not wait for its frame let a software
// driver queue frames and hold their memory: a few hundred frames grew by a hundred megabytes.
TEST_F(SteadyFrame, OffscreenMemoryStaysFlatOverManyFrames) {
    auto piece = Solid({200, 60, 40, 255}, 60.0f);
    for (int i = 0; i < 500; ++i) {
        auto& renderer =
            AddSprite("piece", {200, 60, 40, 255}, {(i % 20) * 52.0f - 500.0f, (i / 20) * 70.0f - 850.0f});
        renderer.SetSprite(piece);
    }
    for (int i = 0; i < 60; ++i) world_->RunFrame(1.0 / 60.0);
    const long before = ResidentKilobytes();
    for (int i = 0; i < 600; ++i) world_->RunFrame(1.0 / 60.0);
    EXPECT_LT(ResidentKilobytes() - before, 20 * 1024 + testbuild::kQuarantineKilobytes)
        << "kilobytes before: " << before;
}

// The counter does count: a frame that lays a label out again allocates.
TEST_F(SteadyFrame, CounterSeesAllocationsOfAChangedLabel) {
    auto& label = engine::GameObject::Create("label");
    auto& text = label.AddComponent<engine::TextRenderer>();
    text.SetText("Score");
    for (int i = 0; i < 5; ++i) world_->RunFrame(1.0 / 60.0);
    allocations = 0;
    counting = true;
    text.SetText("A longer score than before, over two lines of the label");
    world_->RunFrame(1.0 / 60.0);
    counting = false;
    EXPECT_GT(allocations.load(), 0);
}

}  // namespace
}  // namespace rendertest
