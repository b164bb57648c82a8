#pragma once

#include <functional>

#include "engine/gui/Button.h"
#include "engine/scene/ComponentClass.h"

// A button that also reports the moment it is pressed, before the release that clicks it (a
// booster that starts aiming on touch).
class QNonDrawingPressedButton : public engine::Button {
public:
    static void Describe(engine::ClassBuilder<QNonDrawingPressedButton>&) {}

    void OnPointerDown(engine::PointerEventData& data) override {
        Button::OnPointerDown(data);
        if (pressedCallback) pressedCallback();
    }

    std::function<void()> pressedCallback;
};
