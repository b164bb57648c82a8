#pragma once

#include <memory>

#include "game/config/tables/QTableMiniGarden.h"

class QMiniGardenData;

// Questions about the mini garden event for its screens, the scheduler and the level flow.
class QMiniGardenHelper {
public:
    static constexpr const char* EVENT_TYPE = "MiniGarden";

    // The garden's part of the current player record, or null without a player.
    static QMiniGardenData* MiniGardenData();
    // The flower row of that number for the player's test group, else for the default group.
    static std::shared_ptr<const QTableMiniGarden::Entry> GetMiniGardenEntry(int rewardId);
    // The garden's record exists and is open.
    static bool IsEventRunning();
    // Running and its opening pop-up shown in this period; with network, not long offline either.
    static bool IsEventOpen(bool network);
    // The current flower has a row and has had all the waterings it asks for.
    static bool IsWaterFull();
};
