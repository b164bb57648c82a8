#pragma once

#include "engine/anim/Tween.h"
#include "game/match3/rules/IEraseAnim.h"

namespace QMatch3 {

// A catalogue animation backed by one tween (in practice a sequence). The tween is paused when it
// is wrapped and set playing by the animation player; its start delay lives inside it, so the
// player keeps it listed for the delay and the whole length, loops included, read once here.
class QTweenAnim : public IEraseAnim {
public:
    explicit QTweenAnim(engine::TweenPtr tween);

    float delayTime() const override { return _delayTime; }
    float animTime() const override { return _animTime; }
    void Play() override;

    const engine::TweenPtr& tween() const { return _tween; }

private:
    engine::TweenPtr _tween;
    float _delayTime = 0.0f;
    float _animTime = 0.0f;
};

}  // namespace QMatch3
