#include "game/playerdata/GameToolsCalls.h"

#include "base/Log.h"
#include "game/config/QTableManager.h"

namespace playerdata {

namespace {

GameToolsCalls Defaults() {
    GameToolsCalls calls;
    calls.handleGemNotEnough = [](ResourceSlot) { base::Log::Info("[userdata] not enough gems; the shop opens with the game-rules facade"); };
    calls.getEnergyRefillPrice = [] {
        auto row = QTableManager::Instance().GetGameConfigByID("group01");
        return row ? row->RefillEnergyPrice() : 0;
    };
    return calls;
}

}  // namespace

GameToolsCalls& GameTools() {
    static GameToolsCalls calls = Defaults();
    return calls;
}

void ResetGameTools() { GameTools() = Defaults(); }

}  // namespace playerdata
