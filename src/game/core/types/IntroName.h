#pragma once

#include "base/EnumNames.h"

// The tutorials. They are stored and compared by name, never by number, so the numbers need not
// follow the level order; only 10000 and 10001 are compared as numbers, by the home screen and
// the collection.
POMVALE_ENUM(IntroName, int, Intro_Level_1 = 0, Intro_Level_2 = 1, Intro_Level_3 = 2, Intro_Level_4 = 3,
             Intro_Level_5 = 4, Intro_Level_6 = 5, Intro_Level_7 = 6, Intro_Level_8 = 7, Intro_Level_9 = 8,
             Intro_Level_12 = 9, Intro_Level_14 = 10, Intro_Level_16 = 11, Intro_Level_18 = 12,
             Intro_Level_21 = 13, Intro_Level_31 = 14, Intro_Level_46 = 15, Intro_Level_61 = 16,
             Intro_Level_81 = 17, Intro_Level_101 = 18, Intro_Level_121 = 19, Intro_Level_151 = 20,
             Intro_Level_181 = 21, Intro_Level_211 = 22, Intro_Level_261 = 23, Intro_Level_311 = 24,
             Intro_Level_381 = 25, Intro_Level_451 = 26, Intro_Level_581 = 27, Intro_Level_681 = 28,
             Intro_Level_801 = 29, Intro_Level_951 = 30, Intro_Level_1161 = 31, Intro_Level_1361 = 32,
             Intro_Level_26 = 33, Intro_Level_1_1 = 34, Intro_Level_1501 = 35, Intro_Collection = 10000,
             Intro_Level_Chest = 10001)
