#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// The moments at which the home screen runs a pop-up queue; NULL rows belong to no queue.
enum class PopCondition : int {
    NULL_ = 0,
    game_start = 1,
    m3_fail = 2,
    m3_pass = 3,
};

template <>
struct EnumNames<PopCondition> {
    static constexpr std::string_view typeName = "PopCondition";
    static constexpr std::array<EnumNameEntry, 4> names{{
        {0, "NULL"},
        {1, "game_start"},
        {2, "m3_fail"},
        {3, "m3_pass"},
    }};
};
