#pragma once

#include "game/events/live/QEventUIButton.h"

// The mini garden's home button: after a network check a tap opens the garden.
class QMiniGardenButton : public QEventUIButton {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Method("OnButton", &QMiniGardenButton::OnButton);
    }

    void OnButton();
};
