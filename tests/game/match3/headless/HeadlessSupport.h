#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableM3Msg.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/headless/HeadlessPlay.h"
#include "game/match3/headless/RandomMovePicker.h"

namespace headlesstest {

// The rule levels beside these tests.
inline std::string RuleLevel(const std::string& name) {
    return (std::filesystem::path(POMVALE_SOURCE_DIR) / "tests/game/match3/fixtures/rules" / (name + ".json"))
        .string();
}

// The tables and levels the build packed, loaded once for the program the way the game reads them.
inline void LoadBuiltContent() {
    static bool loaded = [] {
        base::Log::SetConsole(false);
        std::string error;
        bool ok = HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error);
        EXPECT_TRUE(ok) << error << " (run scripts/build first: the bundles come from the packer)";
        return ok;
    }();
    ASSERT_TRUE(loaded);
}

// Plays need the message table's rows: without them no piece reacts to its match.
#define SKIP_WITHOUT_MESSAGE_ROWS()                                                          \
    do {                                                                                     \
        if (QTableManager::Instance().GetM3Msg().entries().empty())                          \
            GTEST_SKIP() << "the tables bundle has no m3_msg rows yet: pieces cannot react"; \
    } while (false)

inline HeadlessLevels::Level LoadLevel(const std::string& idOrFile) {
    std::string error;
    auto level = HeadlessLevels::Load(idOrFile, error);
    EXPECT_TRUE(level.has_value()) << error;
    return level.value_or(HeadlessLevels::Level{});
}

inline HeadlessPlay::Options OptionsFor(const HeadlessLevels::Level& level, int seed) {
    HeadlessPlay::Options options;
    options.levelId = level.id;
    options.pages = level.pages;
    options.seed = seed;
    return options;
}

// One play with the random player seeded like the command line's.
inline HeadlessPlay::Result PlayRandom(HeadlessPlay::Options options) {
    const auto seed = static_cast<std::uint32_t>(options.seed);
    HeadlessPlay play(std::move(options));
    RandomMovePicker picker(seed);
    return play.Run(picker);
}

}  // namespace headlesstest
