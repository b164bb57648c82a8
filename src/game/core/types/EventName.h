#pragma once

#include "base/EnumNames.h"

// The families of live events; a row of the "event" table names its family by this value's name.
POMVALE_ENUM(EventName, int, DaviShop = 0, MiniGarden = 1, Tournament = 2, EndlessTreasure = 3)
