#pragma once

#include "engine/scene/Color.h"

#include <string_view>

namespace engine {

// What a clip can change on a renderer besides the transform: its colour and its sprite, by name. Renderer components implement it next to Component.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;
    // A sprite name the renderer cannot find is its own to report.
    virtual void SetAnimatedSprite(std::string_view spriteName) = 0;
};

}  // namespace engine
