/*
 * Points the shared record environment and six tables at known values when a test is constructed,
 * and puts the environment back when it is destroyed. The hooks that capture the fixture read its
 * fields at each call, so a test moves a clock or becomes another device by assigning a field.
 */
#pragma once

#include "base/Random.h"
#include "game/config/QTableManager.h"
#include "game/playerdata/RecordEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace playerdatatest {

// The small tables of tests/game/playerdata/fixtures loaded into the game's registry, and fixed
// clocks, device id and name, so that a record is made the same way every time.
class RecordFixture : public ::testing::Test {
protected:
    RecordFixture() {
        for (const char* key : {"game_config", "player_avatar", "player_name", "endless_treasure", "iap_store", "event"})
            LoadFixtureTable(key);
        auto& environment = playerdata::Environment();
        environment.utcNowMilliseconds = [this] { return utcMilliseconds; };
        // The game day and the local date differ by one day, so code that reads the wrong one of
        // them yields a different number.
        environment.gameDayDateInt = [] { return 20240301; };
        environment.localDateInt = [] { return 20240302; };
        environment.localStableTime = [this] { return stableTime; };
        environment.localNow = [] { return base::DateTime::FromUnixSeconds(1709251200); };
        environment.isTimeValid = [this] { return timeValid; };
        environment.serverGameDay = [] { return 20240301; };
        environment.clientId = [this] { return clientId; };
        environment.randomPlayerName = [] { return std::string("Pear"); };
        base::Random::Shared().Seed(7);
    }
    // Several hooks hold a pointer to this fixture, so they must not outlive its fields.
    ~RecordFixture() override { playerdata::ResetEnvironment(); }

    // The key names both the JSON file and the table in the registry, so the two must be spelled
    // alike.
    static void LoadFixtureTable(const std::string& key) {
        std::ifstream file(std::string(POMVALE_SOURCE_DIR) + "/tests/game/playerdata/fixtures/" + key + ".json");
        std::stringstream text;
        text << file.rdbuf();
        QTableManager::Instance().FindTable(key)->LoadTable(text.str());
    }

    std::int64_t utcMilliseconds = 1709294400123;  // 2024-03-01 12:00:00.123 UTC
    std::int64_t stableTime = 5000;
    bool timeValid = true;
    std::string clientId = "device-A";
};

}  // namespace playerdatatest
