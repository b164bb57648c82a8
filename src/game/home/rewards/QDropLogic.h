#pragma once

#include "game/core/base/QLogicBase.h"

// Seeds the reward rolls once, when the game's logics wake; it listens to nothing.
class QDropLogic : public QLogicBase {
protected:
    void Awake() override;
};
