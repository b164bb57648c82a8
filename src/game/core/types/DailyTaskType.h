#pragma once

#include "base/EnumNames.h"

// Kinds of daily-task progress. A kind ending in 2 or 3 hears the same reports as its base kind,
// so that the table can hold a second or third task on the same progress.
POMVALE_ENUM(DailyTaskType, int,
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
    gen_booster3 = 12)
