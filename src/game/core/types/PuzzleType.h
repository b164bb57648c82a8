#pragma once

#include "base/EnumNames.h"

// The two kinds of jigsaw: one completes a home background, the other an avatar.
POMVALE_ENUM(PuzzleType, int, Background = 1, Avatar = 2)
