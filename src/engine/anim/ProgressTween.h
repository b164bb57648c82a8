#pragma once

#include "engine/anim/Tweener.h"

#include <functional>

namespace engine {

// A tween that hands its eased progress (0 to 1) to a function at every step; paths and the
// game's own "value from 0 to 1" animations are made of it. `begin` runs once, when the tween first
// runs, to capture where a path starts.
class ProgressTween final : public Tweener {
public:
    using Step = std::function<void(float progress)>;

    ProgressTween(std::function<void()> begin, Step step, float duration)
        : Tweener(duration), begin_(std::move(begin)), step_(std::move(step)) {}

protected:
    void Begin() override {
        if (begin_) begin_();
    }
    void ApplyEased(float eased, int pass) override { step_(eased + static_cast<float>(pass)); }

private:
    std::function<void()> begin_;
    Step step_;
};

}  // namespace engine
