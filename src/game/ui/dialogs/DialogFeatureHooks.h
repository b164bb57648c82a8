#pragma once

#include "engine/scene/Ref.h"

class QIntroDialog;
namespace engine {
class GameObject;
}

// What the dialog stack and the dialog base ask of the tutorial and the story, which sit above
// them with the home screen. The home screen fills these at start-up; until then no tutorial step
// or story runs and no tutorial overlay is found.
struct DialogFeatureHooks {
    // Whether a tutorial step runs or a story is shown: the dialogs' back key then does nothing.
    bool (*tutorialOrStoryShown)() = nullptr;
    // The tutorial overlay of a freshly loaded "Intro_Dialog" instance, as the handle the stack keeps.
    engine::Ref<QIntroDialog> (*takeIntroDialog)(engine::GameObject& instance) = nullptr;
    // The overlay behind a kept handle, or none once it is gone.
    QIntroDialog* (*keptIntroDialog)(const engine::Ref<QIntroDialog>& kept) = nullptr;

    static DialogFeatureHooks& Current();
};
