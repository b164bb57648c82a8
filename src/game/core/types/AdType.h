#pragma once

#include "base/EnumNames.h"

// Kinds of ad placement, as the ad-config table names them.
POMVALE_ENUM(AdType, int,
    BANNER = 0,
    INTERSTITIAL = 1,
    REWARDVIDEO = 2,
    OPENAPP = 3)
