/*
 * Shows the player's coin count on the text beside it. Start finds the text, lets Init reset the
 * counter, and then feeds both coin events and a preset number through Sync; without a text it
 * does none of this.
 */
#include "game/home/resources/QUserCoinLabel.h"

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/playerdata/UserDataProps.h"

void QUserCoinLabel::Start() {
    label = engine::Ref<engine::UiText>(Owner().GetComponent<engine::UiText>());
    if (!label) return;
    Init();
    engine::Ref<QUserCoinLabel> self(this);
    GetEventComp().Listen<UserDataProps::Coin>([self](UserDataProps::Coin* value) {
        if (self && value && self->label) self->Sync(*self->label, value->count, {});
    });
    if (_hasInitValue) Sync(*label, _initValue, {});
}

POMVALE_COMPONENT(QUserCoinLabel, "QUserCoinLabel", QUserResourceTarget)
