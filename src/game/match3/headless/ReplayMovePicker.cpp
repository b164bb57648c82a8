/*
 * Hands out the stored moves in order, then none once _next passes the last.
 */
#include "game/match3/headless/ReplayMovePicker.h"

std::optional<HeadlessMove> ReplayMovePicker::Pick(const std::vector<std::shared_ptr<HintMove>>&) {
    if (_next >= _moves.size()) return std::nullopt;
    return _moves[_next++];
}
