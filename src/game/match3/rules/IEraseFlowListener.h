#pragma once

// Who drives a play hears from its move-resolution flow here: the level controller, the bot and
// the board-test runner. Each call comes from the flow's own steps, inside a tick or an operation.
class IEraseFlowListener {
public:
    virtual ~IEraseFlowListener() = default;
    // The play ended: won, or lost by its limit or for want of a move.
    virtual void EraseEnd(bool success) = 0;
    // The targets are done and bonus mode has work; the listener calls EnterBonusMode when ready.
    virtual void WaitForEnterBonusMode() = 0;
    // The board settled with moves left; the next operation may come.
    virtual void WaitForInput() = 0;
    // The current sub-area of a big board is done and the timeline paused; the listener calls
    // NextArea once its board has moved on.
    virtual void AreaClear(bool doClear) = 0;
};
