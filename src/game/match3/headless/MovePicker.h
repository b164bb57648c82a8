#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/match3/headless/HeadlessMove.h"
#include "game/match3/model/HintMove.h"

class QEraseFlow;

// Chooses a headless player's next operation each time the flow waits for input. It is handed
// every move the board's hint search finds (the search runs at every wait whoever picks, since it
// draws from the board's random sequence).
class MovePicker {
public:
    virtual ~MovePicker() = default;
    // The flow of the play, once it is made and before the first pick; a player that reads the
    // board itself keeps it.
    virtual void Begin(QEraseFlow&) {}
    // Whether it chooses among the hints; a play without its own hint search still runs it then.
    virtual bool NeedsHints() const { return true; }
    // None when the picker has nothing to play; the play then ends as stuck.
    virtual std::optional<HeadlessMove> Pick(const std::vector<std::shared_ptr<HintMove>>& hints) = 0;

    // The operation a hint stands for: one cell is a double tap, else the swap it names.
    static HeadlessMove FromHint(const HintMove& hint);
};
