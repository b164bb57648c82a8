/*
 * Produces repeatable random numbers from four 32-bit words of state. Seed fills the words,
 * NextUInt32 advances them, and the ranges and the circle point are built on its output, so the
 * order and number of calls decide what every later draw gives.
 */
#include "base/Random.h"

#include <algorithm>

namespace base {
namespace {

// k must be 1 to 31, since a shift by 32 is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Spreads one seed over the four state words; neighbouring seeds give unrelated states.
std::uint64_t SplitMix(std::uint64_t& x) {
    // x is advanced in place, which is why two calls in a row in Seed give different values.
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(std::uint32_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x);
    std::uint64_t b = SplitMix(x);
    state_.words = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
                    static_cast<std::uint32_t>(b >> 32)};
}

void Random::SetState(const RandomState& state) {
    state_ = state;
    // An all-zero state would stay zero for ever.
    if (state_.words == std::array<std::uint32_t, 4>{}) Seed(0);
}

std::uint32_t Random::NextUInt32() {
    auto& s = state_.words;
    // The result and t both need s[1] as it was before the mixing below changes it.
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Multiply-and-reject keeps every value of the range equally likely.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // The high 32 bits are the offset from min, below span; the low 32 bits decide whether the
    // draw is rejected.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span. For span 6 it is 4, so low words 0 to 3 are drawn again. It is
        // below span, so the outer test avoids the division for most draws of a small span.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}


float Random::Range(float min, float max) {
    // 24 bits over 2^24 - 1 steps: 0 and 1 are both reachable, and the division is exact IEEE.
    const float t = static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
    const float value = min + (max - min) * t;
    // Rounding could carry the value just past an end. Ordering the bounds also lets min be
    // greater than max.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

}  // namespace base
