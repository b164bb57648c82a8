#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// Kinds of ad placement, as the ad-config table names them.
enum class AdType : int {
    BANNER = 0,
    INTERSTITIAL = 1,
    REWARDVIDEO = 2,
    OPENAPP = 3,
};

template <>
struct EnumNames<AdType> {
    static constexpr std::string_view typeName = "AdType";
    static constexpr std::array<EnumNameEntry, 4> names{{
        {0, "BANNER"},
        {1, "INTERSTITIAL"},
        {2, "REWARDVIDEO"},
        {3, "OPENAPP"},
    }};
};
