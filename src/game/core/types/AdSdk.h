#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// Ad networks of the ad-config table; the game uses Admob rows only.
enum class AdSdk : int {
    Admob = 0,
    OtherNetwork = 1,
};

template <>
struct EnumNames<AdSdk> {
    static constexpr std::string_view typeName = "AdSdk";
    static constexpr std::array<EnumNameEntry, 2> names{{
        {0, "Admob"},
        {1, "OtherNetwork"},
    }};
};
