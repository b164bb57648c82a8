/*
 * Draws the eight-day bonus ladder from the daily-bonus record and turns a claim into an event.
 * Start subscribes to the events that can change the picture, then draws once itself, since no
 * event need arrive after opening. UpdateUI is the single redraw path: it returns the small cells
 * to a pool and takes them out again for days 1 to 6, while the two big cells are fixed scene
 * objects. Claiming only sends GetDailyBonus; the dialog hears the same event and redraws
 * afterwards.
 */
#include "game/events/daily_bonus/QMainDailyBonusDialog.h"

#include "engine/scene/Template.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/events/DailyDialogs.h"
#include "game/events/daily_bonus/QDailyBonusHelper.h"
#include "game/playerdata/records/QDailyBonusData.h"
#include "game/ui/localization/CommonUtilsLocalization.h"

void QMainDailyBonusDialog::Start() {
    QGameDialogBase::Start();
    engine::Ref<QMainDailyBonusDialog> self(this);
    auto& events = GetEventComp();
    events.Listen<GameEvents::RefreshDailyBonus>([self](auto*) {
        if (self) self->UpdateUI();
    });
    events.Listen<TimeProps::TimeState>([self](TimeProps::TimeState* state) {
        if (self && state && state->isTimeValid) self->UpdateUI();
    });
    // The logic's listener grants first; the dialog draws the claimed day a moment later.
    events.Listen<GameEvents::GetDailyBonus>([self](auto*) {
        if (self)
            BehaviourExt::Delay(self.Get(), 0.1f, [self] {
                // The dialog may be destroyed during the 0.1 second wait, so the reference is
                // tested again here.
                if (self) self->UpdateUI();
            });
    });
    events.Listen<GameEvents::ClickDailyBonus>([self](auto*) {
        if (self) self->OnClaim();
    });
    UpdateUI();
    UpdateDailyRefreshTime();
}

void QMainDailyBonusDialog::UpdateUI() {
    const QDailyBonusData* data = QDailyBonusHelper::Data();
    const bool has = data && data->HasNewReward();
    const int current = data ? data->currentDay() : 0;
    // Cells go back in day order and GetRewardItem takes from the front, so while all six live
    // each cell gets its old day again.
    for (auto& cell : _normalCells)
        if (cell) _pool.push_back(cell);
    _normalCells.clear();
    for (int day = 1; day <= kNormalDays; ++day) {
        QDailyBonusRewardItem* cell = GetRewardItem();
        if (!cell) break;
        cell->Owner().SetActive(true);
        cell->Init(QDailyBonusHelper::GetDailyBonusCfg(day), day);
        _normalCells.emplace_back(cell);
    }
    for (std::size_t i = 0; i < bigDayRewards.size() && i < 2; ++i)
        if (QDailyBonusRewardItem* cell = bigDayRewards[i].Get()) {
            // Index 0 is day 6 + 1 + 0 = 7 and index 1 is day 8; further entries are ignored by
            // the loop bound.
            const int day = kNormalDays + 1 + static_cast<int>(i);
            cell->Init(QDailyBonusHelper::GetDailyBonusCfg(day), day);
        }
    if (engine::GameObject* button = claimBtn.Get()) button->SetActive(has);
    if (engine::GameObject* button = claimedBtn.Get()) button->SetActive(!has);
    // On day 8 the tip stays hidden even when nothing is left to claim.
    if (engine::UiText* tip = dayRefreshTip.Get()) tip->Owner().SetActive(!has && current != 8);
}

void QMainDailyBonusDialog::UpdateDailyRefreshTime() {
    if (engine::UiText* tip = dayRefreshTip.Get())
        DailyDialogs::ShowRefreshTime(*tip, "TID_CODE_REWARD_REFRESH_DAILY");
}

QDailyBonusRewardItem* QMainDailyBonusDialog::GetRewardItem() {
    // Pooled references can outlive their cells, so dead ones are dropped until a live one turns
    // up or the pool is empty.
    while (!_pool.empty()) {
        engine::Ref<QDailyBonusRewardItem> cell = _pool.front();
        _pool.pop_front();
        if (cell) return cell.Get();
    }
    const QDailyBonusRewardItem* original = normalReward.Get();
    engine::RectTransform* root = normalRewardRoot.Get();
    if (!original || !root) return nullptr;
    engine::GameObject& copy = engine::Instantiate(original->Owner(), &root->Owner());
    CommonUtils::Normalize(copy.GetTransform());
    return copy.GetComponent<QDailyBonusRewardItem>();
}

QDailyBonusRewardItem* QMainDailyBonusDialog::Cell(int day) const {
    if (day >= 1 && day <= static_cast<int>(_normalCells.size()))
        return _normalCells[static_cast<std::size_t>(day - 1)].Get();
    // For a day below 7 this wraps to a huge unsigned value; the day test below keeps it from
    // being used.
    const std::size_t big = static_cast<std::size_t>(day - kNormalDays - 1);
    return day > kNormalDays && big < bigDayRewards.size() ? bigDayRewards[big].Get() : nullptr;
}

void QMainDailyBonusDialog::OnClaim() {
    const QDailyBonusData* data = QDailyBonusHelper::Data();
    if (!data || !data->HasNewReward()) {
        CommonUtils::Prompt("TID_UI_GOT_REWARD");
        return;
    }
    GetEventComp().Send(GameEvents::GetDailyBonus::Create());
}

POMVALE_COMPONENT(QMainDailyBonusDialog, "QMainDailyBonusDialog", QGameDialogBase)
