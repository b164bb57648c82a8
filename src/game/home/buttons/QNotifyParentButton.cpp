/*
 * Shows a red dot and a new-feature mark on a grouping button and removes both when it is clicked.
 * Child buttons switch them on through the setters; the click switches them off here without
 * touching the children's own records.
 */
#include "game/home/buttons/QNotifyParentButton.h"

#include "engine/gui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

void QNotifyParentButton::Awake() {
    if (engine::Button* button = Owner().GetComponent<engine::Button>()) {
        engine::Ref<QNotifyParentButton> self(this);
        _click = button->OnClick().Connect([self] {
            if (self) self->OnButtonClick();
        });
    }
}

void QNotifyParentButton::SetNotify(bool notify) {
    if (engine::GameObject* dot = goRedmark.Get()) dot->SetActive(notify);
}

void QNotifyParentButton::SetNewFeature(bool show, const std::shared_ptr<const engine::Template>& mark) {
    if (!show) {
        if (engine::GameObject* shown = _newFeatureObj.Get()) Owner().GetWorld().Destroy(*shown);
        _newFeatureObj = {};
        return;
    }
    if (_newFeatureObj || !mark) return;
    engine::GameObject& made = engine::Instantiate(*mark, &Owner());
    // The scale is set before the mark is activated, so it first appears at newFeatureScale.
    made.GetTransform().SetLocalScale(newFeatureScale);
    made.SetActive(true);
    _newFeatureObj = engine::Ref<engine::GameObject>(&made);
}

void QNotifyParentButton::OnButtonClick() {
    SetNotify(false);
    // Hiding never uses the template, so null is enough here.
    SetNewFeature(false, nullptr);
}

POMVALE_COMPONENT(QNotifyParentButton, "QNotifyParentButton", engine::Component)
