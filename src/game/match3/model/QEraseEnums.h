#pragma once

#include "base/EnumNames.h"

#include <cstdint>

// The small enumerations of the board model. The element names, groups, layers, colours and target
// kinds that tables and level files name live in game/core/types/.

// Which slot of a cell an element fills; rules and flags look at CENTER only.
POMVALE_ENUM(QCellShape, std::uint32_t, CENTER = 0, WEST = 1, SOUTH = 2, COUNT = 3)

// A set of colours as bits: colour c is 1 << c, so None takes bit 0.
POMVALE_ENUM(ColorMask, std::int32_t, None = 1, Blue = 2, Yellow = 4, White = 8, Green = 16, Red = 32, Purple = 64)

// The kind of one queued drop move of an element.
POMVALE_ENUM(QEraseDropType, std::int32_t, NORMAL = 0, GENERATE = 1, AIR = 2, TRANS = 3, ENTER_SUBAREA = 4)

// The shape of a found match; its lower-case name is the message kind the match sends.
POMVALE_ENUM(PatternName, std::int32_t, NONE = 0, FIVE_ONE_LINE = 1, FOUR_ONE_LINE_H = 2, FOUR_ONE_LINE_V = 3,
             L_STYLE = 4, T_STYLE = 5, CROSS_STYLE = 6, SQUARE = 7, THREE = 8, COUNT = 9)

// The special effect a message carries, alone or as a pair of specials swapped together.
POMVALE_ENUM(EraseType, std::int32_t, None = 0, Line = 1, Bomb = 2, Square = 3, Color = 4, LineBomb = 5,
             LineSquare = 6, LineColor = 7, BombSquare = 8, BombColor = 9, ColorColor = 10, SquareColor = 11)

// The board kind of a page: save-the-lily pages climb ladders between their sub-areas.
POMVALE_ENUM(MapType, std::int32_t, Default = 0, SaveLily = 1)

// How a creator draws its drops; only the weighted table exists.
POMVALE_ENUM(CreatorType, std::int32_t, Default = 0)
