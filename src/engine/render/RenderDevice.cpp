#include "engine/render/RenderDevice.h"

#include <cmath>

namespace engine {

glm::vec4 RenderDevice::Viewport() const { return LetterboxViewport(OutputSize()); }

glm::vec4 RenderDevice::LetterboxViewport(glm::ivec2 output) {
    // Whole pixels, so that the canvas edge does not blur across a half-covered column.
    const float scale = std::fmin(output.x / 1080.0f, output.y / 1920.0f);
    const float width = std::round(1080.0f * scale);
    const float height = std::round(1920.0f * scale);
    return {std::floor((output.x - width) / 2.0f), std::floor((output.y - height) / 2.0f), width, height};
}

}  // namespace engine
