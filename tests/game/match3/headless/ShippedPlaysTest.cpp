#include <gtest/gtest.h>

#include "HeadlessSupport.h"

namespace {

// Every shipped level, obstacles and all, played by the random player with 50 seeds: each play
// ends, with no error line and no move left resolving past the stuck limit.
TEST(Match3ShippedPlays, FiftySeededPlaysOfEachLevelEnd) {
    headlesstest::LoadBuiltContent();
    SKIP_WITHOUT_MESSAGE_ROWS();
    int levels = 0;
    for (int id : HeadlessLevels::LevelIds()) {
        auto level = headlesstest::LoadLevel(std::to_string(id));
        ++levels;
        for (int seed = 1; seed <= 50; ++seed) {
            auto result = headlesstest::PlayRandom(headlesstest::OptionsFor(level, seed));
            EXPECT_FALSE(result.stuck) << "level " << id << " seed " << seed << ": " << result.stuckReason;
            EXPECT_EQ(result.errorLines, 0) << "level " << id << " seed " << seed;
            EXPECT_GT(result.moves, 0) << "level " << id << " seed " << seed;
        }
    }
    EXPECT_GE(levels, 60) << "every shipped level";
}

}  // namespace
