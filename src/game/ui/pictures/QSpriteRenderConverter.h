#pragma once

#include "game/core/base/QComponentBase.h"

#include <functional>
#include <string>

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

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::function<void()> _convertCallBack;
};
