#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// The layers inside a board cell, searched from NULL downward: LOCK_CHAIN is drawn uppermost,
// OBJECT holds the playing piece, ICE and BEAR lie under it.
enum class QElementLayer : int {
    NULL_ = 0,
    LOCK_CHAIN = 1,
    FOAM = 2,
    WOOD = 3,
    JELLY = 4,
    PUDDING = 5,
    BUBBLE = 6,
    OBJECT = 7,
    ICE = 8,
    BEAR = 9,
    COUNT = 10,
};

template <>
struct EnumNames<QElementLayer> {
    static constexpr std::string_view typeName = "QElementLayer";
    static constexpr std::array<EnumNameEntry, 11> names{{
        {0, "NULL"},
        {1, "LOCK_CHAIN"},
        {2, "FOAM"},
        {3, "WOOD"},
        {4, "JELLY"},
        {5, "PUDDING"},
        {6, "BUBBLE"},
        {7, "OBJECT"},
        {8, "ICE"},
        {9, "BEAR"},
        {10, "COUNT"},
    }};
};
