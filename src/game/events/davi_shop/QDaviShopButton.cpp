/*
 * Opens the candy shop on a tap and plays the count-up when a score event for this button's own
 * event arrives. The tap only sends OpenDaviShopDialog, so the network check stays with the
 * listener.
 */
#include "game/events/davi_shop/QDaviShopButton.h"

#include <string>

#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/timers/BehaviourExt.h"

void QDaviShopButton::OnStart() {
    engine::Ref<QDaviShopButton> self(this);
    GetEventComp().Listen<GameEvents::EventAddScoreAnimation>([self](GameEvents::EventAddScoreAnimation* e) {
        if (!self || !e || e->eventName != self->eventName) return;
        if (engine::UiText* label = self->addCountLabel.Get()) label->SetText("+" + std::to_string(e->score));
        engine::GameObject* animation = self->addAnimation.Get();
        if (!animation) return;
        animation->SetActive(true);
        // The clip's end callback holds its own weak reference, as the object may be gone by the
        // time the clip finishes.
        engine::Ref<engine::GameObject> shown(animation);
        BehaviourExt::PlayObjectAnimation(self.Get(), animation, kAddClip, [shown] {
            if (shown) shown->SetActive(false);
        });
    });
    // The base start runs last, so a score event sent during it already finds the listener.
    QEventUIButton::OnStart();
}

void QDaviShopButton::OnButton() { GetEventComp().Send(GameEvents::OpenDaviShopDialog::Create()); }

POMVALE_COMPONENT(QDaviShopButton, "QDaviShopButton", QEventUIButton)
