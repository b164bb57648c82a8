#pragma once

#include "engine/gui/EventHandlers.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// A filter for a blocking layer (a tutorial's dark cover) that lets taps through a hole: inside
// the hole's rectangle the layer is not hit, so the button under the hole is.
class RaycastHole final : public Component, public RaycastFilter {
public:
    static void Describe(ClassBuilder<RaycastHole>& c) { c.Field("hole", &RaycastHole::hole); }

    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override {
        RectTransform* rect = hole.Get();
        if (!rect || !rect->Owner().ActiveInHierarchy()) return true;
        return !rect->ContainsScreenPoint(screenPoint);
    }

    Ref<RectTransform> hole;
};

}  // namespace engine
