#pragma once

#include "engine/anim/Tween.h"

namespace engine {

// A tween of one value over one duration: it turns the time of each pass into an eased fraction
// (backwards on the return passes of a yoyo) and lets the subclass show it.
class Tweener : public Tween {
public:
    explicit Tweener(float duration);

protected:
    double PassDuration() const override { return duration_; }
    void ApplyPass(int pass, double local, double passLength) override;
    void Rewind() override;

    // Shows the eased fraction (0 at the start value, 1 at the end; Back may leave that range).
    // `pass` counts completed passes for incremental loops and is 0 for every other loop type.
    virtual void ApplyEased(float eased, int pass) = 0;

private:
    double duration_;
};

}  // namespace engine
