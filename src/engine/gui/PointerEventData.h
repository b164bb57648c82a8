#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>

namespace engine {

// The one touch (or mouse) as handlers see it. Positions are screen points: canvas units from the
// bottom left, y up, whatever the window's size.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    double pressTime = 0.0;
    Ref<GameObject> pointerCurrentRaycast;  // top element under the pointer now
    Ref<GameObject> pointerPressRaycast;    // top element under the pointer when it went down
    Ref<GameObject> pointerPress;           // the object that handles the press (and the click)
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;            // the object that handles the drag
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    int clickCount = 0;

    // The pointer in world units.
    glm::vec2 WorldPosition() const;
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
