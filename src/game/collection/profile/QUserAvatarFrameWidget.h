#pragma once

#include "engine/gui/UiImage.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// The frame round the player's avatar; it follows the record's frame, which has no art of its own,
// so the frame image stays empty.
class QUserAvatarFrameWidget : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("avatarFrame", &QUserAvatarFrameWidget::avatarFrame);
    }

    engine::Ref<engine::UiImage> avatarFrame;

protected:
    void Start() override;
};
