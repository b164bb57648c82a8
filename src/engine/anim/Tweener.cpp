/*
 * Turns a pass's local time into an eased fraction and hands it to the subclass's ApplyEased, for
 * steps and rewinds alike.
 */
#include "engine/anim/Tweener.h"

#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

Tweener::Tweener(float duration) : duration_(std::max(0.0f, duration)) {}

void Tweener::ApplyPass(int pass, double local, double passLength) {
    float fraction = passLength > 0.0 ? static_cast<float>(local / passLength) : 1.0f;
    // Reversed before easing, so the way back retraces the way out: 0.25 becomes 0.75.
    if (GetLoopType() == LoopType::Yoyo && pass % 2 == 1) fraction = 1.0f - fraction;
    const float eased = curve_ ? curve_->Evaluate(fraction) : Easing::Evaluate(ease_, fraction, overshoot_);
    ApplyEased(eased, GetLoopType() == LoopType::Incremental ? pass : 0);
}

void Tweener::Rewind() {
    const float eased = curve_ ? curve_->Evaluate(0.0f) : 0.0f;
    ApplyEased(eased, 0);
}

}  // namespace engine
