#pragma once

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"

#include <vector>

// One match found on the board: its shape, every cell that clears, and the cell where the special
// piece it makes is created. The message factory turns it into the match's erase messages.
struct QErasePattern {
    PatternName name = PatternName::NONE;
    std::vector<QCoordinate> elements;  // in the order the pieces joined the match
    QCoordinate center;                 // (0, 0) until chosen
};
