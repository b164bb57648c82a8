#pragma once

#include "base/EnumNames.h"

// The kind of resource an item adds to or takes from in the player record. INVALID is no item kind.
POMVALE_ENUM(ItemType, int,
    INVALID = 0,
    COIN = 1,
    GEM = 2,
    ENERGY = 3,
    BOOSTER = 6,
    UNLIMITED_ENERGY = 7,
    UNLIMITED_BOOSTER = 8,
    BACKGROUND_F = 9,
    AVATAR_F = 10,
    CANDY = 11)
