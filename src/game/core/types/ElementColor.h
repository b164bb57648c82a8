#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// Colour numbers of elements and messages; the element table's "erase_color" holds them as ints.
enum class ElementColor : int {
    None = 0,
    Blue = 1,
    Yellow = 2,
    White = 3,
    Green = 4,
    Red = 5,
    Purple = 6,
    Count = 7,
};

template <>
struct EnumNames<ElementColor> {
    static constexpr std::string_view typeName = "ElementColor";
    static constexpr std::array<EnumNameEntry, 8> names{{
        {0, "None"},
        {1, "Blue"},
        {2, "Yellow"},
        {3, "White"},
        {4, "Green"},
        {5, "Red"},
        {6, "Purple"},
        {7, "Count"},
    }};
};
