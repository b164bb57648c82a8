#pragma once

#include "game/core/types/QLvTarget.h"

// One target of a page: its kind, what is done on this page, what the current sub-area asks for
// (counted over every sub-area played so far) and what the whole page asks for.
struct QLevelTargetData {
    QLvTarget target = QLvTarget::NULL_;
    int current = 0;
    int areaNeed = 0;
    int totalNeed = 0;

    int totalLeft() const { return totalNeed - current; }
    // A coin level never finishes its targets: it ends on its limit.
    bool isFinished() const { return target != QLvTarget::COIN && current >= totalNeed; }
    // Collections are counted over the whole page, so they never hold up a sub-area.
    bool isAreaFinished() const {
        if (target == QLvTarget::COLLECTION) return true;
        if (target == QLvTarget::COIN) return false;
        return current >= areaNeed;
    }
};
