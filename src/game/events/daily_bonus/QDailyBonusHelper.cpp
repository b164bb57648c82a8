/*
 * Answers whether the daily bonus is open and which table row a day uses, reading the current
 * player anew at each call and keeping no state of its own.
 */
#include "game/events/daily_bonus/QDailyBonusHelper.h"

#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/gametools/GameRulesContext.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDailyBonusData.h"

namespace {

// Scans the table in order; the first row that matches both group and day wins.
std::shared_ptr<const QTableDailyBonus::Entry> FindRow(int group, int day) {
    for (const auto& row : QTableManager::Instance().GetDailyBonus().entries())
        if (row->AbGroup() == group && row->Day() == day) return row;
    return nullptr;
}

}  // namespace

std::shared_ptr<const QTableDailyBonus::Entry> QDailyBonusHelper::GetDailyBonusCfg(int day) {
    const QUserData* player = gamerules::Player();
    // The fallback works per day: a group with its own row for day 2 only still takes day 3 from
    // the default group.
    if (player)
        if (auto row = FindRow(player->abTestGroup(), day)) return row;
    return FindRow(QGameConfig::DefaultABGroup, day);
}

bool QDailyBonusHelper::IsUnlocked() {
    const QUserData* player = gamerules::Player();
    auto config = gamerules::Config();
    return player && config && player->GetLevel() >= config->DailyBonusLevel();
}

bool QDailyBonusHelper::IsFeatureValid() {
    const QDailyBonusData* data = Data();
    return data && !data->IsClaimAllReward() && IsUnlocked();
}

QDailyBonusData* QDailyBonusHelper::Data() {
    // Points into the player's own record, so changes made through it change the player's data.
    QUserData* player = gamerules::Player();
    return player ? &player->dailyBonusData() : nullptr;
}
