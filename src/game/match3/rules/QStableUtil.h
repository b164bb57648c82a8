#pragma once

#include "game/match3/model/QCoordinate.h"

class QEraseElement;
class QEraseFlow;
class QEraseGoal;
class QEraseMap;
class QEraseMsgResponse;

// The board steps that are not a reaction to one message, run at fixed points of a level: when a
// page starts, after every move, on every drop tick, when a cascade ends, when a big board's area
// is done and in bonus mode. Most answer whether they scheduled more work; the caller then waits
// for that work before it goes on. All scans cover the current sub-area, columns outer.
class QStableUtil {
public:
    QStableUtil() = delete;

    static void StablizeInit(QEraseFlow& bundle);
    // After a valid swap or a double tap, with the move's applied response.
    static bool StabilizeMoveDone(QEraseMsgResponse& rsp, QEraseFlow& flow);
    static bool CheckSpreadSand(QEraseMsgResponse& rsp, QEraseFlow& flow);
    static bool CheckJewelBox(QEraseMsgResponse& rsp, QEraseFlow& flow);
    // Every drop tick while the flow is not waiting for input: what came to rest and is collected.
    static bool StablizeDropDone(QEraseMsgResponse& rsp, QEraseFlow& bundle);
    static bool StablizeShell(QEraseMsgResponse& rsp, QEraseFlow& bundle);
    // A collection piece at rest on one of the board's exits, collected into rsp.
    static bool CollectAtExit(QEraseMsgResponse& rsp, QEraseFlow& bundle, QEraseElement& piece,
                              QCoordinate co);
    static bool IsEnergyFull(QEraseFlow& bundle);
    static bool TriggerEnergyItem(QEraseFlow& bundle);
    // True when it started work, so that the cascade is not over yet.
    static bool StablizeChainOver(QEraseFlow& bundle, bool isInitChain, bool checkShuffle);
    static bool StablizeMouseHole(QEraseFlow& eraseFlow, bool isInitChain);
    static bool StablizeForBounce(QEraseFlow& eraseFlow);
    static bool StablizeIsAreaFinish(const QEraseMap& map, const QEraseGoal& goal);
    static void ShuffleAnimation(QEraseFlow& bundle);
    static bool StablizeAreaClear(QEraseFlow& bundle);
    static bool IsNeedEnterBonusMode(QEraseFlow& eraseFlow);
    // False ends the level as won.
    static bool StablizeBonus(QEraseFlow& eraseFlow);

    static inline bool debugEnergyItem = false;
};
