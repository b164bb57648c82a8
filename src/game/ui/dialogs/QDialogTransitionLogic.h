#pragma once

#include "game/core/base/QLogicBase.h"

class QGameDialogBase;

// Hides the home screen while the first pop-up is open over it and brings it back when the last
// pop-up has closed, so that its own animations play under the pop-ups.
class QDialogTransitionLogic : public QLogicBase {
public:
    void registerEvents() override;
    void OnDialogPush(QGameDialogBase* dialog);
    void OnDialogPop(QGameDialogBase* dialog);
};
