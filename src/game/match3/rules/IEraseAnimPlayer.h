#pragma once

#include "game/match3/rules/IEraseAnim.h"

// Where the rules hand their animations: the board's animation player plays them on its own
// clock. Null animations are ignored, so a headless catalogue's answers can be passed on as they are.
class IEraseAnimPlayer {
public:
    virtual ~IEraseAnimPlayer() = default;
    virtual void AddAnim(const QEraseAnimPtr& anim) = 0;
    void AddAnim(const QEraseAnims& anims) {
        for (const auto& anim : anims) AddAnim(anim);
    }
};
