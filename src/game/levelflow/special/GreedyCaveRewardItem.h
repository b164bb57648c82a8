#pragma once

#include <memory>
#include <vector>

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/types/DropItem.h"

// One prize of a greedy cave's run: the item's icon and its count.
class GreedyCaveRewardItem : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<GreedyCaveRewardItem>& c) {
        c.Field("icon", &GreedyCaveRewardItem::icon);
        c.Field("num", &GreedyCaveRewardItem::num);
    }

    void Init(const DropItem& item);

    // One prize per drop-group column of the cave's drop, in column order; a column without a
    // group row keeps its place as null, so that prize k stays the prize of cave level k.
    static std::vector<std::shared_ptr<DropItem>> PreviewOfDrop(int dropId);

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> num;
};
