#include "game/match3/rules/QEraseFlow.h"

// TODO(feature): replaced by the flow's own definitions when the rules engine lands.

bool QEraseFlow::IsAutoEraseReachMaxAfterCompleteTargets() const { return false; }

float QEraseFlow::GetGameMoveLeftProgress() const { return 1.0f; }

float QEraseFlow::GetTargetProgress(int& leftCount) const {
    leftCount = 0;
    return 1.0f;
}
