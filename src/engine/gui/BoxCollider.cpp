/*
 * Tests world points against boxes in the space of their own objects. Both overlap queries walk
 * the world's roots in order and skip boxes that are disabled or being destroyed; one gathers
 * every hit, the other stops at the first.
 */
#include "engine/gui/BoxCollider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cmath>

namespace engine {

bool BoxCollider::ContainsWorldPoint(glm::vec2 world) const {
    // Edges count as inside. With size (2, 1) and offset (1, 0), the local point (1.5, 0.2)
    // becomes (0.5, 0.2), within the half size (1, 0.5).
    const glm::vec2 local = glm::vec2(GetTransform().InverseTransformPoint(glm::vec3(world, 0.0f))) - offset;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

std::vector<BoxCollider*> BoxCollider::OverlapPointAll(World& world, glm::vec2 point) {
    std::vector<BoxCollider*> hits;
    for (GameObject* root : world.Roots()) {
        for (BoxCollider* box : root->GetComponentsInChildren<BoxCollider>()) {
            if (box->IsActiveAndEnabled() && !box->IsDestroying() && box->ContainsWorldPoint(point)) hits.push_back(box);
        }
    }
    return hits;
}

BoxCollider* BoxCollider::OverlapPoint(World& world, glm::vec2 point) {
    for (GameObject* root : world.Roots()) {
        for (BoxCollider* box : root->GetComponentsInChildren<BoxCollider>()) {
            if (box->IsActiveAndEnabled() && !box->IsDestroying() && box->ContainsWorldPoint(point)) return box;
        }
    }
    return nullptr;
}

}  // namespace engine

POMVALE_COMPONENT(engine::BoxCollider, "BoxCollider", engine::Component)
