#pragma once

#include "base/EnumNames.h"

#include <cstdint>

// What a page's limit counts: moves, or seconds of play. Level files store the number.
POMVALE_ENUM(QMapMode, std::int32_t, MOVE = 0, TIME = 1)
