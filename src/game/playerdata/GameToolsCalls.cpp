#include "game/playerdata/GameToolsCalls.h"

#include <exception>
#include <string>

#include "base/Log.h"

namespace playerdata {

namespace {

GameToolsFacade& Facade() {
    static GameToolsFacade facade;
    return facade;
}

// Each default asks the facade when it runs, so the order in which the facade hands its calls in
// does not matter.
GameToolsCalls Defaults() {
    GameToolsCalls calls;
    calls.handleGemNotEnough = [](ResourceSlot slot) {
        // A shop that cannot open must not cost the caller its answer: the purchase is refused
        // either way.
        try {
            if (Facade().handleGemNotEnough) Facade().handleGemNotEnough(slot);
        } catch (const std::exception& error) {
            base::Log::Error(std::string("[userdata] the gem shop did not open: ") + error.what());
        }
    };
    calls.getEnergyRefillPrice = [] {
        return Facade().getEnergyRefillPrice ? Facade().getEnergyRefillPrice() : 0;
    };
    // Without the facade the row's own price holds.
    calls.getDaviShopCandyCount = [](const QTableEventDaviShop::Entry& row) {
        return Facade().getDaviShopCandyCount ? Facade().getDaviShopCandyCount(row) : row.CandyCount();
    };
    return calls;
}

}  // namespace

GameToolsCalls& GameTools() {
    static GameToolsCalls calls = Defaults();
    // Without the facade the row's own price holds.
    calls.getDaviShopCandyCount = [](const QTableEventDaviShop::Entry& row) {
        return Facade().getDaviShopCandyCount ? Facade().getDaviShopCandyCount(row) : row.CandyCount();
    };
    return calls;
}

void ResetGameTools() { GameTools() = Defaults(); }

void SetGameToolsFacade(const GameToolsFacade& facade) { Facade() = facade; }

}  // namespace playerdata
