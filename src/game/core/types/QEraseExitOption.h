#pragma once

#include "base/EnumNames.h"

#include <cstdint>

// How the player left a level before it ended: carried by the exit events so that the level flow
// knows whether to start the same level again.
POMVALE_ENUM(QEraseExitOption, std::int32_t, NULL_ = 0, MANUALLY_EXIT = 1, RESTART = 2)
