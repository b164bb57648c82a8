#pragma once

#include <string>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The full-screen reward that follows a grant: the rewards in one row (two for more than four),
// each view playing the reward clip, with an optional title and description. It only shows what
// the caller granted, and can be closed once its opening has ended.
class QCommonRewardFullScreenDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("titleLabel", &QCommonRewardFullScreenDialog::titleLabel);
        c.Field("titleRoot", &QCommonRewardFullScreenDialog::titleRoot);
        c.Field("descLabel", &QCommonRewardFullScreenDialog::descLabel);
        c.Field("descRoot", &QCommonRewardFullScreenDialog::descRoot);
        c.Field("rewardGrid1", &QCommonRewardFullScreenDialog::rewardGrid1);
        c.Field("rewardGrid2", &QCommonRewardFullScreenDialog::rewardGrid2);
        c.Field("maskCloseBtn", &QCommonRewardFullScreenDialog::maskCloseBtn);
        c.Field("rewardAnimation", &QCommonRewardFullScreenDialog::rewardAnimation);
    }

    // Pushes "Main_Get_Reward"; null when the push gave something else.
    static QCommonRewardFullScreenDialog* ShowRewardDialog();

    // Empty keys hide their title or description.
    void Init(const QDropHelper::DropDict& rewards, const std::string& descTid, const std::string& titleTid);
    void Init(int itemId, int count, const std::string& desc, const std::string& title);
    void ShowReward(const QDropHelper::DropDict& rewards);
    void OnAppearFinished() override;

    const QDropHelper::DropDict& rewards() const { return _rewards; }

    engine::Ref<engine::UiText> titleLabel;
    engine::Ref<engine::GameObject> titleRoot;
    engine::Ref<engine::UiText> descLabel;
    engine::Ref<engine::GameObject> descRoot;
    engine::Ref<engine::RectTransform> rewardGrid1;
    engine::Ref<engine::RectTransform> rewardGrid2;
    engine::Ref<engine::GameObject> maskCloseBtn;
    // The clip asset every item view plays, "bundle:name" or a name in this dialog's bundle.
    std::string rewardAnimation;

private:
    QDropHelper::DropDict _rewards;
};
