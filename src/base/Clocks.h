#pragma once

#include "base/Clock.h"

#include <cstdint>
#include <memory>

namespace base {

enum class ClockKind {
    Frame,   // what the frame loop measures a frame's length with; monotonic
    Real,    // real time for time-outs and measurements; monotonic
    Wall,    // the device clock: Unix time in UTC, which the player can set
    UpTime,  // time since the device booted, sleep included; a changed device clock leaves it alone
};

// The game's four clocks. Each is the system's own until a caller puts another in its place,
// and every reader goes through here, so that a run can be repeated exactly. Replace clocks
// while no other thread reads them (at start-up or in a test); reading is safe from any thread.
class Clocks {
public:
    static std::int64_t Microseconds(ClockKind kind);
    // Null puts the system's clock back.
    static void Set(ClockKind kind, std::shared_ptr<Clock> clock);
    static std::shared_ptr<Clock> Get(ClockKind kind);
    static void ResetAll();

    static double FrameSeconds() { return Microseconds(ClockKind::Frame) * 1e-6; }
    static double RealSeconds() { return Microseconds(ClockKind::Real) * 1e-6; }
    static std::int64_t WallUnixMilliseconds() { return FloorDiv(Microseconds(ClockKind::Wall), 1000); }
    static std::int64_t UpTimeMilliseconds() { return FloorDiv(Microseconds(ClockKind::UpTime), 1000); }

private:
    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
};

}  // namespace base
