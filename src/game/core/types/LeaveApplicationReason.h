#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// Why the player is about to leave the game for another app; the ad logic keeps it.
enum class LeaveApplicationReason : int {
    Unknow = 0,
    RateApp = 1,
    ContactUs = 2,
    ClickAd = 3,
};

template <>
struct EnumNames<LeaveApplicationReason> {
    static constexpr std::string_view typeName = "LeaveApplicationReason";
    static constexpr std::array<EnumNameEntry, 4> names{{
        {0, "Unknow"},
        {1, "RateApp"},
        {2, "ContactUs"},
        {3, "ClickAd"},
    }};
};
