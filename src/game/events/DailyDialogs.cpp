/*
 * Carries a daily reward from the roll to the player: one event per item for the grant, then a
 * dialog that lists the same items. Dialogs go through one guarded push, so callers get null
 * instead of an exception when a template is missing, and must check for it. The refresh label
 * depends on server time being valid.
 */
#include "game/events/DailyDialogs.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "base/Log.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/home/rewards/QCommonRewardFullScreenDialog.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace DailyDialogs {

QGameDialogBase* Push(const std::string& name, bool onlyIfAbsent) {
    QUIManager* manager = QUIManager::Existing();
    if (!manager) return nullptr;
    try {
        // Only std::invalid_argument is caught; other exceptions pass on to the caller.
        return onlyIfAbsent ? manager->PushDialogIfNotExist("otherui", name)
                            : manager->PushDialog("otherui", name);
    } catch (const std::invalid_argument& error) {
        base::Log::Error("The dialog " + name + " cannot be shown: " + error.what());
        return nullptr;
    }
}

void Grant(const QDropHelper::DropDict& rewards, ResourceSlot slot) {
    QEventManager* bus = QEventManager::Instance();
    for (const auto& [id, item] : rewards)
        bus->Send(GameEvents::UserAddItem::Create(std::make_shared<DropItem>(item), slot, true));
}

QCommonRewardFullScreenDialog* ShowReward(const QDropHelper::DropDict& rewards, const std::string& descKey,
                                          const std::string& titleKey, bool onlyIfAbsent) {
    // The cast also gives null for a dialog of another type, which then stays open but unfilled.
    auto* dialog = dynamic_cast<QCommonRewardFullScreenDialog*>(Push("Main_Get_Reward", onlyIfAbsent));
    if (dialog) dialog->Init(rewards, descKey, titleKey);
    return dialog;
}

std::string NextRefreshClock() {
    const base::DateTime next = QNewTimeUtils::GetNextRefreshTimeInLocalZone();
    // Both numbers are padded to two digits: 5 hours and 7 minutes give "05:07".
    return fmt::format("{:02}:{:02}", next.Hour(), next.Minute());
}

void ShowRefreshTime(engine::UiText& label, const std::string& key) {
    if (QNewTimeUtils::isTimeValid())
        QLocalizeLabel::SetText(label, key, NextRefreshClock());
    else
        QLocalizeLabel::SetText(label, "TID_UI_TASK_OFFLINE");
}

}  // namespace DailyDialogs
