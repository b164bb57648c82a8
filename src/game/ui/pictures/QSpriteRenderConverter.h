#pragma once

#include <functional>
#include <string>

#include "game/core/base/QComponentBase.h"

namespace engine {
class SpriteRenderer;
template <typename T>
class ClassBuilder;
}  // namespace engine

// Gives the raw picture of its world sprite back to the picture cache when the sprite goes.
class QSpriteRenderConverter : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QSpriteRenderConverter>& c);

    std::string imagePath;

    // What to run once a picture is on the renderer. Kept for whoever sets the picture: the
    // converter itself runs nothing.
    void SetConvertCallBack(std::function<void()> callback) { _convertCallBack = std::move(callback); }
    const std::function<void()>& ConvertCallBack() const { return _convertCallBack; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::function<void()> _convertCallBack;
};
