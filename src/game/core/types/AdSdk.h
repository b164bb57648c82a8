#pragma once

#include "base/EnumNames.h"

// Ad networks of the ad-config table; the game uses Admob rows only.
POMVALE_ENUM(AdSdk, int,
    Admob = 0,
    OtherNetwork = 1)
