#pragma once

#include "game/core/utils/QConsistentRandom.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// The one random sequence of the board rules: the spawner, the shuffle and the rule steps all draw
// from it, across boards, pages and plays, so a replay must make exactly the same draws in the same
// order. Hint ties, booster cells and the festival chance draw from the engine's source instead.
class QEraseRandom {
public:
    QEraseRandom() = delete;

    // The first use seeds from the millisecond of the local time; command line, bot and tests set
    // a seed of their own so that a run repeats.
    static void SetSeed(int seed);
    static int Seed();

    // From min to max, both included; always one draw.
    static int Range(int min, int max);

    // Moves the sequence on as far as count draws would, without making them: for a search that
    // must use up the draws of a shuffle whose order it has no use for.
    static void SkipDraws(int count);

    // For i from the last index down to 0, swaps i with Range(0, i): n items cost n draws.
    template <typename T>
    static void ArrayShuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i-- > 0;) {
            auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
            if (i != j) {
                using std::swap;
                swap(items[i], items[j]);
            }
        }
    }
    template <typename T>
    static void ArrayShuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i-- > 0;) {
            auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
            if (i != j) {
                using std::swap;
                swap(items[i], items[j]);
            }
        }
    }

    // Callers pass at least one item; an empty list gives a default value without drawing.
    template <typename T>
    static T RandomElement(std::span<const T> items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size()) - 1))];
    }
    template <typename T>
    static T RandomElement(const std::vector<T>& items) {
        return RandomElement(std::span<const T>(items));
    }

    // One item in proportion to its weight, from one draw. The product is formed in double and
    // walked in float, as the stored replays expect; when the walk runs out (all weights 0, or
    // rounding at the top end) the last item wins. An empty list gives a default value, no draw.
    template <typename T>
    static T RandomElementByWeight(std::span<const T> items, std::span<const int> weights) {
        if (items.empty()) return T{};
        std::size_t index = PickByWeight(weights, items.size());
        return items[index];
    }
    template <typename T>
    static T RandomElementByWeight(const std::vector<T>& items, const std::vector<int>& weights) {
        return RandomElementByWeight(std::span<const T>(items), std::span<const int>(weights));
    }

    // size entries, count of them true at random places; no draw when count covers every entry.
    static std::vector<bool> RandomPut(int size, int count);

private:
    static QConsistentRandom& Generator();
    // The index the weighted walk stops at, among the first itemCount entries.
    static std::size_t PickByWeight(std::span<const int> weights, std::size_t itemCount);
};
