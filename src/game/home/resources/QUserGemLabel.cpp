/*
 * Shows the player's gem count through Sync, fed by gem events and by a preset number if there is
 * one. Init comes before either, because it resets the shown number that Sync compares against.
 */
#include "game/home/resources/QUserGemLabel.h"

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/playerdata/UserDataProps.h"

void QUserGemLabel::Start() {
    label = engine::Ref<engine::UiText>(Owner().GetComponent<engine::UiText>());
    if (!label) return;
    Init();
    engine::Ref<QUserGemLabel> self(this);
    GetEventComp().Listen<UserDataProps::Gem>([self](UserDataProps::Gem* value) {
        if (self && value && self->label) self->Sync(*self->label, value->count, {});
    });
    if (_hasInitValue) Sync(*label, _initValue, {});
}

POMVALE_COMPONENT(QUserGemLabel, "QUserGemLabel", QUserResourceTarget)
