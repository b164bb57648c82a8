#include "engine/gui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cmath>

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
    CallMethod();
}

void Button::CallMethod() {
    if (click_.name.empty()) return;
    for (GameObject* at = &Owner(); at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            const ClassInfo* info = component->Class();
            const MethodInfo* method = info ? info->FindMethod(click_.name) : nullptr;
            if (method && method->invoke && component.get() != this) {
                method->invoke(*component);
                return;
            }
        }
    }
    base::Log::Errorf("{}: no component above the button has a method {}", Owner().Path(), click_.name);
}

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable_) return;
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
