#pragma once

#include "game/core/types/QElementLayer.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"

// Which level-target kind an element counts toward, and on which layer the elements of a kind
// live. Goals, hints, board counts, rocket scoring, the HUD and the editor all ask it.
class QTargetHelper {
public:
    QTargetHelper() = delete;

    static QLvTarget GetTarget(QElementName e);
    static QElementLayer GetTargetLayer(QLvTarget t);
    static bool IsNormalTarget(QLvTarget t);
    // Colour and coin targets have no fixed amount on the board.
    static bool IsUnlimitedTarget(QLvTarget t);
    // Colour and bread targets are not split over the sub-areas.
    static bool IsNoLimitedTarget(QLvTarget t);
    // The piece of a colour target; NULL for every other kind.
    static QElementName GetTargetName(QLvTarget t);
    // A collected piece of these kinds flies to the target counter.
    static bool TargetNeedFly(QLvTarget t);
};
