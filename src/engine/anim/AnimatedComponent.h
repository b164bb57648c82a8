#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Base of the components that the animation phase moves on (clip animation, animator). While
// enabled and active they are stepped once a frame on scaled time; disabled, they freeze where they
// are and resume from there.
class AnimatedComponent : public Component {
public:
    // One step of the animation phase.
    virtual void StepAnimation(float seconds) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
