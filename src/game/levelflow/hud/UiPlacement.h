#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Tweens.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace QMatch3 {

// Puts a UI element at a world point under its current parent. Its rectangle is re-anchored at
// the parent's centre first: the layout places a rectangle by its anchors and would otherwise
// move it back on the next pass.
inline void PlaceUiAtWorld(engine::GameObject& object, const glm::vec3& world) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    engine::GameObject* parent = object.Parent();
    if (!rect || !parent) {
        object.GetTransform().SetPosition(world);
        return;
    }
    const auto* parentRect = parent->GetComponent<engine::RectTransform>();
    const glm::vec2 centre = parentRect ? parentRect->Rect().Center() : glm::vec2(0.0f);
    const glm::vec3 local = parent->GetTransform().InverseTransformPoint(world);
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->SetAnchoredPosition(glm::vec2(local) - centre);
    object.GetTransform().SetPosition(world);
}

// A shown copy of a widget template under `parent`, at the parent's origin, unscaled and unturned,
// whatever the template's own placement.
inline engine::GameObject& CopyWidget(const engine::GameObject& widgetTemplate, engine::GameObject* parent) {
    engine::GameObject& copy = engine::Instantiate(widgetTemplate, parent);
    copy.SetActive(true);
    engine::Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(1.0f);
    transform.SetLocalRotation(0.0f);
    return copy;
}

// A flight of a UI element on a quadratic curve in world space, from where it is when the flight
// starts; the layout would undo a plain move of its transform.
inline engine::TweenPtr FlyUi(engine::GameObject& object, glm::vec3 control, glm::vec3 to, float seconds) {
    const glm::vec3 from = object.GetTransform().Position();
    engine::Ref<engine::GameObject> flying(&object);
    auto flight = engine::Tweens::Value(0.0f, 1.0f, seconds, [flying, from, control, to](float t) {
        if (!flying) return;
        const float u = 1.0f - t;
        PlaceUiAtWorld(*flying.Get(), from * (u * u) + control * (2.0f * u * t) + to * (t * t));
    });
    flight->SetEase(engine::Ease::Linear);
    flight->SetTarget(object);
    return flight;
}

// Moves a UI element under another parent, keeping it where it is on screen.
inline void MoveUiKeepingPlace(engine::GameObject& object, engine::GameObject& parent) {
    const glm::vec3 world = object.GetTransform().Position();
    object.SetParent(&parent, true);
    PlaceUiAtWorld(object, world);
}

}  // namespace QMatch3
