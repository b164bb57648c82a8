#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The chest that opens when a jigsaw is completed, with what it held.
class QCommonChestRewardDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("chest", &QCommonChestRewardDialog::chest);
        c.Field("rewardGrid", &QCommonChestRewardDialog::rewardGrid);
    }

    void Init(const QDropHelper::DropDict& rewards);

    engine::Ref<engine::GameObject> chest;
    engine::Ref<engine::RectTransform> rewardGrid;
};
