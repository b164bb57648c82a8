#pragma once

#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes (value per second) arriving and leaving.
// An infinite out-tangent holds the value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve through keyframes, cubic Hermite between neighbours, held flat before the first key and
// after the last. Clips animate properties with it and tweens ease by it (over times 0 to 1).
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A curve whose tangents make it straight between keys (each key's in and out slope point at
    // its neighbours), for keys given as (time, value) only.
    static AnimationCurve Linear(const std::vector<std::pair<float, float>>& points);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    // Time of the last key (0 for an empty curve).
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;  // sorted by time, stably
};

}  // namespace engine
