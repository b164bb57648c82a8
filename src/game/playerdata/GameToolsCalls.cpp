#include "game/playerdata/GameToolsCalls.h"

#include "base/Log.h"
#include "game/gametools/QGameTools.h"

#include <exception>
#include <string>

namespace playerdata {

namespace {

GameToolsCalls Defaults() {
    GameToolsCalls calls;
    calls.handleGemNotEnough = [](ResourceSlot slot) {
        // A shop that cannot open must not cost the caller its answer: the purchase is refused
        // either way.
        try {
            QGameTools::HandleGemNotEnough(slot);
        } catch (const std::exception& error) {
            base::Log::Error(std::string("[userdata] the gem shop did not open: ") + error.what());
        }
    };
    calls.getEnergyRefillPrice = [] { return QGameTools::GetEnergyRefillPrice(); };
    return calls;
}

}  // namespace

GameToolsCalls& GameTools() {
    static GameToolsCalls calls = Defaults();
    return calls;
}

void ResetGameTools() { GameTools() = Defaults(); }

}  // namespace playerdata
