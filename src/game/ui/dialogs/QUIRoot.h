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
    // A screen built beside the UI root rather than pushed (the start screen that stands for home
    // until home lands) draws under every dialog and overlay: its canvases move onto the UI root's
    // sorting layer and below its order, keeping their order among themselves.
    static void DrawBelow(engine::GameObject& screen, const engine::GameObject& canvas);
    // The dim mask's colour at full strength; the stack animates its alpha.
    static constexpr float kMaskRed = 0.16f, kMaskGreen = 0.12f, kMaskBlue = 0.30f;
};
