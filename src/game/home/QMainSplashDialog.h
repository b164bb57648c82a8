#pragma once

#include "engine/gui/UiImage.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/base/QComponentBase.h"

// The splash of the first scene: the logo fades in over the background, the main scene loads
// behind it, and both fade out over the main scene's first frames. The splash never returns.
class QMainSplashDialog : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("logo", &QMainSplashDialog::logo);
        c.Field("bg", &QMainSplashDialog::bg);
        c.Field("rootObj", &QMainSplashDialog::rootObj);
    }

    static constexpr float kFadeInDelay = 0.3f;
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kHold = 1.2f;
    static constexpr float kFadeOut = 0.5f;
    static constexpr const char* kNextScene = "Main";

    engine::Ref<engine::UiImage> logo;
    engine::Ref<engine::UiImage> bg;
    engine::Ref<engine::GameObject> rootObj;

protected:
    void Start() override;

private:
    engine::Routine Run();
};
