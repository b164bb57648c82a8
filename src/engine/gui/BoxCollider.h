#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class World;

// A box that a world point can hit (the board's touch area, a parallax trigger): its size and
// offset in its object's own space, turned and scaled with the object.
class BoxCollider final : public Component {
public:
    static void Describe(ClassBuilder<BoxCollider>& c) {
        c.Field("size", &BoxCollider::size);
        c.Field("offset", &BoxCollider::offset);
    }

    bool ContainsWorldPoint(glm::vec2 world) const;

    // The first enabled box in tree order that holds a world point, or null.
    static BoxCollider* OverlapPoint(World& world, glm::vec2 point);
    // Every such box, in tree order.
    static std::vector<BoxCollider*> OverlapPointAll(World& world, glm::vec2 point);

    glm::vec2 size{1.0f};
    glm::vec2 offset{0.0f};
};

}  // namespace engine
