#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A pool whose objects are all freed at once: New hands out the objects in order, and ResetAll
// makes every one of them free again without their being returned one by one (a frame's scratch
// objects). The pool owns its objects.
template <typename T>
    requires std::default_initializable<T>
class ObjPoolUniform {
public:
    using Callback = std::function<void(T&)>;

    explicit ObjPoolUniform(int initialSize = 0, Callback reset = {}, Callback init = {})
        : reset_(std::move(reset)), init_(std::move(init)) {
        if (initialSize > 0) objects_.reserve(static_cast<std::size_t>(initialSize));
    }

    T& New() {
        T* object;
        if (nextIndex_ < static_cast<int>(objects_.size())) {
            object = objects_[static_cast<std::size_t>(nextIndex_)].get();
            if (reset_) reset_(*object);
        } else {
            objects_.push_back(std::make_unique<T>());
            object = objects_.back().get();
            if (init_) init_(*object);
        }
        ++nextIndex_;
        return *object;
    }

    void ResetAll() { nextIndex_ = 0; }
    // Forgets the objects; the next index stays where it was.
    void Clear() { objects_.clear(); }

    int Count() const { return static_cast<int>(objects_.size()); }
    int NextIndex() const { return nextIndex_; }

private:
    std::vector<std::unique_ptr<T>> objects_;
    int nextIndex_ = 0;
    Callback reset_;
    Callback init_;
};
