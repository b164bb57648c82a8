#pragma once

#include "base/EnumNames.h"

// The pages of the home screen, as its menu bar and the page events name them.
POMVALE_ENUM(MainDialogMenu, int, None = 0, Theme = 1, Home = 2, Setting = 3, IapStore = 4, LevelChest = 5)
