/*
 * Keeps the recent path of a moving object as a ring of points and draws it as a ribbon of quads.
 * StepAll walks the shared list of enabled ribbons and calls Step, which ages the points, drops
 * expired ones at the tail and then lays a new one if the object has moved far enough. Collect
 * reads the same points from newest to oldest, starting at the object itself, and joins each to
 * the one before.
 */
#include "engine/render/particles/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Enabled ribbons of all worlds, as plain pointers that own nothing: OnEnable adds a ribbon and
// OnDisable takes it out.
std::vector<TrailRenderer*>& Live() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}

Color Mix(const Color& a, const Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace

void TrailRenderer::OnEnable() {
    Live().push_back(this);
    // An object shown again (a pooled effect taken out once more) starts a fresh ribbon.
    Clear();
}

void TrailRenderer::OnDisable() { std::erase(Live(), this); }

void TrailRenderer::Clear() {
    // The old points stay in the array, but every reader stops at count_, so they are out of
    // reach.
    count_ = 0;
    newest_ = 0;
}

glm::vec2 TrailRenderer::Head() const {
    const glm::vec3 position = GetTransform().Position();
    return {position.x, position.y};
}

float TrailRenderer::Length() const {
    float length = 0.0f;
    glm::vec2 previous = Head();
    for (int i = 0; i < count_; ++i) {
        const glm::vec2 along = At(i).position - previous;
        length += std::sqrt(along.x * along.x + along.y * along.y);
        previous = At(i).position;
    }
    return length;
}

void TrailRenderer::StepAll(World& world) {
    const float dt = world.GetTime().DeltaTime();
    // Stepping never adds or removes trails, so the live list can be walked as it is.
    for (TrailRenderer* trail : Live()) {
        if (&trail->Owner().GetWorld() == &world && trail->IsActiveAndEnabled()) trail->Step(dt);
    }
}

void TrailRenderer::Step(float seconds) {
    // Ageing comes before a new point is laid, so that one starts at exactly 0. Ages never fall
    // from newest to oldest, which is why trimming the tail alone finds the expired points.
    for (int i = 0; i < count_; ++i)
        points_[static_cast<std::size_t>((newest_ - i + kMaxPoints) % kMaxPoints)].age += seconds;
    while (count_ > 0 && At(count_ - 1).age >= time) --count_;
    if (!emitting || time <= 0.0f) return;
    const glm::vec2 head = Head();
    if (count_ > 0) {
        const glm::vec2 moved = head - At(0).position;
        // Squared lengths spare a root: with minVertexDistance at 6, a move of (3, 4) gives 25
        // against 36 and takes no point. An empty ribbon skips the test and takes its first point
        // at once.
        if (moved.x * moved.x + moved.y * moved.y < minVertexDistance * minVertexDistance) return;
    }
    // In a full ring the slot after the newest holds the oldest point, so the write replaces it
    // and the count stays at 48; after slot 47 comes slot 0.
    newest_ = (newest_ + 1) % kMaxPoints;
    points_[static_cast<std::size_t>(newest_)] = {head, 0.0f};
    count_ = std::min(count_ + 1, kMaxPoints);
}

const Sprite* TrailRenderer::ResolvedSprite() {
    if (!sprite && !spriteName.name.empty() && !spriteLooked_) {
        // Set before the search, so a missing sprite is reported once and not at each draw.
        spriteLooked_ = true;
        sprite = SpriteLookup::Find(spriteName.name);
        if (!sprite) base::Log::Errorf("{}: no trail sprite \"{}\"", Owner().Path(), spriteName.name);
    }
    return sprite.get();
}

void TrailRenderer::Collect(DrawList& list, std::uint32_t treeOrder) {
    if (count_ == 0 || time <= 0.0f) return;
    const Sprite* shown = ResolvedSprite();
    const Texture* texture = shown ? shown->texture.get() : nullptr;
    const glm::vec4 uv = shown ? shown->Uv() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    // Across its width the ribbon samples the texture's middle row, so a round sprite gives a band
    // with soft edges that runs on unbroken along its length.
    const float v = (uv.y + uv.w) * 0.5f;
    const BlendMode mode = SharedMaterial() ? Blend() : blend;
    const SortKey key = KeyFor(treeOrder);
    // From the object back through the points it left; a point's age says how far along it lies.
    glm::vec2 previous = Head();
    float previousF = 0.0f;
    for (int i = 0; i < count_; ++i) {
        const Point& point = At(i);
        const float f = std::min(1.0f, point.age / time);
        const glm::vec2 along = point.position - previous;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Points that coincide give no direction and would divide by zero; their quad is left out,
        // but previous still moves on.
        if (length > 1e-4f) {
            const glm::vec2 side = glm::vec2(-along.y, along.x) / length;
            const float w0 = (width + (endWidth - width) * previousF) * 0.5f;
            // With time 0.3, width 24 and endWidth 0, a point aged 0.15 has f = 0.5 and a half
            // width of 6, so the ribbon is 12 across there.
            const float w1 = (width + (endWidth - width) * f) * 0.5f;
            const Color c0 = Tinted(Mix(color, endColor, previousF));
            const Color c1 = Tinted(Mix(color, endColor, f));
            const Vertex corners[4] = {MakeVertex(previous - side * w0, c0, {uv.x, v}),
                                       MakeVertex(point.position - side * w1, c1, {uv.x, v}),
                                       MakeVertex(point.position + side * w1, c1, {uv.z, v}),
                                       MakeVertex(previous + side * w0, c0, {uv.z, v})};
            list.AddQuad(key, texture, mode, corners, Clip());
        }
        previous = point.position;
        previousF = f;
    }
}

void TrailRenderer::Describe(ClassBuilder<TrailRenderer>& c) {
    c.Field("time", &TrailRenderer::time);
    c.Field("width", &TrailRenderer::width);
    c.Field("end_width", &TrailRenderer::endWidth);
    c.Field("color", &TrailRenderer::color);
    c.Field("end_color", &TrailRenderer::endColor);
    c.Field("min_vertex_distance", &TrailRenderer::minVertexDistance);
    c.Field("emitting", &TrailRenderer::emitting);
    c.Field("sprite", &TrailRenderer::spriteName);
    c.Field("blend", &TrailRenderer::blend);
}

}  // namespace engine

POMVALE_COMPONENT(engine::TrailRenderer, "TrailRenderer", engine::Component)
