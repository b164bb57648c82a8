#pragma once

#include "base/EnumNames.h"

// The sounds of dialogs and buttons, by their row ids in the audio table. None and Invalid name no
// row: None is silence where a dialog plays its sound itself.
POMVALE_ENUM(ButtonSound, int, None = -1, Button = 11, Close = 12, Open = 13, FullOpen = 21, FullClose = 22,
             Invalid = 120)
