#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/gui/SpriteName.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Color.h"

namespace engine {

class Sprite;
class World;
template <typename T>
class ClassBuilder;

// A ribbon behind a moving object: the points its transform passed through in the last `time`
// seconds, joined into a band that goes from `width` and `color` at the object to `endWidth` and
// `endColor` at its far end. A pooled effect clears it when it is placed again, so that it never
// streaks from where it was last. The points live in a fixed ring: a steady frame allocates nothing.
class TrailRenderer : public Renderer {
public:
    // Points the ring keeps; the oldest goes when a new one finds it full.
    static constexpr int kMaxPoints = 48;

    // Settings, as effect recipes write them.
    float time = 0.3f;    // seconds a point of the ribbon lasts
    float width = 24.0f;  // units across at the object
    float endWidth = 0.0f;
    Color color{};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 6.0f;  // units the object moves before the ribbon takes a new point
    bool emitting = true;            // off: the ribbon takes no new points and runs out
    std::shared_ptr<const Sprite> sprite;
    SpriteName spriteName;
    BlendMode blend = BlendMode::Alpha;

    // Forgets every point: the ribbon starts again from where the object is now.
    void Clear();
    int PointCount() const { return count_; }
    // The ribbon's length in world units, from the object back along its points.
    float Length() const;

    // Ages every active ribbon of `world` by its scaled frame time and follows its object.
    static void StepAll(World& world);
    void Step(float seconds);

    void Collect(DrawList& list, std::uint32_t treeOrder) override;
    static void Describe(ClassBuilder<TrailRenderer>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        glm::vec2 position;
        float age;
    };
    glm::vec2 Head() const;
    // The i-th point back from the newest one.
    const Point& At(int i) const {
        return points_[static_cast<std::size_t>((newest_ - i + kMaxPoints) % kMaxPoints)];
    }
    const Sprite* ResolvedSprite();

    std::array<Point, kMaxPoints> points_{};
    int newest_ = 0;
    int count_ = 0;
    bool spriteLooked_ = false;
};

}  // namespace engine
