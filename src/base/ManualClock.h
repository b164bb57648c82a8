#pragma once

#include "base/Clock.h"

#include <atomic>

namespace base {

// A clock that moves only when told to; tests and fixed-step runs drive time with it. Safe to
// read from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t microseconds = 0) : now_(microseconds) {}

    std::int64_t NowMicroseconds() const override { return now_.load(std::memory_order_acquire); }
    void Set(std::int64_t microseconds) { now_.store(microseconds, std::memory_order_release); }
    void Advance(std::int64_t microseconds) { now_.fetch_add(microseconds, std::memory_order_acq_rel); }
    void SetSeconds(double seconds) { Set(static_cast<std::int64_t>(seconds * 1e6)); }
    void AdvanceSeconds(double seconds) { Advance(static_cast<std::int64_t>(seconds * 1e6)); }

private:
    std::atomic<std::int64_t> now_;
};

}  // namespace base
