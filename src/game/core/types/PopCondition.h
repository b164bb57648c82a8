#pragma once

#include "base/EnumNames.h"

// The moments at which the home screen runs a pop-up queue; NULL rows belong to no queue.
POMVALE_ENUM(PopCondition, int,
    NULL_ = 0,
    game_start = 1,
    m3_fail = 2,
    m3_pass = 3)
