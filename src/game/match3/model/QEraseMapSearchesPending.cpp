// TODO(feature): the shuffle, possible-move and hint searches land with the search work; these
// stand-ins find no move and never shuffle, and go when that work is merged.

#include "game/match3/model/QEraseMap.h"

bool QEraseMap::CheckAndShuffle(bool) { return false; }

std::vector<std::shared_ptr<HintMove>> QEraseMap::GetAllHintMoves() { return {}; }

std::shared_ptr<HintMove> QEraseMap::GetOneMoveInPosibleMove(std::vector<std::shared_ptr<HintMove>>& allMoves,
                                                             const QEraseRuntimeData*) const {
    return allMoves.empty() ? nullptr : allMoves.front();
}
