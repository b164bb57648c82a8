#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

namespace engine {
class Sprite;
struct Image;
}  // namespace engine

namespace QMatch3 {

// The blurred copy of the background behind the board, made once per picture name from the
// picture's pixels (a quarter-size copy blurred on the CPU, as the loading screen does) and kept
// until another picture is asked for.
class QEraseBackgroundBlur : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseBackgroundBlur>&) {}

    // The blurred copy, the same one again for the same name; null for null or a picture without
    // pixels. A big picture keeps none once it is on the device: its decoded bytes come as pixels.
    static std::shared_ptr<const engine::Sprite> GetBlurSprite(
        const std::shared_ptr<const engine::Sprite>& sprite, const engine::Image* pixels = nullptr);
    static void ReleaseSprite();
    // How many copies were made since the start (tests).
    static int BlursMade();
};

// Scales a sprite renderer so that its sprite covers the whole screen.
class QEraseMapBackground : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseMapBackground>&) {}

    void FitImage();

protected:
    void Start() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

// Holds the board camera, to show or hide it.
class QEraseCamera : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseCamera>&) {}

    engine::Camera* eraseCamera() const { return _eraseCamera.Get(); }
    void SetEnable(bool enable);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> _eraseCamera;
};

}  // namespace QMatch3
