#pragma once

#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"

#include <memory>

class QUserData;

// What the game rules read: the runtime's player record and game-config row. The runtime is never
// started by a rule; without one (tools and board tests) there is no player and the table's row
// "group01" applies.
namespace gamerules {

inline QUserData* Player() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->UserData().get() : nullptr;
}

inline std::shared_ptr<const QTableGameConfig::Entry> Config() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime ? runtime->TableGameConfig() : QTableManager::Instance().GetGameConfigByID("group01");
}

}  // namespace gamerules
