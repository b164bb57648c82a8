#pragma once

#include "game/core/base/QLogicBase.h"

// Links the player's social account and keeps the friends list. At start-up it tells the login
// which social platform it could restore a login of.
// TODO(feature): the social platforms, binding, friends and the binding reward come with the
// social services; until then no platform is ever restored.
class QSocialLogic : public QLogicBase {
public:
    // How long after the request the restored platform is answered.
    static constexpr float kRetrieveDelay = 0.1f;

    void registerEvents() override;
};
