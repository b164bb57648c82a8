#pragma once

namespace engine {
class GameObject;
}

class QUIManager;

// The main scene's UI root: the dialog stack on the canvas with its content and top-UI roots, the
// violet-navy dim mask, the transition mask and the cover of a screen cut-out, and the UI camera.
class QUIRoot {
public:
    // Fills `canvas` (an inactive object with its rectangle and canvas) and activates it.
    static QUIManager& Build(engine::GameObject& canvas);
    // The dim mask's colour at full strength; the stack animates its alpha.
    static constexpr float kMaskRed = 0.16f, kMaskGreen = 0.12f, kMaskBlue = 0.30f;
};
