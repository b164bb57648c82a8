#pragma once

#include <climits>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

// A bounded pool of free objects made by a creator: every object pushed back is cleaned, and kept
// while there is room, else handed to the destroyer.
template <typename T>
class EasyPool {
public:
    using Creator = std::function<T()>;
    using Callback = std::function<void(T&)>;

    // A size of 0 or less means no limit. The cleaner must be given; without a destroyer an object
    // beyond the limit is simply dropped.
    EasyPool(int size, Creator creator, Callback cleaner, Callback destroyer = {})
        : size_(size > 0 ? size : INT_MAX),
          creator_(std::move(creator)),
          cleaner_(std::move(cleaner)),
          destroyer_(std::move(destroyer)) {
        if (!creator_ || !cleaner_) throw std::invalid_argument("an easy pool needs a creator and a cleaner");
        free_.reserve(8);
    }

    // The first free object, or a new one.
    T Pop() {
        if (free_.empty()) return creator_();
        T object = std::move(free_.front());
        free_.erase(free_.begin());
        return object;
    }

    void Push(T object) {
        cleaner_(object);
        if (static_cast<int>(free_.size()) < size_) {
            free_.push_back(std::move(object));
        } else if (destroyer_) {
            destroyer_(object);
        }
    }

    void Push(std::span<T> objects) {
        for (T& object : objects) Push(std::move(object));
    }

    int Count() const { return static_cast<int>(free_.size()); }

private:
    std::vector<T> free_;
    int size_;
    Creator creator_;
    Callback cleaner_;
    Callback destroyer_;
};
