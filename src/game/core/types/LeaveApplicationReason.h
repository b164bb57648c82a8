#pragma once

// Why the player is about to leave the game for another app; the ad logic keeps it.
// TODO(feature): declare with the name table of base/EnumNames.h once it lands.
enum class LeaveApplicationReason : int { Unknow = 0, RateApp = 1, ContactUs = 2, ClickAd = 3 };
