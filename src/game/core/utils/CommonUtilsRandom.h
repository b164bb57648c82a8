#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

// Random picks and shuffles of the game's utilities. They draw from the game's one shared
// generator, and each makes a fixed number of draws in a fixed order: the tournament's robot
// players are replayed from stored seeds by callers that seed the generator, draw and restore it
// within one call, so a changed draw count would change every robot.
namespace CommonUtils {

// The draws the picks make. The shared generator by default; tests and tools put their own in.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // An int in [min, max); min when min = max.
    virtual int Range(int min, int max) = 0;
    // A float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // A point inside the unit circle.
    virtual glm::vec2 InsideUnitCircle() = 0;
};

RandomSource& GetRandomSource();
// Null puts the shared generator back. The source must outlive its use.
void SetRandomSource(RandomSource* source);

// The item at one int draw in [0, count); the collection must not be empty. Picks are copies, so
// that a pick from a list made for the call outlives it.
template <typename T>
T RandomElement(std::span<const T> items) {
    return items[static_cast<std::size_t>(GetRandomSource().Range(0, static_cast<int>(items.size())))];
}
template <typename T>
T RandomElement(const std::vector<T>& items) {
    return RandomElement(std::span<const T>(items));
}

// One float draw r in [0, sum], walked down the weights: the first index whose weight r is below
// (as float), else the last index. A weight of 0 is never picked by the walk. -1 for no weights.
int RandomIndexByWeight(std::span<const int> weights);

template <typename T>
T RandomElementByWeight(std::span<const T> items, std::span<const int> weights) {
    return items[static_cast<std::size_t>(RandomIndexByWeight(weights))];
}
template <typename T>
T RandomElementByWeight(const std::vector<T>& items, const std::vector<int>& weights) {
    return RandomElementByWeight(std::span<const T>(items), std::span<const int>(weights));
}

// Fisher-Yates from the last index down to 0; the last step still draws, so n items make n draws.
template <typename T>
void ArrayShuffle(std::span<T> items) {
    RandomSource& random = GetRandomSource();
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        int j = random.Range(0, i + 1);
        using std::swap;
        swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
}
template <typename T>
void ListShuffle(std::vector<T>& items) {
    ArrayShuffle(std::span<T>(items));
}

// The sum of 12 float draws in [0, 1], less 6, scaled and shifted: a bell curve within six
// deviations of the mean.
float GetNumberInNormalDistribution(float mean, float stdDev);
float Uniform2NormalDistribution();

// The direction nudged by a point in the unit circle times range, normalised.
glm::vec2 JitterDir(glm::vec2 direction, float range);

}  // namespace CommonUtils
