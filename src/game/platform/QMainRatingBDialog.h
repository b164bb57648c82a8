#pragma once

#include "game/ui/dialogs/QGameDialogBase.h"

// The second rating question: will the player rate the game now? Sure opens the review; no
// thanks, or closing, counts as a refusal.
class QMainRatingBDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Method("OnSure", &QMainRatingBDialog::OnSure);
        c.Method("OnNoThanks", &QMainRatingBDialog::OnNoThanks);
    }

    void OnSure();
    void OnNoThanks();
    void OnClose() override;
};
