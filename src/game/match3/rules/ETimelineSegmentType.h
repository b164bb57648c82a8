#pragma once

#include <cstdint>

#include "base/EnumNames.h"

// The kinds of timed rule steps. The number is also the order in which steps that end, or start,
// in the same tick are handled: a swap before a match, a colour erase before the drop.
POMVALE_ENUM(ETimelineSegmentType, std::int32_t, None = 0, Swap = 1, DoubleTap = 2, PreErase = 3,
             MagicErase = 4, Match = 5, MagicTurn = 6, MagicExplore = 7, SwapDone = 8, CellBlock = 9,
             RocketTarget = 10, BlockOperation = 11, Drop = 12, Anims = 13, NextTick = 14, ElementClear = 15,
             ScoreFly = 16, Delay = 17)
