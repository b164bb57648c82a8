#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// A min-priority queue of nullable elements (pointers) by a comparer, safe to share between
// threads: every operation holds one re-entrant lock on the storage for its whole run.
template <typename T>
class QPriorityQueue {
public:
    // Negative when a comes out before b.
    using Comparer = std::function<int(const T& a, const T& b)>;

    explicit QPriorityQueue(Comparer comparer) : comparer_(std::move(comparer)) {}

    // An absent element is ignored.
    void push(T t) {
        std::lock_guard lock(mutex_);
        if (t == nullptr) return;
        items_.push_back(std::move(t));
        for (std::size_t k = items_.size() - 1; k > 0;) {
            std::size_t parent = (k - 1) / 2;
            if (comparer_(items_[parent], items_[k]) <= 0) break;
            std::swap(items_[parent], items_[k]);
            k = parent;
        }
    }

    // The top element, removed; absent when empty.
    T pop() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return T{};
        T top = std::move(items_.front());
        if (items_.size() > 1) items_.front() = std::move(items_.back());
        items_.pop_back();
        const std::size_t count = items_.size();
        for (std::size_t i = 0;;) {
            std::size_t child = 2 * i + 1;
            if (child >= count) break;
            if (child + 1 < count && comparer_(items_[child + 1], items_[child]) < 0) ++child;
            if (comparer_(items_[i], items_[child]) <= 0) break;
            std::swap(items_[i], items_[child]);
            i = child;
        }
        return top;
    }

    T top() const {
        std::lock_guard lock(mutex_);
        return items_.empty() ? T{} : items_.front();
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    bool empty() const { return size() == 0; }
    void clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

    bool isExist(const T& t) const {
        std::lock_guard lock(mutex_);
        for (const T& item : items_)
            if (item == t) return true;
        return false;
    }

    // Removes the first stored element equal to t, then rebuilds the heap from the rest.
    void remove(const T& t) {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!(items_[i] == t)) continue;
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            std::vector<T> rest = std::move(items_);
            items_.clear();
            for (T& item : rest) push(std::move(item));
            return;
        }
    }

    // Every element in order; the queue is the same afterwards.
    template <typename Action>
    void forEach(Action&& action) {
        std::lock_guard lock(mutex_);
        std::vector<T> ordered;
        ordered.reserve(items_.size());
        while (!items_.empty()) ordered.push_back(pop());
        for (const T& item : ordered) action(item);
        for (T& item : ordered) push(std::move(item));
    }

    std::vector<T> toArray() {
        std::vector<T> array;
        forEach([&array](const T& item) { array.push_back(item); });
        return array;
    }

private:
    Comparer comparer_;
    std::vector<T> items_;
    mutable std::recursive_mutex mutex_;
};
