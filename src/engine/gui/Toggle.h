#pragma once

#include "base/Signal.h"
#include "engine/gui/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// An on/off switch (sound, music, notifications): a click flips it, its check mark object shows
// while on, and listeners hear each change.
class Toggle final : public Component, public PointerClickHandler {
public:
    static void Describe(ClassBuilder<Toggle>& c) {
        c.Field("isOn", &Toggle::isOn_);
        c.Field("interactable", &Toggle::interactable_);
        c.Field("graphic", &Toggle::graphic_);
    }

    bool IsOn() const { return isOn_; }
    // Changes the state; listeners hear it unless told not to.
    void SetIsOn(bool on, bool notify = true);
    base::Signal<bool>& OnValueChanged() { return onValueChanged_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override { ShowState(); }

private:
    void ShowState();

    bool isOn_ = true;
    bool interactable_ = true;
    Ref<GameObject> graphic_;
    base::Signal<bool> onValueChanged_;
};

}  // namespace engine
