#pragma once

#include <cstdint>

namespace engine {

// Frame time of one world. Scaled time follows the time scale (0 freezes it: no fixed steps,
// scaled waits stand still); real time does not. The fixed step is counted in whole microseconds
// so that a run repeats exactly, with a cap on steps per frame so a long frame cannot spiral.
class Time {
public:
    static constexpr std::int64_t kFixedStepMicros = 20'000;  // 0.02 s, one board tick
    static constexpr int kMaxFixedStepsPerFrame = 8;

    float DeltaTime() const { return deltaTime_; }            // scaled seconds of this frame
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return kFixedStepMicros / 1e6f; }
    double TimeSinceStart() const { return scaledTime_; }     // scaled seconds since the world began
    double RealTimeSinceStart() const { return realTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::int64_t FrameCount() const { return frameCount_; }  // frames begun; 1 during the first
    // The same clocks in whole microseconds, which waits compare so that a run repeats exactly.
    std::int64_t ScaledMicros() const { return scaledMicros_; }
    std::int64_t RealMicros() const { return realMicros_; }
    std::int64_t FixedStepCount() const { return fixedStepCount_; }

    // Starts a frame of `realSeconds` and returns how many fixed steps it holds.
    int BeginFrame(double realSeconds);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double scaledTime_ = 0.0;
    double realTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::int64_t scaledMicros_ = 0;
    std::int64_t realMicros_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedStepCount_ = 0;
    std::int64_t fixedAccumulatorMicros_ = 0;
};

}  // namespace engine
