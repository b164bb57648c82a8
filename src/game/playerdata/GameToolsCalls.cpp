#include "game/playerdata/GameToolsCalls.h"

#include "base/Log.h"

#include <exception>
#include <string>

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
    return calls;
}

}  // namespace

GameToolsCalls& GameTools() {
    static GameToolsCalls calls = Defaults();
    return calls;
}

void ResetGameTools() { GameTools() = Defaults(); }

void SetGameToolsFacade(const GameToolsFacade& facade) { Facade() = facade; }

}  // namespace playerdata
