#pragma once

#include "base/EnumNames.h"

// The layers inside a board cell, searched from NULL downward: LOCK_CHAIN is drawn uppermost,
// OBJECT holds the playing piece, ICE and BEAR lie under it.
POMVALE_ENUM(QElementLayer, int,
    NULL_ = 0,
    LOCK_CHAIN = 1,
    FOAM = 2,
    WOOD = 3,
    JELLY = 4,
    PUDDING = 5,
    BUBBLE = 6,
    OBJECT = 7,
    ICE = 8,
    BEAR = 9,
    COUNT = 10)
