/*
 * Turns pointer events into a click and a spring-driven scale. Down and up only set the pressed
 * state, which Update follows with the squash, while a click goes through Invoke to the listeners
 * and then to the named method. The click can be taken out, run separately and put back.
 */
#include "engine/gui/Button.h"

#include <cmath>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Button::Describe(ClassBuilder<Button>& c) {
    c.Field("interactable", &Button::interactable_);
    c.Field("squash", &Button::squash_);
    c.Field("click", &Button::click_);
    c.Method("Invoke", &Button::Invoke);
}

void Button::Invoke() {
    if (!IsActiveAndEnabled() || !interactable_) return;
    onClick_.Emit();
    CallMethod(click_.name);
}

Button::Click Button::TakeClick() {
    // Both parts are swapped for empty ones, so Invoke does nothing until listeners or a method
    // are set again.
    Click click{std::exchange(onClick_, base::Signal<>()), std::exchange(click_.name, std::string())};
    return click;
}

void Button::RestoreClick(Click click) {
    onClick_ = std::move(click.listeners);
    click_.name = std::move(click.method);
}

// Unlike Invoke, this does not ask whether the button is active or interactable.
void Button::InvokeClick(Click& click) {
    click.listeners.Emit();
    CallMethod(click.method);
}

void Button::CallMethod(const std::string& name) {
    if (name.empty()) return;
    for (GameObject* at = &Owner(); at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            const ClassInfo* info = component->Class();
            const MethodInfo* method = info ? info->FindMethod(name) : nullptr;
            // The button skips itself: it registers Invoke too, so that name would otherwise make
            // it call itself without end. The nearest other component with the method wins, and
            // the search stops there.
            if (method && method->invoke && component.get() != this) {
                method->invoke(*component);
                return;
            }
        }
    }
    base::Log::Errorf("{}: no component above the button has a method {}", Owner().Path(), name);
}

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable_) return;
    // The scale is recorded only at rest. A press during the bounce would otherwise take a
    // half-squashed scale as the resting one.
    if (!pressed_ && squashFactor_ == 1.0f) restScale_ = GetTransform().LocalScale();
    pressed_ = true;
}

void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) { Invoke(); }

void Button::Update() {
    if (!squash_) return;
    const float target = pressed_ ? kSquashScale : 1.0f;
    if (squashFactor_ == target && squashVelocity_ == 0.0f) return;
    // A stiff, lightly damped spring: quick to squash, with a small bounce on release.
    const float dt = std::min(GetTransform().Owner().GetWorld().GetTime().UnscaledDeltaTime(), 0.05f);
    constexpr float kStiffness = 900.0f, kDamping = 30.0f;
    const int steps = 4;
    for (int i = 0; i < steps; ++i) {
        const float h = dt / static_cast<float>(steps);
        squashVelocity_ += (kStiffness * (target - squashFactor_) - kDamping * squashVelocity_) * h;
        squashFactor_ += squashVelocity_ * h;
    }
    // Snapping to the target lets the early return above stop writing the scale once the spring
    // has settled.
    if (std::fabs(squashFactor_ - target) < 0.001f && std::fabs(squashVelocity_) < 0.01f) {
        squashFactor_ = target;
        squashVelocity_ = 0.0f;
    }
    GetTransform().SetLocalScale(restScale_ * squashFactor_);
}

void Button::OnDisable() {
    pressed_ = false;
    if (squashFactor_ != 1.0f) GetTransform().SetLocalScale(restScale_);
    squashFactor_ = 1.0f;
    squashVelocity_ = 0.0f;
}

}  // namespace engine

POMVALE_COMPONENT(engine::Button, "Button", engine::Component)
