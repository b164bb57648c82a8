#pragma once

#include "engine/gui/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// A filter that refuses every position: its element never catches input.
class RaycastRejectAll final : public Component, public RaycastFilter {
public:
    static void Describe(ClassBuilder<RaycastRejectAll>&) {}
    bool IsRaycastLocationValid(glm::vec2) const override { return false; }
};

}  // namespace engine
