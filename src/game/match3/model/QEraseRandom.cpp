#include "game/match3/model/QEraseRandom.h"

#include <chrono>
#include <cstdint>

QConsistentRandom& QEraseRandom::Generator() {
    // Made at the first draw, as the class's one generator, and never replaced.
    static QConsistentRandom _randomGen([] {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
    }());
    return _randomGen;
}

void QEraseRandom::SetSeed(int seed) { Generator().SetSeed(seed); }

int QEraseRandom::Seed() { return Generator().Seed(); }

int QEraseRandom::Range(int min, int max) { return Generator().Range(min, max); }

void QEraseRandom::SkipDraws(int count) {
    // Each draw moves the generator's seed on by one, wrapping as it does.
    if (count <= 0) return;
    QConsistentRandom& generator = Generator();
    generator.SetSeed(
        static_cast<int>(static_cast<unsigned>(generator.Seed()) + static_cast<unsigned>(count)));
}

std::size_t QEraseRandom::PickByWeight(std::span<const int> weights, std::size_t itemCount) {
    // Summed in 64 bits: the level loader bounds a table's weights, but a sum past 32 bits must not
    // wrap into a negative draw.
    std::int64_t total = 0;
    for (int w : weights) total += w;
    auto t = static_cast<float>(Generator().Random() * static_cast<double>(total));
    std::size_t count = weights.size() < itemCount ? weights.size() : itemCount;
    for (std::size_t i = 0; i < count; ++i) {
        auto w = static_cast<float>(weights[i]);
        if (t < w) return i;
        t -= w;
    }
    return itemCount - 1;
}

std::vector<bool> QEraseRandom::RandomPut(int size, int count) {
    std::vector<bool> result(size > 0 ? static_cast<std::size_t>(size) : 0);
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<int>(i) < count;
    if (count < size) ArrayShuffle(result);
    return result;
}
