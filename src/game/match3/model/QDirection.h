#pragma once

// The board speaks of cells, directions and chosen boosters; events carry them too, so they live
// with the other small values of the core.
#include "game/core/types/QDirection.h"
