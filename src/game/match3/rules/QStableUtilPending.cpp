// TODO(feature): the stabilisation steps come with their own work. Until then a move is followed
// by its swap-done hold, the shuffle booster holds operations for its movement, and every other
// step finds nothing to do: no area of a big board counts as finished and bonus mode has no work.

#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QStableUtil.h"

bool QStableUtil::StabilizeMoveDone(QEraseMsgResponse& /*rsp*/, QEraseFlow& flow) {
    flow.timeline().InsertSwapDoneSegment(flow);
    return false;
}

bool QStableUtil::StablizeDropDone(QEraseMsgResponse& /*rsp*/, QEraseFlow& /*bundle*/) { return false; }

bool QStableUtil::StablizeChainOver(QEraseFlow& /*bundle*/, bool /*isInitChain*/, bool /*checkShuffle*/) {
    return false;
}

bool QStableUtil::StablizeIsAreaFinish(const QEraseMap& /*map*/, const QEraseGoal& /*goal*/) { return false; }

void QStableUtil::ShuffleAnimation(QEraseFlow& bundle) {
    const QSegmentConfig& config = QSegmentConfig::Current();
    bundle.timeline().InsertBlockOperationSegment(
        bundle, config.Shuff_Animation_Seg + config.Shuff_Animation_Waite_Seg);
}

bool QStableUtil::StablizeAreaClear(QEraseFlow& /*bundle*/) { return false; }

bool QStableUtil::IsNeedEnterBonusMode(QEraseFlow& /*eraseFlow*/) { return false; }

bool QStableUtil::StablizeBonus(QEraseFlow& /*eraseFlow*/) { return false; }
