/*
 * Gives the clip rectangle in world units, moving two opposite corners through the object's
 * transform when it is local.
 */
#include "engine/render/WorldClip.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec4 WorldClip::WorldRect() const {
    if (!local_) return rect_;
    const Transform& space = Owner().GetTransform();
    const glm::vec3 a = space.TransformPoint({rect_.x, rect_.y, 0.0f});
    const glm::vec3 b = space.TransformPoint({rect_.z, rect_.w, 0.0f});
    // A mirrored transform swaps the corners, so they are sorted again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace engine

POMVALE_COMPONENT(engine::WorldClip, "WorldClip", engine::Component)
