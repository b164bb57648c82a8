#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"

// What the player record reads of the clocks, the device and other features' tables, gathered in
// one place so that a test or a repeated run can set each of them from outside. Each starts as the
// game's own source.
class ILabelUpdateAnim;

namespace playerdata {

struct RecordEnvironment {
    // The device clock: Unix milliseconds in UTC, which the player can set.
    std::function<std::int64_t()> utcNowMilliseconds;
    // The game day (boundary 05:00 UTC) and the local date, as year*10000+month*100+day.
    std::function<int()> gameDayDateInt;
    std::function<int()> localDateInt;
    // Clock-change-resistant local time in seconds: energy recovery runs on it.
    std::function<std::int64_t()> localStableTime;
    // The device's local date-time, for the moment energy is full again.
    std::function<base::DateTime()> localNow;
    // Whether server time is trusted, and its game day as year*10000+month*100+day.
    std::function<bool()> isTimeValid;
    std::function<int()> serverGameDay;
    // This device's id; it keys the device's counter in the version map. Empty when none.
    std::function<std::string()> clientId;
    // A random player name in the player's language.
    std::function<std::string()> randomPlayerName;
};

RecordEnvironment& Environment();
// Puts every source back to the game's own.
void ResetEnvironment();
// The random player name comes from the rules facade, which sits above the record and hands its
// source in at start-up; until then the name is empty.
void SetRandomPlayerNameSource(std::string (*source)());
// The resource labels' count-up style, handed to them when a flying icon lands. The labels sit
// above the record and hand their maker in at start-up; until then the labels jump.
void SetCountUpAnimationSource(std::shared_ptr<ILabelUpdateAnim> (*source)());
std::shared_ptr<ILabelUpdateAnim> CountUpAnimation();

// Lookups in other features' tables that the record's sub-records rely on.
// TODO(feature): QEndlessTreasureHelper::GetMaxChestId once the endless treasure lands.
int MaxEndlessChestId();
// The id of the store row whose Android or iOS product id equals productId exactly, or -1; the
// shop's QIapHelper::FindIapIdByProductId answers with this one.
int FindIapIdByProductId(const std::string& productId);
// The price in dollars of the first store row whose product id equals productId ignoring case;
// none when no row does.
bool FindIapPriceByProductIdIgnoreCase(const std::string& productId, float& purchaseDollar);
// The buy limit of a store row, 0 when the row is missing.
int IapBuyLimit(int iapId);
// The name of a row of the event table, empty when missing.
std::string EventName(int eventId);

}  // namespace playerdata
