#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// Offers the jigsaw's hint picture for gems or for a rewarded video.
class QMainPuzzlePreviewConfirmDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("priceLabel", &QMainPuzzlePreviewConfirmDialog::priceLabel);
        c.Method("OnGem", &QMainPuzzlePreviewConfirmDialog::OnGem);
        c.Method("OnAd", &QMainPuzzlePreviewConfirmDialog::OnAd);
    }

    void OnGem();
    // A second tap while a video plays is ignored.
    void OnAd();
    void OnPreview();
    bool IsWatchingAd() const { return _isWatchingAd; }

    engine::Ref<engine::UiText> priceLabel;

protected:
    void Awake() override;
    void Start() override;

private:
    bool _isWatchingAd = false;
};
