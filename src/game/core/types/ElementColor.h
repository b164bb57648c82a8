#pragma once

#include "base/EnumNames.h"

// Colour numbers of elements and messages; the element table's "erase_color" holds them as ints.
POMVALE_ENUM(ElementColor, int,
    None = 0,
    Blue = 1,
    Yellow = 2,
    White = 3,
    Green = 4,
    Red = 5,
    Purple = 6,
    Count = 7)
