#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

class QUserData;

// One copy's row in the record chooser: its level, coins, gems and current energy beside the
// kit's icons, so that the player can tell the copies apart at a glance.
class UserItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("title", &UserItem::title);
        c.Field("level", &UserItem::level);
        c.Field("coin", &UserItem::coin);
        c.Field("gem", &UserItem::gem);
        c.Field("energy", &UserItem::energy);
    }

    // Shows the record's figures as decimal numbers; a missing record leaves the row as it is.
    void Show(const QUserData* record);

    engine::Ref<engine::UiText> title;
    engine::Ref<engine::UiText> level;
    engine::Ref<engine::UiText> coin;
    engine::Ref<engine::UiText> gem;
    engine::Ref<engine::UiText> energy;
};
