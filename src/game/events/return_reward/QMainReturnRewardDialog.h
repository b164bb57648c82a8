#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/types/DropItem.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace GameEvents::ui::ReturnReward {

// The welcome-back gift "Main_Return_Reward_Dialog": granted as soon as it shows; its claim button
// hands over to the common reward screen, and the pop-up queue goes on once that one closes.
class QMainReturnRewardDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("itemRoot", &QMainReturnRewardDialog::itemRoot);
        c.Field("desc", &QMainReturnRewardDialog::desc);
        c.Method("OnClaim", &QMainReturnRewardDialog::OnClaim);
    }

    static constexpr int kGiftItemId = 37;
    static constexpr int kGiftCount = 3600;

    void OnClaim();

    const DropItem& rewardDropItem() const { return _rewardDropItem; }

    engine::Ref<engine::RectTransform> itemRoot;
    engine::Ref<engine::UiText> desc;

protected:
    void Start() override;

private:
    DropItem _rewardDropItem;
    bool _claimed = false;
};

}  // namespace GameEvents::ui::ReturnReward

using QMainReturnRewardDialog = GameEvents::ui::ReturnReward::QMainReturnRewardDialog;
