#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"

// Keeps a light at a fixed offset from its effect, wherever the effect is placed.
class QLightFix : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<QLightFix>& c) {
        c.Field("theLight", &QLightFix::theLight);
        c.Field("offest", &QLightFix::offest);
        c.Method("SaveLightPosition", &QLightFix::SaveLightPosition);
    }

    // For the template's author: keeps the light's present offset.
    void SaveLightPosition();

    engine::Ref<engine::GameObject> theLight;
    glm::vec3 offest{0.0f};

protected:
    void Start() override;
};
