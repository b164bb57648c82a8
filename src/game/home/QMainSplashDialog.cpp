/*
 * Plays the splash as one routine: Start hides the logo and launches Run, which fades it in, loads
 * the next scene, fades everything out and destroys the root. FadeAlpha returns at once, so Run
 * waits out the durations itself.
 */
#include "game/home/QMainSplashDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

// Fades an image's alpha, the image's object owning the tween.
void FadeAlpha(const engine::Ref<engine::UiImage>& image, float to, float duration, float delay) {
    engine::UiImage* target = image.Get();
    if (!target) return;
    // Both callbacks test the Ref because the tween outlives this call.
    engine::Tweens::ToFloat([image] { return image ? image->GetColor().a : 0.0f; },
                            [image](const float& alpha) {
                                if (!image) return;
                                engine::Color color = image->GetColor();
                                color.a = alpha;
                                image->SetColor(color);
                            },
                            to, duration)
        ->SetDelay(delay)
        .SetEase(engine::Ease::OutSine)
        .SetTarget(target->Owner());
}

}  // namespace

void QMainSplashDialog::Start() {
    // The screen stays portrait (either way up) on devices that turn; a desktop window does not.
    if (engine::GameObject* root = rootObj.Get()) engine::SceneManager::KeepAcrossLoads(*root);
    if (engine::UiImage* image = logo.Get()) image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    StartRoutine(Run());
}

engine::Routine QMainSplashDialog::Run() {
    FadeAlpha(logo, 1.0f, kFadeIn, kFadeInDelay);
    // 0.3 + 0.5 + 1.2: the load starts after 2 seconds, with the logo fully visible for the last
    // 1.2.
    co_await engine::WaitSeconds(kFadeInDelay + kFadeIn + kHold);
    engine::SceneManager::LoadScene(kNextScene);
    while (engine::SceneManager::IsLoading()) co_await engine::WaitNextFrame();
    FadeAlpha(logo, 0.0f, kFadeOut, 0.0f);
    FadeAlpha(bg, 0.0f, kFadeOut, 0.0f);
    // Both fades run together, so one wait covers them before the root goes.
    co_await engine::WaitSeconds(kFadeOut);
    if (engine::GameObject* root = rootObj.Get()) engine::Destroy(*root);
}

POMVALE_COMPONENT(QMainSplashDialog, "QMainSplashDialog", QComponentBase)
