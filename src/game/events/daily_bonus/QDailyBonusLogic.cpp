/*
 * Reacts to game events by moving the player's daily bonus record on and then bringing the home
 * button and red dot in line with it. The record holds the state, and the handlers read it again
 * each time instead of caching it. Because of that, a handler that changes the record must do so
 * before it notifies. A claim and the automatic pop-up each follow their own path, and both show
 * their dialogs through DailyDialogs.
 */
#include "game/events/daily_bonus/QDailyBonusLogic.h"

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/events/DailyDialogs.h"
#include "game/events/daily_bonus/QDailyBonusHelper.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/levelflow/QEraseManager.h"
#include "game/playerdata/UserDataProps.h"
#include "game/playerdata/records/QDailyBonusData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

constexpr const char* kDialog = "Main_Daily_Bonus";

bool InLevel() {
    // Existing may give null when there is no manager, which counts as not being in a level.
    auto* manager = QMatch3::QEraseManager::Existing();
    return manager && manager->IsInM3();
}

}  // namespace

bool QDailyBonusLogic::IsUnlocked() { return QDailyBonusHelper::IsUnlocked(); }

bool QDailyBonusLogic::IsAllClaimed() {
    const QDailyBonusData* data = QDailyBonusHelper::Data();
    // False without a player; the button stays hidden all the same, because IsUnlocked is false
    // then too.
    return data && data->IsClaimAllReward();
}

bool QDailyBonusLogic::IsButtonVisible() { return IsUnlocked() && !IsAllClaimed(); }

void QDailyBonusLogic::registerEvents() {
    // The handlers hold a Ref instead of the bare this pointer, so one that runs after the
    // component is gone does nothing.
    engine::Ref<QDailyBonusLogic> self(this);
    auto& events = GetEventComp();
    auto refreshButton = [self](auto*) {
        if (!self) return;
        self->NotifyButtonVisible();
        self->NotifyRedPoint();
    };
    events.Listen<GameEvents::GetDailyBonus>([self](auto*) {
        if (self) self->Claim();
    });
    events.Listen<GameEvents::NormalDayRefresh>([self](auto*) {
        if (!self || !IsUnlocked()) return;
        // Refreshed before the two notifications, which read the record and would otherwise show
        // the state of the day before.
        if (QDailyBonusData* data = QDailyBonusHelper::Data()) data->RefreshReward();
        self->NotifyButtonVisible();
        self->NotifyRedPoint();
    });
    events.Listen<GameEvents::UserDataLoaded>([self](auto*) {
        if (!self || !IsUnlocked()) return;
        self->NotifyButtonVisible();
        self->NotifyRedPoint();
    });
    events.Listen<UserDataProps::Level>([self](auto*) {
        if (!self) return;
        // Comes first so that a level-up which opens the feature lights the red dot at once.
        self->TryUnlockFeature();
        self->NotifyButtonVisible();
        self->NotifyRedPoint();
    });
    events.Listen<GameEvents::TryPopDialog>([self](GameEvents::TryPopDialog* event) {
        // Unanswered, the queue goes on with its next row.
        if (self && event && event->eventType == PopEvent::daily_bonus) self->TryPop(event->trigger);
    });
    events.Listen<GameEvents::NormalDayNotRefresh>(refreshButton);
    events.Listen<GameEvents::GameToHome>(refreshButton);
    events.Listen<GameEvents::OpenDailyBonusDialog>([](auto*) {
        // The same conditions as the home button apply, so a request before the bonus level or
        // after the last claim opens nothing.
        if (IsButtonVisible()) DailyDialogs::Push(kDialog, true);
    });
}

void QDailyBonusLogic::TryUnlockFeature() {
    QDailyBonusData* data = QDailyBonusHelper::Data();
    // Day 0 means that no day has been offered yet; with any later day this does nothing, so
    // repeated level-ups are harmless.
    if (data && data->currentDay() == 0 && IsUnlocked()) data->RefreshReward();
}

void QDailyBonusLogic::NotifyButtonVisible() {
    QMenuButtonManager::Instance().SetVisible(MenuButtonId::Daily_Bonus, IsButtonVisible());
}

void QDailyBonusLogic::NotifyRedPoint() {
    const QDailyBonusData* data = QDailyBonusHelper::Data();
    // The level is checked as well, so a waiting day does not light the dot on a feature that is
    // still locked.
    const bool on = data && IsUnlocked() && data->HasNewReward();
    QMenuButtonManager::Instance().SetNotify(MenuButtonId::Daily_Bonus, on);
    // An open dialog draws itself again.
    if (on) GetEventComp().Send(GameEvents::RefreshDailyBonus::Create());
}

void QDailyBonusLogic::Claim() {
    QDailyBonusData* data = QDailyBonusHelper::Data();
    if (!data) return;
    // Read before GetReward changes the record, so that the row and the log line belong to the day
    // being claimed.
    const int day = data->currentDay();
    if (auto row = QDailyBonusHelper::GetDailyBonusCfg(day)) {
        // Rolled once and used for both the grant and the dialog, so the player sees exactly what
        // was granted. A missing roll becomes an empty map.
        QDropHelper::DropDict rolled =
            QDropHelper::GetDropItems(row->DropId(), true).value_or(QDropHelper::DropDict{});
        DailyDialogs::Grant(rolled, ResourceSlot::DailyBonus);
        DailyDialogs::ShowReward(rolled, "TID_UI_REWARD_DESC", "TID_GET_REWARD_TITLE");
    } else {
        base::Log::Error("cant't find daily bonus entry " + std::to_string(day));
    }
    data->GetReward();
    // Must follow GetReward, since the dot is worked out from the claim state that call updates.
    NotifyRedPoint();
}

bool QDailyBonusLogic::TryPop(const PopTrigger& trigger) {
    QDailyBonusData* data = QDailyBonusHelper::Data();
    // These checks come before the mark is written, so a refusal, for example inside a level, does
    // not use up the day's pop-up.
    if (!data || !QNewTimeUtils::isTimeValid() || !IsUnlocked() || InLevel() || !data->HasNewReward())
        return false;
    const std::string mark = QDailyBonusData::PopMarkKey(data->currentDay());
    if (base::Preferences::Shared().GetInt(mark, 0) > 0) return false;
    // The first offer finds 0, stores 1 and goes on; a second one for the same day finds 1 and
    // returns false. Stored before the push, so a dialog that fails to load is not tried again
    // that day.
    base::Preferences::Shared().SetInt(mark, 1);
    QGameDialogBase* dialog = DailyDialogs::Push(kDialog, false);
    // The dialog may be null here; the trigger is still called with an empty Ref and the offer
    // counts as answered.
    if (trigger) trigger(engine::Ref<QGameDialogBase>(dialog));
    return true;
}

POMVALE_COMPONENT(QDailyBonusLogic, "QDailyBonusLogic", QLogicBase)
