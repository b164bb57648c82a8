/*
 * Drives a loading screen: a progress bar, music that fades in and the event that starts the
 * login. Awake publishes the open dialog for instance(), Start empties the bar and begins the
 * fades, and later calls move the bar. Tween callbacks hold checked references, because the dialog
 * or a sound may be destroyed before a tween ends.
 */
#include "game/online/QMainLoginDialog.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/LoginEvents.h"
#include "game/core/runtime/QGameRuntime.h"

void QMainLoginDialog::Awake() {
    QGameDialogBase::Awake();
    _instance = engine::Ref<QMainLoginDialog>(this);
}

void QMainLoginDialog::Start() {
    QGameDialogBase::Start();
    SetLoadingProgress(0.0f);
    for (const engine::Ref<engine::AudioSource>& ref : music) {
        engine::AudioSource* source = ref.Get();
        if (!source) continue;
        // The tween's getter reads the volume from the source, so the fade must find it at zero.
        source->SetVolume(0.0f);
        engine::Tweens::ToFloat([ref] { return ref ? ref->Volume() : 1.0f; },
                                [ref](const float& volume) {
                                    if (ref) ref->SetVolume(volume);
                                },
                                1.0f, 1.0f)
            ->SetTarget(source->Owner());
    }
    if (engine::GameObject* loading = loadingNode.Get()) loading->SetActive(true);
}

void QMainLoginDialog::SetLoadingProgress(float fraction) {
    engine::RectTransform* full = progressFull.Get();
    engine::RectTransform* filled = progressMask.Get();
    if (!full || !filled) return;
    // Clamped so the bar cannot outgrow its frame: with a full width of 400, 0.25 gives 100 and
    // 1.5 gives 400.
    const float width = full->Size().x * std::clamp(fraction, 0.0f, 1.0f);
    filled->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void QMainLoginDialog::StartAuth() {
    if (QGameRuntime* runtime = QGameRuntime::Existing())
        runtime->GetEventComp().Send(GameEvents::StartLogin::Create());
}

void QMainLoginDialog::ProgressAnimation() {
    engine::Ref<QMainLoginDialog> self(this);
    engine::Tweens::Value(0.0f, 1.0f, 1.0f, [self](float value) {
        if (self) self->SetLoadingProgress(value * 0.5f);
    })->SetTarget(SceneObject());
}

POMVALE_COMPONENT(QMainLoginDialog, "QMainLoginDialog", QGameDialogBase)
