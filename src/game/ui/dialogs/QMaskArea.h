#pragma once

#include "engine/gui/EventHandlers.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"

// A full-screen touch blocker with a hole: touches inside `maskArea` reach what lies below, all
// others stop at the blocker (a tutorial pointing at one button).
class QMaskArea : public engine::Component, public engine::RaycastFilter {
public:
    static void Describe(engine::ClassBuilder<QMaskArea>& c) { c.Field("maskArea", &QMaskArea::maskArea); }

    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override {
        const engine::RectTransform* hole = maskArea.Get();
        return !hole || !hole->ContainsScreenPoint(screenPoint);
    }

    engine::Ref<engine::RectTransform> maskArea;
};
