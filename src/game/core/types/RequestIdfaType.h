#pragma once

#include "base/EnumNames.h"

// Which kind of ad asks for the advertising-tracking permission first; the tracking-permission logic
// aliases it.
POMVALE_ENUM(RequestIdfaType, int, Interstitial = 0, RewardVideo = 1)
