#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>

namespace base {

// The generator's whole state; saving and restoring it replays the same draws.
struct RandomState {
    std::array<std::uint32_t, 4> words{};
    friend bool operator==(const RandomState&, const RandomState&) = default;
};

// A seedable generator (xoshiro128**) that gives the same draws for the same seed on every
// machine: integer arithmetic throughout, floats made from bits. The game's picks and shuffles
// use the one Shared() instance; callers that need repeatable draws save its state, seed, draw
// and restore. Engine internals (particles, jitter) own instances of their own, so that a
// windowed and a headless run draw the same shared numbers.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) { Seed(seed); }

    static Random& Shared();

    void Seed(std::uint32_t seed);
    RandomState State() const { return state_; }
    void SetState(const RandomState& state);

    std::uint32_t NextUInt32();
    // An int in [min, max); min when max <= min. One or, rarely, more words per draw.
    int Range(int min, int max);
    // A float in [min, max], both ends reachable. One word per draw.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    // A point inside the unit circle (length <= 1), by rejection: two floats per try.
    glm::vec2 InsideUnitCircle();

private:
    RandomState state_;
};

}  // namespace base
