#include "base/PostQueue.h"

#include "base/Log.h"

namespace base {

PostQueue& PostQueue::Main() {
    static PostQueue queue;
    return queue;
}

void PostQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(callback));
}

std::size_t PostQueue::Drain() {
    // The spare vector keeps its capacity from drain to drain; a callback that drains again
    // finds it taken and works on a fresh one.
    std::vector<std::function<void()>> batch;
    batch.swap(running_);
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    std::size_t count = batch.size();
    for (auto& callback : batch) {
        try {
            if (callback) callback();
        } catch (...) {
            Log::Exception("Exception in posted callback");
        }
    }
    batch.clear();
    if (batch.capacity() > running_.capacity()) running_.swap(batch);
    return count;
}

std::size_t PostQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void PostQueue::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace base
