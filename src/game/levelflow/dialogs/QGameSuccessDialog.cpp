/*
 * Runs the win banner from its opening to its close. Init schedules the step after the opening,
 * moves the tap area into place and switches the music over to the win sound. From then on there
 * are two ways out: Finish when the play ends by itself, or OnSkip followed by CloseWithSkip. The
 * flag _skipTapped decides between them, and both end in Close.
 */
#include "game/levelflow/dialogs/QGameSuccessDialog.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/ui/dialogs/QUIManager.h"

// Gives zero when the component, the clip name or the clip is missing, so Init's callback still
// comes, just without a wait.
float QGameSuccessDialog::openSeconds() const {
    const auto* clips = Owner().GetComponent<engine::ClipAnimation>();
    return clips && !openAnimName.empty() && clips->HasClip(openAnimName) ? clips->Length(openAnimName)
                                                                          : 0.0f;
}

void QGameSuccessDialog::Init(QMatch3::QEraseMapController* controller, Callback callback) {
    _mapController = controller;
    _callback = std::move(callback);
    SetIsIgnoreMask(true);
    _canSkip = true;
    _skipTapped = false;
    // The step after the opening belongs to the play, not to the banner: it runs even when the
    // banner is gone by then.
    Callback next = _callback;
    engine::Tweens::DelayedCall(openSeconds(), [next] {
        if (next) next();
    });
    QMatch3::QEraseGameDialog* hud = controller ? controller->GameUI() : nullptr;
    if (hud) {
        if (skipRoot) {
            glm::vec3 centre = hud->GetSkipCenterWorldPos();
            centre.z = 0.0f;
            skipRoot->Owner().GetTransform().SetPosition(centre);
        }
        hud->SetBottomUI(false);
    }
    GetEventComp().Send(GameEvents::PauseMusic::Create());
    GetEventComp().Send(GameEvents::PlayAudio::Create("ui_level_win"));
}

void QGameSuccessDialog::OnSkip() {
    // Taps count from Init until Close, and the second one is ignored.
    if (!_canSkip || _skipTapped) return;
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    // Only the play that opened the banner can be skipped.
    if (!manager || !_mapController || manager->eraseController() != _mapController) return;
    // Set before the routine starts, so that a Finish arriving while the skip runs finds it and
    // leaves the banner to CloseWithSkip.
    _skipTapped = true;
    manager->StartRoutine(_mapController->SkipBonusMode());
}

void QGameSuccessDialog::Finish(Callback callback) {
    if (_skipTapped) return;
    Close(std::move(callback));
}

void QGameSuccessDialog::CloseWithSkip(Callback callback) { Close(std::move(callback)); }

void QGameSuccessDialog::Close(Callback callback) {
    _canSkip = false;
    QUIManager* manager = dialogManager();
    // The callback is handed to the pop, or runs here at once when there is no stack or the pop is
    // refused.
    if (!manager || !manager->PopDialog(this, callback))
        if (callback) callback();
}

POMVALE_COMPONENT(QGameSuccessDialog, "QGameSuccessDialog", QGameDialogBase)
