#pragma once

#include "base/EnumNames.h"

// Why the player is about to leave the game for another app; the ad logic keeps it.
POMVALE_ENUM(LeaveApplicationReason, int, Unknow = 0, RateApp = 1, ContactUs = 2, ClickAd = 3)
