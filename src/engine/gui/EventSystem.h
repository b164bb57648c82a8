#pragma once

#include "engine/gui/PointerEventData.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {

class Graphic;

// Turns the touch into pointer events for UI elements: down, up, click, begin-drag, drag and
// end-drag, sent to the nearest handler on the element under the pointer or its parents. In the
// input phase it reads the frame's touch, typed text and Return key from the input system (what
// the window delivered), then what was queued here directly, so that every handler runs at the
// same point of the frame. The UI takes a touch first: one that goes down on an element stays the
// UI's to its end, and only a touch that no element caught is left to gestures and the board.
class EventSystem final : public Component {
public:
    static void Describe(ClassBuilder<EventSystem>& c) { c.Field("dragThreshold", &EventSystem::dragThreshold_); }

    // The enabled event system of the running game, or null.
    static EventSystem* Current();

    // Movement in canvas units before a press becomes a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float threshold) { dragThreshold_ = threshold; }

    // The touch, in screen points, for the next input phase.
    void PointerDown(glm::vec2 screenPoint);
    void PointerMove(glm::vec2 screenPoint);
    void PointerUp(glm::vec2 screenPoint);
    // Text typed and keys pressed for the selected element (an input field).
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();

    // Dispatches the frame's input and what was queued; the input phase calls it.
    void Process();

    // The UI's test for a finger (only finger 0 exists): true when that touch went down on an
    // element, which then keeps it to its end. Gesture recognisers leave such a touch alone.
    bool IsPointerOverGameObject(int fingerId = 0) const { return fingerId == 0 && caughtByUi_; }

    // One hit of a ray-cast: an element's graphic under the pointer.
    struct Hit {
        Graphic* graphic = nullptr;
        GameObject* object = nullptr;
    };
    // Every UI element under a screen point, topmost first (reverse drawing order).
    std::vector<Hit> RaycastAll(glm::vec2 screenPoint) const;
    // True while an element catches the pointer at that point: taps there do not reach the board.
    bool IsPointerOverUI(glm::vec2 screenPoint) const { return !RaycastAll(screenPoint).empty(); }

    // The nearest active, enabled component of handler kind H on an object or its parents.
    template <typename H>
    static H* FindHandler(GameObject* object, GameObject** handlerObject = nullptr);
    // Hands an event to the first element under the pointer, other than the current one, that
    // handles it (searching up its parents). A hit without a handler but with a ray-cast target
    // stops the search. The object that took the event, or null. A piece that refuses a sideways
    // drag passes it to the list behind it this way.
    template <typename H, typename Call>
    GameObject* PassEvent(PointerEventData& data, Call call);

    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);
    const PointerEventData& Pointer() const { return pointer_; }
    bool PointerIsDown() const { return down_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Action { Down, Move, Up, Text, Backspace, Submit };
    struct Queued {
        Action action;
        glm::vec2 position;
        std::string text;
    };

    void ReadInput();
    void HandleDown(glm::vec2 position);
    void HandleMove(glm::vec2 position);
    void HandleUp(glm::vec2 position);
    void UpdateRaycast(glm::vec2 position);

    float dragThreshold_ = 10.0f;
    std::vector<Queued> queue_;
    PointerEventData pointer_;
    bool down_ = false;
    bool caughtByUi_ = false;
    Ref<GameObject> selected_;
    int inputSystem_ = 0;
};

template <typename H>
H* EventSystem::FindHandler(GameObject* object, GameObject** handlerObject) {
    for (GameObject* at = object; at; at = at->Parent()) {
        if (!at->ActiveInHierarchy()) continue;
        for (const auto& component : at->Components()) {
            if (!component->IsActiveAndEnabled() || component->IsDestroying()) continue;
            if (auto* handler = dynamic_cast<H*>(component.get())) {
                if (handlerObject) *handlerObject = at;
                return handler;
            }
        }
    }
    return nullptr;
}

bool IsRaycastTargetGraphic(const GameObject& object);

template <typename H, typename Call>
GameObject* EventSystem::PassEvent(PointerEventData& data, Call call) {
    GameObject* current = data.pointerCurrentRaycast.Get();
    if (!current) current = data.pointerDrag.Get();
    for (const Hit& hit : RaycastAll(data.position)) {
        if (!hit.object || hit.object == current) continue;
        GameObject* handlerObject = nullptr;
        if (H* handler = FindHandler<H>(hit.object, &handlerObject)) {
            call(*handler, data);
            return handlerObject;
        }
        if (IsRaycastTargetGraphic(*hit.object)) return nullptr;
    }
    return nullptr;
}

}  // namespace engine
