#pragma once

#include <memory>
#include <vector>

// One timed animation that the effect catalogue builds for a visible consequence of a rule step.
// The rules only pass these on to the animation player and never wait for them.
class IEraseAnim {
public:
    virtual ~IEraseAnim() = default;
};

using QEraseAnimPtr = std::shared_ptr<IEraseAnim>;
// Several animations of one effect; empty when the catalogue has nothing to show.
using QEraseAnims = std::vector<QEraseAnimPtr>;
