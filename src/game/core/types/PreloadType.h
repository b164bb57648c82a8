#pragma once

#include "base/EnumNames.h"

// The groups of sounds that are loaded together: those needed everywhere, the home screen's and a
// level's. The "scenes" column of the audio table holds the number; the audio manager aliases it.
POMVALE_ENUM(PreloadType, int, Commom = 0, Lobby = 1, Game = 2)
