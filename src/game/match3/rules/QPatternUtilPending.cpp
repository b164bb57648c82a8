// TODO(feature): replaced by the match finder; until then no square counts as a ready match.

#include "game/match3/rules/QPatternUtil.h"

std::optional<QErasePattern> QPatternUtil::FindEasyPattern(const QEraseMap&, QCoordinate, bool) { return std::nullopt; }
