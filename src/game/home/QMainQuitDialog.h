#pragma once

#include "engine/scene/ComponentClass.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// A quit question of its own: yes quits the app, no closes the question.
class QMainQuitDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Method("OnYes", &QMainQuitDialog::OnYes);
        c.Method("OnNo", &QMainQuitDialog::OnNo);
    }

    void OnYes();
    void OnNo();
};
