#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// Kinds of daily-task progress. A kind ending in 2 or 3 hears the same reports as its base kind,
// so that the table can hold a second or third task on the same progress.
enum class DailyTaskType : int {
    pass_level = 0,
    level_up = 1,
    gen_booster = 2,
    use_pre_booster = 3,
    use_in_booster = 4,
    cost_gem = 5,
    iap = 6,
    reward_video = 7,
    gen_booster2 = 8,
    get_puzzle = 9,
    level_up2 = 10,
    pass_level2 = 11,
    gen_booster3 = 12,
};

template <>
struct EnumNames<DailyTaskType> {
    static constexpr std::string_view typeName = "DailyTaskType";
    static constexpr std::array<EnumNameEntry, 13> names{{
        {0, "pass_level"},
        {1, "level_up"},
        {2, "gen_booster"},
        {3, "use_pre_booster"},
        {4, "use_in_booster"},
        {5, "cost_gem"},
        {6, "iap"},
        {7, "reward_video"},
        {8, "gen_booster2"},
        {9, "get_puzzle"},
        {10, "level_up2"},
        {11, "pass_level2"},
        {12, "gen_booster3"},
    }};
};
