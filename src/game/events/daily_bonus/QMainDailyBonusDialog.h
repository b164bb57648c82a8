#pragma once

#include <deque>
#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/events/daily_bonus/QDailyBonusRewardItem.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The daily-bonus dialog "Main_Daily_Bonus": the eight days of the ladder, six small cells and the
// two big days, the claim button (or the claimed one) and when the next day comes.
class QMainDailyBonusDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("normalReward", &QMainDailyBonusDialog::normalReward);
        c.Field("normalRewardRoot", &QMainDailyBonusDialog::normalRewardRoot);
        c.Field("bigDayRewards", &QMainDailyBonusDialog::bigDayRewards);
        c.Field("claimBtn", &QMainDailyBonusDialog::claimBtn);
        c.Field("claimedBtn", &QMainDailyBonusDialog::claimedBtn);
        c.Field("dayRefreshTip", &QMainDailyBonusDialog::dayRefreshTip);
        c.Method("OnClaim", &QMainDailyBonusDialog::OnClaim);
    }

    static constexpr int kNormalDays = 6;

    void UpdateUI();
    void UpdateDailyRefreshTime();
    QDailyBonusRewardItem* GetRewardItem();
    void OnClaim();

    // The cell drawn for a day (1 to 8), null when none is.
    QDailyBonusRewardItem* Cell(int day) const;

    // A hidden cell inside the dialog, copied for days 1 to 6.
    engine::Ref<QDailyBonusRewardItem> normalReward;
    engine::Ref<engine::RectTransform> normalRewardRoot;
    std::vector<engine::Ref<QDailyBonusRewardItem>> bigDayRewards;
    engine::Ref<engine::GameObject> claimBtn;
    engine::Ref<engine::GameObject> claimedBtn;
    engine::Ref<engine::UiText> dayRefreshTip;

protected:
    void Start() override;

private:
    std::deque<engine::Ref<QDailyBonusRewardItem>> _pool;
    std::vector<engine::Ref<QDailyBonusRewardItem>> _normalCells;
};
