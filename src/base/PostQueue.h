#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace base {

// Work handed to the main thread: backend, store and platform callbacks arrive on other threads
// and post here; the frame drains the queue on the main thread in posting order. A callback
// posted while the queue drains runs at the next drain. One that throws is logged and the rest
// still run.
class PostQueue {
public:
    // The queue that the frame loop drains.
    static PostQueue& Main();

    void Post(std::function<void()> callback);
    // Runs what was posted before the call; returns how many ran.
    std::size_t Drain();
    std::size_t Pending() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // kept between drains so a steady frame allocates nothing
};

}  // namespace base
