#pragma once

#include "base/EnumNames.h"

#include <cstdint>

// What one element does with a message kind by the message table: lets it through to the next
// layer, absorbs it, or deals with it.
POMVALE_ENUM(QEraseMsgHandleType, std::int32_t, PASS = 0, IGNORE = 1, DEAL = 2)
