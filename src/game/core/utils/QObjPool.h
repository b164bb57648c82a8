#pragma once

#include "game/core/utils/IResetable.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A stack of free objects that reset themselves when they are stored; New hands out a stored one
// (with the reset callback) or creates one (with the init callback).
template <typename T>
    requires std::derived_from<T, IResetable> && std::default_initializable<T>
class QObjPool {
public:
    using Callback = std::function<void(T&)>;

    explicit QObjPool(int initialSize = 0, Callback reset = {}, Callback init = {})
        : reset_(std::move(reset)), init_(std::move(init)) {
        if (initialSize > 0) free_.reserve(static_cast<std::size_t>(initialSize));
    }

    // Creates n objects and stores them.
    void Init(int n) {
        for (int i = 0; i < n; ++i) free_.push_back(Create());
    }

    std::unique_ptr<T> New() {
        if (free_.empty()) return Create();
        std::unique_ptr<T> object = std::move(free_.back());
        free_.pop_back();
        if (reset_) reset_(*object);
        return object;
    }

    std::unique_ptr<T> Create() {
        auto object = std::make_unique<T>();
        if (init_) init_(*object);
        return object;
    }

    void Store(std::unique_ptr<T> object) {
        if (!object) return;
        object->Reset();
        free_.push_back(std::move(object));
    }

    void Clear() { free_.clear(); }
    int Count() const { return static_cast<int>(free_.size()); }

private:
    std::vector<std::unique_ptr<T>> free_;
    Callback reset_;
    Callback init_;
};
