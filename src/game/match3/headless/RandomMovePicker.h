#pragma once

#include <cstdint>

#include "base/Random.h"
#include "game/match3/headless/MovePicker.h"

// A player that takes one of the possible moves at random. It draws from a generator of its own,
// never the board's or the engine's shared one, so that its choices leave every rule draw alone.
class RandomMovePicker : public MovePicker {
public:
    explicit RandomMovePicker(std::uint32_t seed) : _random(seed) {}

    std::optional<HeadlessMove> Pick(const std::vector<std::shared_ptr<HintMove>>& hints) override;

private:
    base::Random _random;
};
