#pragma once

#include "base/EnumNames.h"

// Where a daily task stands today: claimable first, so that a sort by state lists those on top.
POMVALE_ENUM(DailyTaskState, int, UnKnow = 0, Reward = 1, Normal = 2, Completed = 3)
