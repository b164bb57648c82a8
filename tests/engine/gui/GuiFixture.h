#pragma once

#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/vec2.hpp>

#include <string>

namespace guitest {

// A world with an event system and a root canvas, and scripted touches in world units.
class GuiFixture {
public:
    GuiFixture();

    engine::World world;
    engine::EventSystem* events = nullptr;
    engine::GameObject* canvas = nullptr;

    // A UI element centred at `at` (parent space, from the parent's centre) of `size`, with an image
    // that catches input unless told otherwise.
    engine::GameObject& Element(const std::string& name, engine::GameObject* parent, glm::vec2 at, glm::vec2 size,
                                bool image = true);

    void Frame(int count = 1);
    void Tap(glm::vec2 world);
    // Down at `from`, then `steps` moves to `to`, one frame of `seconds` each, then up.
    void Drag(glm::vec2 from, glm::vec2 to, int steps, double seconds = 0.02, bool release = true);
};

}  // namespace guitest
