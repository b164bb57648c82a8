/*
 * Keeps one replaceable time source for each ClockKind in a shared table behind a mutex. Readers
 * take a shared pointer from the table under the lock and ask it for the time after the lock is
 * released. A replacement swaps the pointer, and a null one is first turned into a new system
 * clock of that kind.
 */
#include "base/Clocks.h"

#include <array>
#include <chrono>
#include <mutex>
#include <time.h>

namespace base {
namespace {

class SteadyClock final : public Clock {
public:
    std::int64_t NowMicroseconds() const override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now() - start_).count();
    }

private:
    // Readings count from this object's creation, so a steady clock that is put back by Set or
    // ResetAll starts again near zero.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class WallClock final : public Clock {
public:
    std::int64_t NowMicroseconds() const override {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
};

// CLOCK_BOOTTIME keeps counting while the device sleeps, as a phone's up-time does, and does
// not follow the wall clock.
class BootClock final : public Clock {
public:
    std::int64_t NowMicroseconds() const override {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        // Nanoseconds are cut to whole microseconds: 5 s and 250,000,999 ns give 5,250,000.
        return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
    }
};

std::shared_ptr<Clock> SystemClock(ClockKind kind) {
    switch (kind) {
        case ClockKind::Frame:
        case ClockKind::Real: return std::make_shared<SteadyClock>();
        case ClockKind::Wall: return std::make_shared<WallClock>();
        case ClockKind::UpTime: return std::make_shared<BootClock>();
    }
    return std::make_shared<SteadyClock>();
}

struct ClockSlots {
    std::mutex mutex;
    // The kind's numeric value is the index, so this order must match the order of ClockKind.
    std::array<std::shared_ptr<Clock>, 4> clocks{SystemClock(ClockKind::Frame), SystemClock(ClockKind::Real),
                                                 SystemClock(ClockKind::Wall), SystemClock(ClockKind::UpTime)};
};

ClockSlots& Slots() {
    // Built on first use, so code that runs during static initialisation can already read a clock.
    static ClockSlots slots;
    return slots;
}

}  // namespace

std::shared_ptr<Clock> Clocks::Get(ClockKind kind) {
    auto& slots = Slots();
    std::lock_guard lock(slots.mutex);
    // The returned copy keeps the clock alive even if Set replaces it before the caller reads it.
    return slots.clocks[static_cast<std::size_t>(kind)];
}

std::int64_t Clocks::Microseconds(ClockKind kind) { return Get(kind)->NowMicroseconds(); }

void Clocks::Set(ClockKind kind, std::shared_ptr<Clock> clock) {
    if (!clock) clock = SystemClock(kind);
    auto& slots = Slots();
    std::lock_guard lock(slots.mutex);
    slots.clocks[static_cast<std::size_t>(kind)] = std::move(clock);
}

void Clocks::ResetAll() {
    for (auto kind : {ClockKind::Frame, ClockKind::Real, ClockKind::Wall, ClockKind::UpTime}) Set(kind, nullptr);
}

}  // namespace base
