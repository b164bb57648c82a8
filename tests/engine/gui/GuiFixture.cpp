/*
 * Scripts touches for the GUI tests: pointer events go to the event system and the world runs a
 * frame after each, so widgets meet the press, the moves and the release in separate frames.
 * Elements hang under the canvas the constructor made unless they are given a parent. Places stay
 * in world units until the moment they are handed to the event system as screen points.
 */
#include "GuiFixture.h"

namespace guitest {

using namespace engine;

GuiFixture::GuiFixture() {
    GameObject& system = GameObject::Create("EventSystem");
    events = &system.AddComponent<EventSystem>();
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
}

GameObject& GuiFixture::Element(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size, bool image) {
    GameObject& object = GameObject::Create(name, parent ? parent : canvas);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    if (image) object.AddComponent<UiImage>();
    return object;
}

void GuiFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(0.02);
}

void GuiFixture::Tap(glm::vec2 at) {
    events->PointerDown(WorldToScreen(at));
    Frame();
    events->PointerUp(WorldToScreen(at));
    Frame();
}

void GuiFixture::Drag(glm::vec2 from, glm::vec2 to, int steps, double seconds, bool release) {
    events->PointerDown(WorldToScreen(from));
    world.RunFrame(seconds);
    for (int i = 1; i <= steps; ++i) {
        // The last step gives exactly 1, so the final move lands on `to`: four steps give 0.25,
        // 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        events->PointerMove(WorldToScreen(from + (to - from) * t));
        world.RunFrame(seconds);
    }
    if (release) {
        events->PointerUp(WorldToScreen(to));
        world.RunFrame(seconds);
    }
}

}  // namespace guitest
