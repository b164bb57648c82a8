#pragma once

#include <cstddef>
#include <vector>

#include "game/match3/headless/MovePicker.h"

// Plays back the moves a play recorded, one per wait, whatever the board offers: a replay that
// reaches the same hash saw the same boards at the same waits.
class ReplayMovePicker : public MovePicker {
public:
    // searchedHints: whether the recorded play ran the hint search at its waits, which a play of
    // the editor's simulation does only for a player who needs the hints.
    explicit ReplayMovePicker(std::vector<HeadlessMove> moves, bool searchedHints = true)
        : _moves(std::move(moves)), _searchedHints(searchedHints) {}

    bool NeedsHints() const override { return _searchedHints; }
    std::optional<HeadlessMove> Pick(const std::vector<std::shared_ptr<HintMove>>& hints) override;
    std::size_t played() const { return _next; }

private:
    std::vector<HeadlessMove> _moves;
    std::size_t _next = 0;
    bool _searchedHints = true;
};
