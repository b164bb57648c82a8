#pragma once

#include <cstdint>

namespace base {

// A source of time in microseconds. The frame loop, timers and game time read theirs through
// Clocks, so that a test or a repeated run can put a ManualClock in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMicroseconds() const = 0;
};

}  // namespace base
