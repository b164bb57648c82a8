#include "engine/time/Time.h"

#include <cmath>

namespace engine {

int Time::BeginFrame(double realSeconds) {
    if (!(realSeconds > 0.0)) realSeconds = 0.0;  // also rejects NaN from a broken clock
    const std::int64_t realMicros = std::llround(realSeconds * 1e6);
    // Scaled from the whole real microseconds, so that at scale 0.5 two frames make one full frame.
    const std::int64_t scaledMicros = std::llround(static_cast<double>(realMicros) * static_cast<double>(timeScale_));

    unscaledDeltaTime_ = static_cast<float>(realMicros / 1e6);
    deltaTime_ = static_cast<float>(scaledMicros / 1e6);
    realMicros_ += realMicros;
    scaledMicros_ += scaledMicros;
    realTime_ = realMicros_ / 1e6;
    scaledTime_ = scaledMicros_ / 1e6;
    ++frameCount_;

    fixedAccumulatorMicros_ += scaledMicros;
    std::int64_t steps = fixedAccumulatorMicros_ / kFixedStepMicros;
    if (steps > kMaxFixedStepsPerFrame) {
        // A long stall drops the steps it cannot catch up on instead of running ever longer frames.
        steps = kMaxFixedStepsPerFrame;
        fixedAccumulatorMicros_ %= kFixedStepMicros;
    } else {
        fixedAccumulatorMicros_ -= steps * kFixedStepMicros;
    }
    fixedStepCount_ += steps;
    return static_cast<int>(steps);
}

}  // namespace engine
