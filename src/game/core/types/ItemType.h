#pragma once

#include "game/core/types/EnumNames.h"

#include <array>

// The kind of resource an item adds to or takes from in the player record. INVALID is no item kind.
enum class ItemType : int {
    INVALID = 0,
    COIN = 1,
    GEM = 2,
    ENERGY = 3,
    BOOSTER = 6,
    UNLIMITED_ENERGY = 7,
    UNLIMITED_BOOSTER = 8,
    BACKGROUND_F = 9,
    AVATAR_F = 10,
    CANDY = 11,
};

template <>
struct EnumNames<ItemType> {
    static constexpr std::string_view typeName = "ItemType";
    static constexpr std::array<EnumNameEntry, 10> names{{
        {0, "INVALID"},
        {1, "COIN"},
        {2, "GEM"},
        {3, "ENERGY"},
        {6, "BOOSTER"},
        {7, "UNLIMITED_ENERGY"},
        {8, "UNLIMITED_BOOSTER"},
        {9, "BACKGROUND_F"},
        {10, "AVATAR_F"},
        {11, "CANDY"},
    }};
};
