#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the application flow: the first level or the home screen, day changes, quitting.
// TODO(feature): its listeners (home, day changes, network state, quit) come with the home shell.
class QGameLogic : public QLogicBase {
protected:
    // The back key: offered to the dialogs from the top down in the frame it went down, unless a
    // tutorial step owns the screen.
    void Update() override;
};
