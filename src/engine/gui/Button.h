#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "base/Signal.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/SpriteName.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// A tappable element: a click (press and release over it) calls its listeners and the method the
// template names, once. It squashes while pressed and springs back on release. Game buttons that
// do more on press or also take drags derive from it.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    static void Describe(ClassBuilder<Button>& c);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Listeners of clicks, called in the order they connected.
    base::Signal<>& OnClick() { return onClick_; }
    // The template's method ("OnFillFull"), on a component of this object or one above it.
    const std::string& ClickMethod() const { return click_.name; }
    void SetClickMethod(std::string method) { click_.name = std::move(method); }
    // Clicks from code: the same listeners and method as a tap.
    void Invoke();

    // A button's whole click: its listeners and its template method. A tutorial takes it over
    // for a while and gives it back.
    struct Click {
        base::Signal<> listeners;
        std::string method;
    };
    // Hands the click over, leaving the button with no listener and no method.
    Click TakeClick();
    void RestoreClick(Click click);
    // Runs a click taken from this button as the button itself would.
    void InvokeClick(Click& click);
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    // How far a pressed button shrinks.
    static constexpr float kSquashScale = 0.9f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void CallMethod(const std::string& name);

    bool interactable_ = true;
    bool squash_ = true;
    MethodName click_;
    base::Signal<> onClick_;
    bool pressed_ = false;
    float squashFactor_ = 1.0f;  // 1 at rest, kSquashScale pressed
    float squashVelocity_ = 0.0f;
    glm::vec3 restScale_{1.0f};
};

}  // namespace engine
