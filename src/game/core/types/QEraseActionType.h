#pragma once

#include "base/EnumNames.h"

#include <cstdint>

// The gestures a board operation may come from; a combined mask says which ones a tutorial step or
// a booster accepts.
POMVALE_ENUM(QEraseActionType, std::int32_t, NONE = 0, DRAG = 1, TAP = 2, DOUBLE_TAP = 4, SLIDE = 8, ALL = 15)
