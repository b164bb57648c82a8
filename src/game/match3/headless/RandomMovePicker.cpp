/*
 * Indexes the hints with a draw from its own generator; an empty list returns none before drawing.
 */
#include "game/match3/headless/RandomMovePicker.h"

std::optional<HeadlessMove> RandomMovePicker::Pick(const std::vector<std::shared_ptr<HintMove>>& hints) {
    if (hints.empty()) return std::nullopt;
    const int index = _random.Range(0, static_cast<int>(hints.size()));
    return FromHint(*hints[static_cast<std::size_t>(index)]);
}
