/*
 * Ties a button object to the manager's record for its id. Awake registers the button, which
 * applies the stored flags at once, and OnDestroy unregisters it. The setters only change what is
 * on screen and keep no flags of their own.
 */
#include "game/home/buttons/QNotifyButton.h"

#include "engine/gui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/home/buttons/QNotifyParentButton.h"

void QNotifyButton::Awake() {
    QMenuButtonManager::Instance().RegisterButton(id, *this);
    if (engine::Button* button = Owner().GetComponent<engine::Button>()) {
        engine::Ref<QNotifyButton> self(this);
        _click = button->OnClick().Connect([self] {
            if (self) self->OnButtonClick();
        });
    }
}

void QNotifyButton::OnDestroy() {
    QMenuButtonManager::Instance().UnregisterButton(id, *this);
    QComponentBase::OnDestroy();
}

void QNotifyButton::SetVisible(bool visible) {
    // With a lock object the button stays active and the lock is switched on while visible is
    // false; without one the whole object is hidden.
    if (engine::GameObject* lock = goLock.Get())
        lock->SetActive(!visible);
    else
        Owner().SetActive(visible);
}

void QNotifyButton::SetNotify(bool notify) {
    if (engine::GameObject* dot = goRedmark.Get()) dot->SetActive(notify);
}

void QNotifyButton::SetNewFeature(bool show, const std::shared_ptr<const engine::Template>& mark) {
    if (!show) {
        if (engine::GameObject* shown = _newFeatureObj.Get()) Owner().GetWorld().Destroy(*shown);
        _newFeatureObj = {};
        return;
    }
    // There is at most one mark: a repeated show keeps the existing one, and without a template
    // none is made.
    if (_newFeatureObj || !mark) return;
    engine::GameObject& made = engine::Instantiate(*mark, &Owner());
    made.SetActive(true);
    _newFeatureObj = engine::Ref<engine::GameObject>(&made);
}

void QNotifyButton::ActiveParentButtonNotify() {
    if (QNotifyParentButton* parent = parentButton.Get()) parent->SetNotify(true);
}

void QNotifyButton::ActiveParentButtonNewFeature(const std::shared_ptr<const engine::Template>& mark) {
    if (QNotifyParentButton* parent = parentButton.Get()) parent->SetNewFeature(true, mark);
}

// The click goes through the manager so that the stored flag is cleared too; removing only the
// mark would let it return at the next registration.
void QNotifyButton::OnButtonClick() { QMenuButtonManager::Instance().SetNewFeature(id, false); }

POMVALE_COMPONENT(QNotifyButton, "QNotifyButton", QComponentBase)
