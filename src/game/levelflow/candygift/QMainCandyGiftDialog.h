#pragma once

#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// Explains the candy gift: the box of the current streak, and when the offer ends or opens again.
class QMainCandyGiftDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("boxArray", &QMainCandyGiftDialog::boxArray);
        c.Field("tipLabel", &QMainCandyGiftDialog::tipLabel);
        c.Method("OnPlay", &QMainCandyGiftDialog::OnPlay);
    }

    void OnPlay() { CloseDialog(); }

    std::vector<engine::Ref<engine::GameObject>> boxArray;
    engine::Ref<engine::UiText> tipLabel;

protected:
    void Start() override;
};
