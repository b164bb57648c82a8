// TODO(feature): the obstacle steps come with the obstacles' own work, which replaces this file:
// mouse holes, foam growth, jewelry boxes, shells and collection pieces at their exits. Until then each finds
// nothing to do.

#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QStableUtil.h"

void QStableUtil::StablizeInit(QEraseFlow& /*bundle*/) {
    // TODO(feature): mouse holes that hold a mouse show it when the page starts.
}

bool QStableUtil::CheckSpreadSand(QEraseMsgResponse& /*rsp*/, QEraseFlow& /*flow*/) {
    // TODO(feature): foam grows by one cell when the move touched none, four ticks later.
    return false;
}

bool QStableUtil::CheckJewelBox(QEraseMsgResponse& /*rsp*/, QEraseFlow& /*flow*/) {
    // TODO(feature): jewelry boxes untouched by the move open or close.
    return false;
}

bool QStableUtil::StablizeShell(QEraseMsgResponse& /*rsp*/, QEraseFlow& /*bundle*/) {
    // TODO(feature): a full set of closed shells is collected at once.
    return false;
}

bool QStableUtil::StablizeMouseHole(QEraseFlow& /*eraseFlow*/, bool /*isInitChain*/) {
    // TODO(feature): empty mouse holes refill up to the board's mouse count after each cascade.
    return false;
}

bool QStableUtil::CollectAtExit(QEraseMsgResponse& /*rsp*/, QEraseFlow& /*bundle*/, QEraseElement& /*piece*/,
                                QCoordinate /*co*/) {
    // TODO(feature): a collection piece with no drop move left is collected on an exit.
    return false;
}
