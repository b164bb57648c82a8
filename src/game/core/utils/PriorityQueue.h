/*
 * Keeps a binary heap in an array: the children of slot i sit at 2i + 1 and 2i + 2, and no child
 * orders above its parent. Push adds at the end and lifts the element; Pop refills the root from
 * the end and sinks it. The array is sized ahead of use, so only the first count_ slots are live
 * and the rest hold default values.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

// A max-priority queue in a growable array: the largest element by the comparer is on top.
template <typename T>
class PriorityQueue {
public:
    // Negative, 0 or positive as a orders before, with or after b.
    using Comparer = std::function<int(const T& a, const T& b)>;

    explicit PriorityQueue(int capacity = 16, Comparer comparer = {}) : comparer_(std::move(comparer)) {
        if (capacity < 1) throw std::invalid_argument("a priority queue needs room for at least one element");
        if (!comparer_) comparer_ = [](const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); };
        heap_.resize(static_cast<std::size_t>(capacity));
    }
    explicit PriorityQueue(Comparer comparer) : PriorityQueue(16, std::move(comparer)) {}

    int Count() const { return count_; }

    void Push(T value) {
        // Doubling always makes room, because the constructor refuses a capacity below 1.
        if (static_cast<std::size_t>(count_) >= heap_.size()) heap_.resize(static_cast<std::size_t>(count_) * 2);
        std::size_t k = static_cast<std::size_t>(count_++);
        heap_[k] = std::move(value);
        while (k > 0) {
            std::size_t parent = (k - 1) / 2;
            // Stopping on a tie leaves an equal newcomer below its parent.
            if (comparer_(heap_[k], heap_[parent]) <= 0) break;
            std::swap(heap_[k], heap_[parent]);
            k = parent;
        }
    }

    // The largest element; throws std::logic_error "优先队列为空" when empty.
    const T& Top() const {
        if (count_ == 0) throw std::logic_error("优先队列为空");
        return heap_[0];
    }

    T Pop() {
        // Top throws on an empty queue before count_ changes, so a failed Pop leaves the queue as
        // it was.
        T top = Top();
        const std::size_t count = static_cast<std::size_t>(--count_);
        // Popping 9 from 9, 5, 8 moves 8 to the root, where it stays because 8 is above 5. The
        // test avoids moving a sole element onto itself.
        if (count > 0) heap_[0] = std::move(heap_[count]);
        // Overwriting the vacated slot releases what it held, such as a shared pointer.
        heap_[count] = T{};
        for (std::size_t i = 0;;) {
            std::size_t child = 2 * i + 1;
            if (child >= count) break;
            // The larger child must rise, or it would end up below its smaller sibling; on a tie
            // the left one is taken.
            if (child + 1 < count && comparer_(heap_[child + 1], heap_[child]) > 0) ++child;
            if (comparer_(heap_[i], heap_[child]) >= 0) break;
            std::swap(heap_[i], heap_[child]);
            i = child;
        }
        return top;
    }

    void Clear() {
        // Drops the elements but keeps the array's length for reuse.
        for (T& slot : heap_) slot = T{};
        count_ = 0;
    }

private:
    Comparer comparer_;
    std::vector<T> heap_;
    int count_ = 0;
};
