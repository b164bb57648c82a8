#pragma once

#include "base/EnumNames.h"

#include <cstdint>

// A step on the board as flags: the low nibble is horizontal, the high nibble vertical, and a
// diagonal is the two parts together. Only the nine listed values move a coordinate.
POMVALE_ENUM(QDirection, std::uint8_t, NONE = 0, LEFT = 1, RIGHT = 2, TOP = 16, BOTTOM = 32, LEFT_TOP = 17,
             RIGHT_TOP = 18, LEFT_BOTTOM = 33, RIGHT_BOTTOM = 34)

constexpr QDirection operator|(QDirection a, QDirection b) {
    return static_cast<QDirection>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasDirectionBits(QDirection value, QDirection bits) {
    return (static_cast<std::uint8_t>(value) & static_cast<std::uint8_t>(bits)) != 0;
}
