#pragma once

#include "base/EnumNames.h"

#include <cstdint>

// Whether a play is a normal level of the map or a replay of a finished one as a master level.
POMVALE_ENUM(QGameMode, std::int16_t, NORMAL = 0, MASTER = 1)
