/*
 * Draws numbers from one Mersenne Twister shared by the whole class, built at the first draw or
 * Seed call, so seeding affects every later draw.
 */
#include "game/core/utils/QRandom.h"

#include <chrono>
#include <limits>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

void QRandom::Seed(unsigned seed) { Generator().seed(seed); }

int QRandom::NextRandom() { return NextRandom(0, std::numeric_limits<int>::max()); }

int QRandom::NextRandom(int max) { return NextRandom(0, max); }

int QRandom::NextRandom(int min, int max) {
    // An empty or reversed range returns min without a draw; the distribution below includes both
    // its ends, hence max - 1.
    if (max <= min) return min;
    std::uniform_int_distribution<int> range(min, max - 1);
    return range(Generator());
}

double QRandom::NextDouble() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return unit(Generator());
}
