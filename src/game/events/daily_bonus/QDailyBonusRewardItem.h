#pragma once

#include <memory>

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/config/tables/QTableDailyBonus.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/DropItem.h"

// One day of the daily-bonus dialog: its rewards, its number, and whether it is claimed (dimmed
// and ticked) or today's claimable day (lit, and a tap claims it).
class QDailyBonusRewardItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("black", &QDailyBonusRewardItem::black);
        c.Field("light", &QDailyBonusRewardItem::light);
        c.Field("dayDesc", &QDailyBonusRewardItem::dayDesc);
        c.Field("rewardRoot", &QDailyBonusRewardItem::rewardRoot);
        c.Field("check", &QDailyBonusRewardItem::check);
        c.Method("OnClick", &QDailyBonusRewardItem::OnClick);
    }

    // A day without a row keeps its number and state and shows no rewards.
    void Init(const std::shared_ptr<const QTableDailyBonus::Entry>& row, int day);
    void InitReward(const DropItem& dropItem);
    void OnClick();

    int day() const { return _day; }

    engine::Ref<engine::GameObject> black;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::UiText> dayDesc;
    engine::Ref<engine::RectTransform> rewardRoot;
    engine::Ref<engine::GameObject> check;

private:
    int _day = 0;
};
