#pragma once

#include "engine/gui/UiImage.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// The player's avatar wherever a screen places it; it follows the record's avatar.
class QUserAvatarWidget : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("avatar", &QUserAvatarWidget::avatar);
    }

    engine::Ref<engine::UiImage> avatar;

protected:
    void Start() override;
};
