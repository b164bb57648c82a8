/*
 * Redraws the avatar frame image when an AvatarFrameId event arrives; Start itself only registers
 * the listener.
 */
#include "game/collection/profile/QUserAvatarFrameWidget.h"

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/UserDataProps.h"

POMVALE_COMPONENT(QUserAvatarFrameWidget, "QUserAvatarFrameWidget", QComponentBase)

void QUserAvatarFrameWidget::Start() {
    QComponentBase::Start();
    engine::Ref<QUserAvatarFrameWidget> self(this);
    GetEventComp().Listen<UserDataProps::AvatarFrameId>([self](UserDataProps::AvatarFrameId*) {
        QUserData* player = gamerules::Player();
        // The event is just a signal: the id is read from the player, so without one the image
        // stays as it is.
        if (!self || !player) return;
        QGameTools::ShowAvatarFrame(self->avatarFrame.Get(), player->GetAvatarFrameId());
    });
}
