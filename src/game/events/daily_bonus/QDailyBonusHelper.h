#pragma once

#include <memory>

#include "game/config/tables/QTableDailyBonus.h"

class QDailyBonusData;

// Look-ups of the daily bonus over its table and the current player record.
class QDailyBonusHelper {
public:
    // The row of a bonus day for the player's A/B group, else the default group's; null when
    // neither has one.
    static std::shared_ptr<const QTableDailyBonus::Entry> GetDailyBonusCfg(int day);
    // Days are left to claim and the player has reached the bonus level.
    static bool IsFeatureValid();
    // The player reached the bonus level (false without a player).
    static bool IsUnlocked();
    // The current player's record; null without a player.
    static QDailyBonusData* Data();
};
