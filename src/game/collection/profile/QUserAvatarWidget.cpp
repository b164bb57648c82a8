/*
 * Redraws the avatar image when an AvatarId event arrives; Start itself only registers the
 * listener.
 */
#include "game/collection/profile/QUserAvatarWidget.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"

POMVALE_COMPONENT(QUserAvatarWidget, "QUserAvatarWidget", QComponentBase)

void QUserAvatarWidget::Start() {
    QComponentBase::Start();
    engine::Ref<QUserAvatarWidget> self(this);
    GetEventComp().Listen<UserDataProps::AvatarId>([self](UserDataProps::AvatarId*) {
        QUserData* player = gamerules::Player();
        // The event is just a signal: id and picture address both come from the player, so without
        // one nothing is redrawn.
        if (!self || !player) return;
        QGameTools::ShowAvatar(self->avatar.Get(), player->GetAvatarId(), player->GetAvatarUrl());
    });
}
