#pragma once

#include "engine/gui/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// Lets every touch through its element to what lies behind it (a decoration over a button).
class QEventPass : public engine::Component, public engine::RaycastFilter {
public:
    static void Describe(engine::ClassBuilder<QEventPass>&) {}
    bool IsRaycastLocationValid(glm::vec2) const override { return false; }
};
