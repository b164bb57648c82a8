#pragma once

#include "base/EnumNames.h"

// Ad networks of the ad-config table; the game uses the rows of the primary network only.
POMVALE_ENUM(AdSdk, int, Primary = 0, Secondary = 1)
