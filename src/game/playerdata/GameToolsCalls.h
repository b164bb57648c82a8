#pragma once

#include <functional>

#include "game/config/tables/QTableEventDaviShop.h"
#include "game/core/types/ResourceSlot.h"

// The calls of the game-rules facade that the player-data logic makes, in one place so that a test
// sees each one. Each starts as the facade's own.
namespace playerdata {

struct GameToolsCalls {
    // The player lacks gems: offer the super sale or open the gem shop.
    std::function<void(ResourceSlot slot)> handleGemNotEnough;
    // The gem price of a full energy bar.
    std::function<int()> getEnergyRefillPrice;
    // The candy price of a row of the candy shop's track for this player and period.
    std::function<int(const QTableEventDaviShop::Entry& row)> getDaviShopCandyCount;
};

GameToolsCalls& GameTools();
void ResetGameTools();

// The facade's own calls. The facade sits above the player record and hands them in at start-up;
// the calls above start as these, and ResetGameTools puts them back.
struct GameToolsFacade {
    void (*handleGemNotEnough)(ResourceSlot slot) = nullptr;
    int (*getEnergyRefillPrice)() = nullptr;
    int (*getDaviShopCandyCount)(const QTableEventDaviShop::Entry& row) = nullptr;
};
void SetGameToolsFacade(const GameToolsFacade& facade);

}  // namespace playerdata
