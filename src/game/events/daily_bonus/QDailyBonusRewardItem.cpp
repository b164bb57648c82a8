/*
 * Draws one day of the bonus ladder as claimed, claimable or still to come, with its reward icons,
 * and turns a tap into an event only while the day is claimable. The light object doubles as that
 * state: Init switches it and OnClick reads it back.
 */
#include "game/events/daily_bonus/QDailyBonusRewardItem.h"

#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/events/daily_bonus/QDailyBonusHelper.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/home/rewards/RewardViews.h"
#include "game/playerdata/records/QDailyBonusData.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace {

// The day cells show their icons a touch over full size (25/24).
constexpr float kRewardScale = 1.0416666f;

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    // A reference that is not set or no longer resolves is skipped, so a cell may lack some of its
    // marks.
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void QDailyBonusRewardItem::Init(const std::shared_ptr<const QTableDailyBonus::Entry>& row, int day) {
    _day = day;
    const QDailyBonusData* data = QDailyBonusHelper::Data();
    const int current = data ? data->currentDay() : 0;
    // With current day 3 and reward day 2, day 3 is waiting: days 1 and 2 are checked, day 3 is
    // lit and day 4 is plain. Once reward day is 3, day 3 is checked too.
    const bool waiting = data && data->rewardDay() < current;
    Show(light, waiting && day == current);
    const bool claimed = day < current || (day == current && !waiting);
    Show(black, claimed);
    Show(check, claimed);
    if (engine::RectTransform* root = rewardRoot.Get()) {
        // Old icons go first, so a second Init does not add to them; without a row the cell stays
        // empty but keeps its label.
        RewardViews::ClearChildren(root->Owner());
        if (row)
            for (const auto& [id, item] :
                 QDropHelper::GetDropItems(row->DropId(), true).value_or(QDropHelper::DropDict{}))
                InitReward(item);
    }
    if (engine::UiText* label = dayDesc.Get()) QLocalizeLabel::SetText(*label, "TID_CODE_DAY_N", day);
}

void QDailyBonusRewardItem::InitReward(const DropItem& dropItem) {
    if (engine::RectTransform* root = rewardRoot.Get())
        QGameTools::ShowNormalItem(root->GetTransform(), dropItem, kRewardScale, false);
}

void QDailyBonusRewardItem::OnClick() {
    const engine::GameObject* lit = light.Get();
    if (lit && lit->ActiveSelf()) GetEventComp().Send(GameEvents::ClickDailyBonus::Create());
}

POMVALE_COMPONENT(QDailyBonusRewardItem, "QDailyBonusRewardItem", QComponentBase)
