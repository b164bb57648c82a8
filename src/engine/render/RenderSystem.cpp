/*
 * Turns a world into draw calls: a depth-first walk gathers the renderers a camera sees into a
 * DrawList, which is sorted and handed to the device. Attach hooks this into the world's draw
 * phase and steps particles, skeletons and trails in its animation phase. In a frame, cameras with
 * a target texture draw first, then the screen cameras, then debug lines. All passes share the
 * list, stack and clip storage in State, so the last frame can be redrawn only while the list
 * still holds the lone screen camera's items.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldClip.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// An object still to visit and the clip its subtree draws within (an index into the clips, -1 none).
struct CollectEntry {
    GameObject* object;
    int clip;
};
}  // namespace

struct RenderSystem::State {
    RenderDevice& device;
    // Refilled for each camera. After a frame with one screen camera and no lines it keeps that
    // camera's sorted items, which RedrawLastFrame sends again.
    DrawList list;
    std::vector<Camera*> cameras;
    std::vector<CollectEntry> stack;
    std::vector<glm::vec4> clips;
    struct Line {
        glm::vec2 from, to;
        std::uint32_t rgba;
    };
    std::vector<Line> lines;
    World* world = nullptr;
    int systemId = 0;
    int particlesId = 0;
    bool captureNext = false;
    Image captured;
    // What RedrawLastFrame needs: the lone screen camera's transform and the frame's clear colour.
    bool redrawable = false;
    glm::mat3 lastTransform{1.0f};
    glm::vec4 lastClear{0.0f};

    explicit State(RenderDevice& d) : device(d) {}
};

RenderSystem::RenderSystem(RenderDevice& device) : state_(std::make_unique<State>(device)) {}

// Unregisters through the stored world pointer, which is not owned, so an attached world must
// outlive this object.
RenderSystem::~RenderSystem() {
    if (state_->world && state_->systemId) {
        state_->world->RemoveSystem(state_->systemId);
        state_->world->RemoveSystem(state_->particlesId);
    }
}

void RenderSystem::Attach(World& world) {
    // Attaching again first removes both systems from the earlier world; otherwise it would go on
    // drawing through this object. An id of 0 means nothing is registered.
    if (state_->world && state_->systemId) {
        state_->world->RemoveSystem(state_->systemId);
        state_->world->RemoveSystem(state_->particlesId);
    }
    state_->world = &world;
    // The callback holds `this`, so it must be removed before this object goes away; the
    // destructor does that.
    state_->systemId = world.AddSystem(FramePhase::Draw, [this](World& w) { DrawFrame(w); });
    state_->particlesId = world.AddSystem(FramePhase::Animation, [](World& w) {
        ParticleSystem::StepAll(w);
        SkeletonAnimation::StepAll(w);
        // After the tweens have moved this frame's flights, so that a ribbon ends at its object.
        TrailRenderer::StepAll(w);
    });
}

namespace {

// Every renderer the camera sees, depth first in child order, so that the running index is the
// tree order: a later sibling (and everything under it) draws over an earlier one.
void CollectWorld(World& world, const Camera& camera, DrawList& list, std::vector<CollectEntry>& stack,
                  std::vector<glm::vec4>& clips) {
    // Restarts for each camera and counts active objects only. Root A with children B and C,
    // followed by root D, gives A 1, B 2, C 3, D 4.
    std::uint32_t treeOrder = 0;
    stack.clear();
    clips.clear();
    const auto& roots = world.Roots();
    // The stack pops its last entry first, so pushing in reverse visits the first root first.
    // Children are pushed the same way below.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, -1});
    while (!stack.empty()) {
        const CollectEntry entry = stack.back();
        GameObject* object = entry.object;
        stack.pop_back();
        // Children are pushed only at the end of the loop body, so skipping an object here leaves
        // out its whole subtree.
        if (!object->ActiveInHierarchy() || object->IsDestroying()) continue;
        ++treeOrder;
        int clipIndex = entry.clip;
        for (const auto& component : object->Components()) {
            auto* clip = dynamic_cast<WorldClip*>(component.get());
            if (!clip || !clip->Enabled()) continue;
            // A clip narrows the inherited one unless it replaces it. Several clips on one object
            // build on each other in component order, since clipIndex moves to each new rectangle.
            const glm::vec4 rect =
                clipIndex >= 0 && !clip->Replaces()
                    ? IntersectClips(clips[static_cast<std::size_t>(clipIndex)], clip->WorldRect())
                    : clip->WorldRect();
            clips.push_back(rect);
            // Kept as an index because push_back may move the rectangles and leave a pointer
            // dangling.
            clipIndex = static_cast<int>(clips.size()) - 1;
        }
        // The clips vector may grow below, so the scope is set again for every object.
        list.SetScopeClip(clipIndex >= 0 ? &clips[static_cast<std::size_t>(clipIndex)] : nullptr);
        for (const auto& component : object->Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            if (!renderer || !renderer->Enabled() || renderer->IsDestroying()) continue;
            // Layer 3 tests bit 8 of the mask. SetCullingLayer clamps the layer to 0..31, which
            // keeps the shift within 32 bits.
            if (!(camera.CullingMask() & (1u << renderer->CullingLayer()))) continue;
            list.SetHole(renderer->MaskHole());
            try {
                renderer->Collect(list, treeOrder);
            } catch (const std::exception& error) {
                // One failing renderer is logged and the walk goes on. The catch sits inside the
                // loop, so the hole is still cleared before the next renderer.
                base::Log::Exception("drawing " + object->Path(), error);
            }
            list.SetHole(nullptr);
        }
        list.SetScopeClip(nullptr);
        const auto& children = object->Children();
        // Children inherit clipIndex as it stands after this object's own clips, so those bound
        // the whole subtree.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, clipIndex});
    }
}

}  // namespace

void RenderSystem::DrawFrame(World& world) {
    State& s = *state_;
    s.cameras.clear();
    for (Camera* camera : Camera::AllEnabled()) {
        // The enabled cameras are not tied to one world, so those of other worlds are filtered
        // out.
        if (&camera->Owner().GetWorld() == &world && camera->IsActiveAndEnabled())
            s.cameras.push_back(camera);
    }
    // An insertion sort keeps cameras of equal depth in enabling order like a stable sort, without
    // the scratch buffer std::stable_sort takes every frame.
    for (std::size_t i = 1; i < s.cameras.size(); ++i) {
        Camera* camera = s.cameras[i];
        std::size_t j = i;
        // The strict comparison stops at equal depths: A at 1, B at 0 and C at 0 end up as B, C,
        // A.
        for (; j > 0 && camera->Depth() < s.cameras[j - 1]->Depth(); --j) s.cameras[j] = s.cameras[j - 1];
        s.cameras[j] = camera;
    }

    // Cameras with a target texture draw first, so the screen cameras can show their pictures.
    for (Camera* camera : s.cameras) {
        if (!camera->TargetTexture()) continue;
        Texture& target = *camera->TargetTexture();
        s.list.Clear();
        CollectWorld(world, *camera, s.list, s.stack, s.clips);
        s.list.Sort();
        s.device.BeginTarget(target, camera->ClearColor());
        s.device.Draw(s.list, camera->WorldToPixels({target.Width(), target.Height()}));
        s.device.EndTarget();
    }

    // The screen is cleared once, with the colour of the lowest-depth screen camera that clears,
    // or opaque black when none does.
    glm::vec4 clear{0.0f, 0.0f, 0.0f, 1.0f};
    for (Camera* camera : s.cameras) {
        if (!camera->TargetTexture() && camera->ClearsColor()) {
            clear = camera->ClearColor();
            break;
        }
    }
    s.device.BeginFrame(clear);
    const glm::vec4 viewport = s.device.Viewport();
    const Camera* last = nullptr;
    int screenCameras = 0;
    for (Camera* camera : s.cameras) {
        if (camera->TargetTexture()) continue;
        s.list.Clear();
        CollectWorld(world, *camera, s.list, s.stack, s.clips);
        s.list.Sort();
        s.lastTransform = camera->WorldToViewport(viewport);
        s.device.Draw(s.list, s.lastTransform);
        last = camera;
        ++screenCameras;
    }
    // With several screen cameras the list holds only the last one's items, and debug lines are
    // about to overwrite it, so neither frame can be redrawn from it.
    s.redrawable = screenCameras == 1 && s.lines.empty();
    s.lastClear = clear;
    // Lines need a screen camera for their transform and width; without one they are dropped by
    // the clear below. Drawing them in a separate call after every camera is what puts them on
    // top.
    if (!s.lines.empty() && last) {
        s.list.Clear();
        const SortKey over{1 << 20, 0, 0, 0};
        for (const State::Line& line : s.lines) {
            const glm::vec2 along = line.to - line.from;
            const float length = std::sqrt(along.x * along.x + along.y * along.y);
            // A line without length has no direction, and the division below would be by zero.
            if (length <= 0.0f) continue;
            // The perpendicular, UnitsPerPoint() long on each side of the line. From (0, 0) to
            // (10, 0) with a value of 1, side is (0, 1) and the quad spans y from -1 to 1.
            const glm::vec2 side = glm::vec2(-along.y, along.x) * (last->UnitsPerPoint() / length);
            Vertex corners[4];
            const glm::vec2 points[4] = {line.from - side, line.to - side, line.to + side, line.from + side};
            for (int i = 0; i < 4; ++i) {
                corners[i].position = points[i];
                // Red is in the top byte and alpha in the lowest; the casts drop the higher bits.
                // 0xFF800040 gives 255, 128, 0, 64.
                corners[i].r = static_cast<std::uint8_t>(line.rgba >> 24);
                corners[i].g = static_cast<std::uint8_t>(line.rgba >> 16);
                corners[i].b = static_cast<std::uint8_t>(line.rgba >> 8);
                corners[i].a = static_cast<std::uint8_t>(line.rgba);
            }
            s.list.AddQuad(over, nullptr, BlendMode::Alpha, corners);
        }
        s.device.Draw(s.list, last->WorldToViewport(viewport));
    }
    s.lines.clear();
    if (s.captureNext) {
        s.captured = s.device.ReadPixels();
        s.captureNext = false;
    }
    s.device.Present();
}

void RenderSystem::RedrawLastFrame() {
    State& s = *state_;
    // BeginFrame and Present are skipped too, so nothing new is presented when the list cannot be
    // reused.
    if (!s.redrawable) return;
    s.device.BeginFrame(s.lastClear);
    s.device.Draw(s.list, s.lastTransform);
    s.device.Present();
}

std::shared_ptr<Texture> RenderSystem::RenderToTexture(World& world, Camera& camera, int width, int height) {
    State& s = *state_;
    auto target = Texture::CreateTarget(width, height, camera.Name() + " (render)");
    // The shared list is overwritten below, so RedrawLastFrame does nothing until another
    // DrawFrame makes it usable again.
    s.redrawable = false;
    s.list.Clear();
    CollectWorld(world, camera, s.list, s.stack, s.clips);
    s.list.Sort();
    s.device.BeginTarget(*target, camera.ClearColor());
    s.device.Draw(s.list, camera.WorldToPixels({width, height}));
    // Must come before EndTarget, because ReadPixels reads whatever target is current.
    Image pixels = s.device.ReadPixels();
    s.device.EndTarget();
    // A device without pixels returns an empty image; the target is then returned without an
    // update.
    if (pixels.width > 0) target->Update(std::move(pixels));
    return target;
}

void RenderSystem::CaptureNextFrame() { state_->captureNext = true; }

// Returns a copy that stays the same until a later requested capture replaces it.
Image RenderSystem::Screenshot() { return state_->captured; }

void RenderSystem::DebugLine(float x0, float y0, float x1, float y1, std::uint32_t rgba) {
    state_->lines.push_back({{x0, y0}, {x1, y1}, rgba});
}

}  // namespace engine
