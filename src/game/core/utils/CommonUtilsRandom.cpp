/*
 * Draws weighted indexes, bell-curve numbers and jittered directions from whichever source is
 * current. The current source is one pointer for the whole program, which starts at an adapter
 * over the shared generator, so replacing it redirects every later draw made here.
 */
#include "game/core/utils/CommonUtilsRandom.h"

#include "base/Random.h"

#include <glm/geometric.hpp>

#include <cstdint>

namespace CommonUtils {
namespace {

class SharedRandomSource final : public RandomSource {
public:
    int Range(int min, int max) override { return base::Random::Shared().Range(min, max); }
    float Range(float min, float max) override { return base::Random::Shared().Range(min, max); }
    glm::vec2 InsideUnitCircle() override { return base::Random::Shared().InsideUnitCircle(); }
};

SharedRandomSource sharedSource;
RandomSource* currentSource = &sharedSource;

}  // namespace

RandomSource& GetRandomSource() { return *currentSource; }

void SetRandomSource(RandomSource* source) { currentSource = source ? source : &sharedSource; }

int RandomIndexByWeight(std::span<const int> weights) {
    // Summed in 64 bits, so that large weights never wrap into a negative range.
    std::int64_t sum = 0;
    for (int weight : weights) sum += weight;
    float r = GetRandomSource().Range(0.0f, static_cast<float>(sum));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        float weight = static_cast<float>(weights[i]);
        // Weights {2, 3, 5} with r = 4: 4 is not below 2, so r becomes 2, which is below 3, and
        // index 1 is returned.
        if (r < weight) return static_cast<int>(i);
        r -= weight;
    }
    // Reached when r equals the sum, since the upper end is included, or when all weights are 0.
    return static_cast<int>(weights.size()) - 1;
}

float GetNumberInNormalDistribution(float mean, float stdDev) {
    RandomSource& random = GetRandomSource();
    float sum = 0.0f;
    for (int i = 0; i < 12; ++i) sum += random.Range(0.0f, 1.0f);
    // Twelve uniform draws have mean 6 and variance 12 * 1/12 = 1, so taking off 6 leaves a unit
    // deviation without any division.
    return (sum - 6.0f) * stdDev + mean;
}

float Uniform2NormalDistribution() { return GetNumberInNormalDistribution(0.0f, 1.0f); }

glm::vec2 JitterDir(glm::vec2 direction, float range) {
    return glm::normalize(direction + GetRandomSource().InsideUnitCircle() * range);
}

}  // namespace CommonUtils
