#pragma once

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// The content of one flying item icon: the item's picture and, for more than one, its count.
class QFlyResource : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("icon", &QFlyResource::icon);
        c.Field("countLabel", &QFlyResource::countLabel);
    }

    // False when the icon cannot be shown; the overlay then flies nothing.
    bool Init(int itemId, int count);

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> countLabel;
};
