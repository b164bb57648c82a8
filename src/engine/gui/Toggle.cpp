/*
 * Keeps a switch's flag, mark object and listeners in step; clicks go through SetIsOn as well.
 */
#include "engine/gui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    // The mark changes first, so listeners find it up to date.
    ShowState();
    if (notify) onValueChanged_.Emit(on);
}

void Toggle::ShowState() {
    if (GameObject* mark = graphic_.Get()) mark->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (interactable_ && IsActiveAndEnabled()) SetIsOn(!isOn_);
}

}  // namespace engine

POMVALE_COMPONENT(engine::Toggle, "Toggle", engine::Component)
