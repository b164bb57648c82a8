#pragma once

#include "game/ui/dialogs/QGameDialogBase.h"

// The sign that a level goes on to its next page: it plays its opening and then closes itself
// through the stack, whose close the level controller waits for before it moves the board on.
class QGameNextPageDialog : public QGameDialogBase {
public:
    void OnAppearFinished() override;
};
