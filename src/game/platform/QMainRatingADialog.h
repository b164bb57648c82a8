#pragma once

#include "game/ui/dialogs/QGameDialogBase.h"

// The first rating question: does the player love the game? A yes leads to the second question;
// a no, or closing, counts as a refusal.
class QMainRatingADialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Method("OnLoveIt", &QMainRatingADialog::OnLoveIt);
        c.Method("OnNotReally", &QMainRatingADialog::OnNotReally);
    }

    void OnLoveIt();
    void OnNotReally();
    void OnClose() override;
};
