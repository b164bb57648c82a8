// The game rules decided by the player's A/B group, the candy gift and shop prices, remote
// configuration and ads.

#include "game/gametools/QGameTools.h"
#include "game/gametools/GameRulesContext.h"

#include "base/Log.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameToolsServices.h"
#include "game/core/utils/CommonUtilsEnums.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserIapData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using gamerules::Config;
using gamerules::Player;

// No player means group 0, which meets none of the group tests below, so the default rules apply.
int Group() {
    QUserData* player = Player();
    return player ? player->abTestGroup() : 0;
}

int PlayerLevel() {
    QUserData* player = Player();
    return player ? player->GetLevel() : 0;
}

int WinStreak() {
    QUserData* player = Player();
    return player ? player->m3UserData().GetWinCount() : 0;
}

// A remote value changes a rule only when the server itself sent it.
std::optional<RemoteConfigValue> FetchedValue(std::string_view key) {
    // A value from another source is dropped just like a missing one, so each caller needs a
    // single fallback.
    auto value = QGameToolsServices::GetRemoteConfigByKey(key);
    if (!value || value->source != RemoteValueSource::RemoteValue) return std::nullopt;
    return value;
}

}  // namespace

bool QGameTools::IsVideoAdd3Move() { return Group() > 7; }
bool QGameTools::IsLessGem() { return Group() == 9; }
// Covers group 9 and groups from 11 up; group 10 is left out.
bool QGameTools::IsLessGem2() { return Group() == 9 || Group() > 10; }
bool QGameTools::IsOpenOptimizeExperience() { return Group() == 11; }

// Three things must hold together: group 11, a level failed today, and a running total of levels
// still within the limit for the player's level.
bool QGameTools::IsOptimizeExperience() {
    if (!IsOpenOptimizeExperience()) return false;
    QUserData* player = Player();
    if (!player) return false;
    const QM3UserData& m3 = player->m3UserData();
    // The day comes from the local clock and is compared as a whole date number, so the state ends
    // when the local date changes.
    const int today = QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetLocalNowTimeDate());
    // The limit itself still counts: for a player at level 50 a total of 20 passes and 21 does
    // not.
    return today == m3.levelFailedDateInt() &&
           m3.optimizeExperienceTotalLevels() <= GetOptimizeExperienceTotalLevels();
}

// The allowance shrinks as the player advances: level 99 gives 20, 100 and 299 give 15, 300 and
// 499 give 10, and 500 gives 7. Without a player the level is 0, which gives 20.
int QGameTools::GetOptimizeExperienceTotalLevels() {
    const int level = PlayerLevel();
    if (level < 100) return 20;
    if (level < 300) return 15;
    if (level <= 499) return 10;
    return 7;
}

// Group 4 gets a level meant to be out of reach, which keeps the gift shut in IsCandyGiftOpen.
// With no configuration the result is 0 and that check lets every level through.
int QGameTools::GetCandyGiftUnlockLevel() {
    if (Group() == 4) return 999999;
    auto config = Config();
    return config ? config->CandyGiftUnlock() : 0;
}

// The three window rules below are written as the designers set them; their boundaries differ
// ("up to" against "below") and are kept apart on purpose.
bool QGameTools::IsCandyGiftOpen() {
    const int level = PlayerLevel();
    // The unlock level comes before the win streak, so a streak can't open the gift early.
    if (level < GetCandyGiftUnlockLevel()) return false;
    // A streak opens the gift outside the windows too: in group 0 at level 150 it is shut with no
    // wins and open after one.
    if (WinStreak() > 0) return true;
    if (Group() > 4) return level <= 200;
    return level <= 100 || (level >= 200 && level <= 300) || (level >= 500 && level <= 600) ||
           (level >= 800 && level <= 900) || (level >= 1100 && level <= 1200);
}

// Gives the first level of the window the player is in or, between windows, of the next one: level
// 80 gives 15 and level 150 gives 200. In groups above 4 there is one window, and past level 200
// the result is 0.
int QGameTools::GetCandyGiftOpenLevel() {
    const int level = PlayerLevel();
    if (Group() > 4) return level <= 200 ? 15 : 0;
    if (level <= 100) return 15;
    if (level <= 300) return 200;
    if (level <= 600) return 500;
    if (level <= 900) return 800;
    return 0;
}

// The edges are not uniform: level 99 gives 100 but level 100 already gives 300, and 599 gives 600
// while 600 gives 900.
int QGameTools::GetCandyGiftCloseLevel() {
    if (Group() > 4) return 200;
    const int level = PlayerLevel();
    if (level < 100) return 100;
    if (level < 300) return 300;
    if (level <= 599) return 600;
    return 900;
}

std::vector<QElementName> QGameTools::GetCandyGiftBooster() {
    // Streaks above three use the rows for three wins. With no streak, rows for zero wins are
    // looked up.
    const int wins = std::min(3, WinStreak());
    std::vector<QElementName> boosters;
    for (const auto& row : QTableManager::Instance().GetCandyGift().entries()) {
        // Several rows may match; their rewards are all added in table order, and repeats are
        // kept.
        if (row->WinTimes() != wins) continue;
        for (int i = 0; i < row->RewardCount(); ++i) {
            const std::string cell = row->GetRewardByIndex(i);
            if (CommonUtils::IsConfigStringNull(cell)) continue;
            // A misspelt cell costs the player one gift piece, not the level start.
            try {
                boosters.push_back(CommonUtils::ParseEnum<QElementName>(cell, true));
            } catch (const std::invalid_argument&) {
                base::Log::Error("candy_gift row " + std::to_string(row->Id()) + ": \"" + cell +
                                 "\" is no element name");
            }
        }
    }
    return boosters;
}

// Raises the candy count, not the price, for players in the IsLessGem2 groups; others get the
// table's count. For 15 candies, a start level of 50 gives 30, 200 gives 22 and 500 gives 18.
int QGameTools::GetDaviShopCandyCount(const QTableEventDaviShop::Entry& entry) {
    const int candies = entry.CandyCount();
    QUserData* player = Player();
    if (!IsLessGem2() || !player) return candies;
    // Prices hold for the whole shop period: the level it started at decides, recorded on first use.
    QDaviShopData& shop = player->DaviShopData();
    // Zero stands for "not recorded yet", so this getter writes to the player's record on its
    // first use. A player who goes from level 99 to 100 afterwards keeps the doubled count.
    if (shop.levelWhenStart() == 0) shop.SetLevelWhenStart(player->GetLevel());
    const int level = shop.levelWhenStart();
    if (level < 100) return candies * 2;
    const float factor = level <= 499 ? 1.5f : 1.2f;
    // In the default rounding mode nearbyint sends halves to the even number, which is why 22.5
    // becomes 22 and not 23.
    return static_cast<int>(std::nearbyint(static_cast<float>(candies) * factor));
}

// The server's value wins over the local configuration. If neither exists the result is 0, and
// IsInterAdUnlock then holds at any level from 0 up.
int QGameTools::GetInterShowAdLevel() {
    if (auto value = FetchedValue("ShowAdLevel")) return static_cast<int>(value->LongValue());
    auto config = Config();
    return config ? config->ShowAdLevel() : 0;
}

// Minus one means the server sent no version; IsVersionUpdate tests for a positive number before
// it compares.
std::int64_t QGameTools::GetServerVersion() {
    auto value = FetchedValue("Android_V");
    return value ? value->LongValue() : -1;
}

bool QGameTools::IsRemoteIosPrivilege() {
    auto value = FetchedValue("IOS_Privilege_New");
    return value ? value->BoolValue() : false;
}

bool QGameTools::IsVersionUpdate() {
    const std::int64_t version = GetServerVersion();
    // The event goes out on each call, with "-1" when there is no server version.
    QEventManager::Instance()->Send(
        GameEvents::DebugSetValue::Create("ServerVersion", std::to_string(version)));
    return version > 0 && version > QGameConfig::NativeVersion;
}

// The lowest unlock level among the video slots is held back to the unlimited-move level, then
// capped by the interstitial level. With slots at 12 and 30, unlimited moves at 20 and
// interstitials at 25, max(20, 12) is 20 and min(25, 20) is 20.
int QGameTools::MinAdLevel() {
    // Stands in as the unlock level when the slot table is empty.
    int lowestUnlock = 999;
    const auto& slots = QTableManager::Instance().GetAdsVideo().entries();
    if (!slots.empty()) {
        lowestUnlock = slots.front()->UnlockLevel();
        for (const auto& row : slots) lowestUnlock = std::min(lowestUnlock, row->UnlockLevel());
    }
    auto config = Config();
    const int unlimitedMoves = config ? config->UnlimitedMoveLevel() : 0;
    return std::min(GetInterShowAdLevel(), std::max(unlimitedMoves, lowestUnlock));
}

bool QGameTools::IsRemoveAd() {
    QUserData* player = Player();
    return player && (player->removeAds() || player->iapData().IsPaidUser());
}

// Level 0 is also what a missing player reads as, so no banner is unlocked before there is a
// player.
bool QGameTools::IsBannerAdUnlock() { return PlayerLevel() > 0; }
bool QGameTools::IsInterAdUnlock() { return PlayerLevel() >= GetInterShowAdLevel(); }
