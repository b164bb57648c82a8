#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// An element that orders itself against another of its kind (see IMinHeapElement).
template <typename T>
concept MinHeapElement = requires(const T& a, const T& b) {
    { a.Compare(b) } -> std::convertible_to<int>;
};

// The binary min-heap in which the rules timeline keeps its pending and running segments. Equal
// segments are common, and the exact sift rules below decide which of them comes out first, and
// with it the order of board events: a child moves above its parent only when it compares
// strictly below it, and of two equal children the left one is taken. Ties are not broken by
// insertion order. Holds pointers (`Ptr`, shared by default); storage grows once and is reused,
// so a steady timeline allocates nothing.
template <MinHeapElement T, typename Ptr = std::shared_ptr<T>>
class QMinHeap {
public:
    void Push(Ptr element) {
        items_.push_back(std::move(element));
        SiftUp(items_.size() - 1);
    }

    // The smallest element, removed; null when the heap is empty.
    Ptr Pop() {
        if (items_.empty()) return Ptr{};
        Ptr top = std::move(items_.front());
        if (items_.size() > 1) items_.front() = std::move(items_.back());
        items_.pop_back();
        if (!items_.empty()) SiftDown(0);
        return top;
    }

    // The smallest element, left in place; null when the heap is empty.
    Ptr GetMin() const { return items_.empty() ? Ptr{} : items_.front(); }
    // The same without taking a share of it, for a look at the top in a loop that runs every tick.
    T* Peek() const { return items_.empty() ? nullptr : std::to_address(items_.front()); }

    int Count() const { return static_cast<int>(items_.size()); }

    // Every element in storage order, not sorted; the action must not push or pop.
    template <typename Action>
    void Traverse(Action&& action) const {
        for (const Ptr& item : items_) action(item);
    }

    void Reserve(std::size_t capacity) { items_.reserve(capacity); }

private:
    bool Below(std::size_t a, std::size_t b) const { return items_[a]->Compare(*items_[b]) < 0; }

    void SiftUp(std::size_t k) {
        while (k > 0) {
            std::size_t parent = (k - 1) / 2;
            if (!Below(k, parent)) break;
            std::swap(items_[k], items_[parent]);
            k = parent;
        }
    }

    void SiftDown(std::size_t i) {
        const std::size_t count = items_.size();
        for (;;) {
            std::size_t smallest = i;
            std::size_t left = 2 * i + 1;
            std::size_t right = left + 1;
            if (left < count && Below(left, smallest)) smallest = left;
            if (right < count && Below(right, smallest)) smallest = right;
            if (smallest == i) return;
            std::swap(items_[i], items_[smallest]);
            i = smallest;
        }
    }

    std::vector<Ptr> items_;
};
