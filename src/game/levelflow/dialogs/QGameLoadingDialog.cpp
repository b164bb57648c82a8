#include "game/levelflow/dialogs/QGameLoadingDialog.h"

#include <algorithm>

#include "engine/scene/ComponentClass.h"
#include "game/levelflow/dialogs/StartGate.h"

void QGameLoadingDialog::Start() {
    QGameDialogBase::Start();
    _begin = StartGate::Now();
    if (slider) slider->SetFillAmount(kLeast);
}

void QGameLoadingDialog::Update() {
    if (_done) return;
    const double elapsed = StartGate::Now() - _begin;
    if (elapsed < kSeconds) {
        if (slider) slider->SetFillAmount(std::max(kLeast, static_cast<float>(elapsed / kSeconds)));
        return;
    }
    _done = true;
    // Its own pop step, not the stack's: the stack forgets it once it is destroyed.
    InitAnimation();
    OnPop({});
}

POMVALE_COMPONENT(QGameLoadingDialog, "QGameLoadingDialog", QGameDialogBase)
