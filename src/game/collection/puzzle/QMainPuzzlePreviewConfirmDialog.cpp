/*
 * Sells the hint picture by two routes that meet in OnPreview: a gem charge and a rewarded video,
 * each sent as an event whose callback reports the outcome. Success announces the preview with
 * PreViewPuzzle and closes the dialog; a refusal leaves it open for another try.
 */
#include "game/collection/puzzle/QMainPuzzlePreviewConfirmDialog.h"

#include <string>

#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"

namespace {

// Without a runtime or a config the price is 0, which the label then shows and OnGem then asks
// for.
int PreviewPrice() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    auto config = runtime ? runtime->TableGameConfig() : nullptr;
    return config ? config->PuzzlePreviewPrice() : 0;
}

}  // namespace

void QMainPuzzlePreviewConfirmDialog::Awake() {
    QGameDialogBase::Awake();
    openSound = ButtonSound::Open;
    closeSound = ButtonSound::Close;
}

void QMainPuzzlePreviewConfirmDialog::Start() {
    QGameDialogBase::Start();
    if (engine::UiText* label = priceLabel.Get()) label->SetText(std::to_string(PreviewPrice()));
}

void QMainPuzzlePreviewConfirmDialog::OnGem() {
    engine::Ref<QMainPuzzlePreviewConfirmDialog> self(this);
    GetEventComp().Send(GameEvents::UserCheckAndCostItem::Create(
        ItemType::GEM, PreviewPrice(),
        [self](bool paid) {
            // The answer may arrive after the dialog is gone, so the Ref is tested before use.
            if (paid && self) self->OnPreview();
        },
        ResourceSlot::Other));
}

void QMainPuzzlePreviewConfirmDialog::OnAd() {
    if (_isWatchingAd) return;
    _isWatchingAd = true;
    engine::Ref<QMainPuzzlePreviewConfirmDialog> self(this);
    GetEventComp().Send(
        GameEvents::ShowRewardVideoAd::Create("puzzle_preview", false, true, [self](bool rewarded) {
            if (!self) return;
            // Cleared whatever the result, so a video that gave no reward can be requested again.
            self->_isWatchingAd = false;
            if (rewarded) self->OnPreview();
        }));
}

void QMainPuzzlePreviewConfirmDialog::OnPreview() {
    GetEventComp().Send(GameEvents::PreViewPuzzle::Create());
    OnClose();
}

POMVALE_COMPONENT(QMainPuzzlePreviewConfirmDialog, "QMainPuzzlePreviewConfirmDialog", QGameDialogBase)
