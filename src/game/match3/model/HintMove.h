#pragma once

#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// One move the player could make, as the hint search finds it: the match it makes (NONE for a
// double tap or a combination of specials), the piece that moves and where to, the cells to
// highlight and the score the hint choice gave it. One cell in cos is a double-tap hint, two a
// combination of specials, three a plain match, more a match that merges into a special.
struct HintMove {
    PatternName patternName = PatternName::NONE;
    QCoordinate from;  // no meaning for a double tap
    QCoordinate to;    // no meaning for a double tap
    std::vector<QCoordinate> cos;
    std::int32_t weight = 0;

    // Every cell the move touches: cos, then from and to where not listed yet.
    std::vector<QCoordinate> GetCoordinatesIncludingCosListAndMoveCoses() const {
        std::vector<QCoordinate> all = cos;
        if (std::find(all.begin(), all.end(), from) == all.end()) all.push_back(from);
        if (std::find(all.begin(), all.end(), to) == all.end()) all.push_back(to);
        return all;
    }
};
