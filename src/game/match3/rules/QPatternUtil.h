#pragma once

#include "game/match3/model/QCoordinate.h"
#include "game/match3/rules/QErasePattern.h"

#include <optional>

class QEraseMap;

// The match finder of the board.
// TODO(feature): only the quick probe that board construction calls is declared here; the finder
// itself lands with the search work.
class QPatternUtil {
public:
    QPatternUtil() = delete;

    // The first three-in-a-row or 2 x 2 square that the piece at co completes on a settled board.
    static std::optional<QErasePattern> FindEasyPattern(const QEraseMap& map, QCoordinate co, bool considerSubArea);
};
