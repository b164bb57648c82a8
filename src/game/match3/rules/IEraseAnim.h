#pragma once

#include <memory>
#include <vector>

// One timed animation that the effect catalogue builds for a visible consequence of a rule step.
// The rules only pass these on to the animation player and never wait for them; the player starts
// each one delayTime seconds after it was queued and forgets it animTime seconds after that.
class IEraseAnim {
public:
    virtual ~IEraseAnim() = default;
    virtual float delayTime() const = 0;
    virtual float animTime() const = 0;
    virtual void Play() = 0;
};

using QEraseAnimPtr = std::shared_ptr<IEraseAnim>;
// Several animations of one effect; empty when the catalogue has nothing to show.
using QEraseAnims = std::vector<QEraseAnimPtr>;
