/*
 * Keeps one item of the menu bar in step with the page shown and turns a tap into a page request.
 * State events reach each listening item, which lights up if the menu is its own and goes plain if
 * not.
 */
#include "game/home/main/QMainDialogMenuItem.h"

#include "engine/gui/Toggle.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"

void QMainDialogMenuItem::Start() {
    engine::Ref<QMainDialogMenuItem> self(this);
    GetEventComp().Listen<GameEvents::UpdateMainDialogMenuState>(
        [self](GameEvents::UpdateMainDialogMenuState* event) {
            if (!self || !event) return;
            const bool shown = event->menu == self->menu;
            if (engine::GameObject* light = self->highLight.Get()) light->SetActive(shown);
            if (engine::GameObject* plain = self->normal.Get()) plain->SetActive(!shown);
            if (engine::Toggle* toggle = self->Owner().GetComponent<engine::Toggle>())
                toggle->SetIsOn(shown, false);
        });
    if (engine::Toggle* toggle = Owner().GetComponent<engine::Toggle>()) {
        _toggled = toggle->OnValueChanged().Connect([self](bool isOn) {
            if (self) self->OnSelected(isOn);
        });
    }
}

void QMainDialogMenuItem::OnSelected(bool isOn) {
    if (!isOn) {
        // The bar works as one group: the shown page's item cannot be switched off by itself.
        if (engine::Toggle* toggle = Owner().GetComponent<engine::Toggle>()) toggle->SetIsOn(true, false);
        // Leaving here means that tapping the shown page's item plays no sound and requests no
        // page.
        return;
    }
    auto& events = GetEventComp();
    events.Send(GameEvents::PlayAudio::Create(ButtonSound::Button));
    // The request goes out before the state event; its false asks QMainDialog::OnSelectMenu for
    // the animated move instead of a jump.
    events.Send(GameEvents::SelectMainDialogMenu::Create(menu, false));
    events.Send(GameEvents::UpdateMainDialogMenuState::Create(menu));
}

POMVALE_COMPONENT(QMainDialogMenuItem, "QMainDialogMenuItem", QComponentBase)
