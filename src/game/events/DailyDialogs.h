#pragma once

#include <string>

#include "game/core/types/ResourceSlot.h"
#include "game/home/rewards/QDropHelper.h"

namespace engine {
class UiText;
}
class QGameDialogBase;
class QCommonRewardFullScreenDialog;

// What the daily features' screens share: opening their dialogs of bundle "otherui" without
// letting a missing template stop the caller, granting a rolled reward and showing it, and the
// label that says when the next game day starts.
namespace DailyDialogs {

// Null (logged) when the dialog cannot be loaded or, with onlyIfAbsent, is already open.
QGameDialogBase* Push(const std::string& name, bool onlyIfAbsent);
// Sends one grant per entry, in the roll's order.
void Grant(const QDropHelper::DropDict& rewards, ResourceSlot slot);
// Pushes "Main_Get_Reward" (unless one is open, when asked) and fills it; null when none shows.
QCommonRewardFullScreenDialog* ShowReward(const QDropHelper::DropDict& rewards, const std::string& descKey,
                                          const std::string& titleKey, bool onlyIfAbsent = false);
// The next game day's start in the device's zone as "HH:mm".
std::string NextRefreshClock();
// `key` with that clock while server time is valid, else the offline text.
void ShowRefreshTime(engine::UiText& label, const std::string& key);

}  // namespace DailyDialogs
