#pragma once

#include <cstddef>
#include <vector>

#include "game/match3/headless/MovePicker.h"

// Plays back the moves a play recorded, one per wait, whatever the board offers: a replay that
// reaches the same hash saw the same boards at the same waits.
class ReplayMovePicker : public MovePicker {
public:
    explicit ReplayMovePicker(std::vector<HeadlessMove> moves) : _moves(std::move(moves)) {}

    std::optional<HeadlessMove> Pick(const std::vector<std::shared_ptr<HintMove>>& hints) override;
    std::size_t played() const { return _next; }

private:
    std::vector<HeadlessMove> _moves;
    std::size_t _next = 0;
};
