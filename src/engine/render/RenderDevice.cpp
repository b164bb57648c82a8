/*
 * Converts between screen points and output pixels, and answers screen-size queries from the
 * current device, or from the reference size when there is none.
 */
#include "engine/render/RenderDevice.h"

#include <cmath>

namespace engine {

namespace {
constexpr glm::vec2 kReference{1080.0f, 1920.0f};
}

ScreenFit ScreenFit::Of(glm::ivec2 output) {
    ScreenFit fit;
    // An empty output keeps the default fit, 1080 x 1920 at scale 1, so later divisions by
    // pixelsPerPoint are not by zero.
    if (output.x <= 0 || output.y <= 0) return fit;
    fit.output = output;
    // The smaller ratio lets the whole reference fit: 2160 x 1920 gives min(2, 1) = 1, and
    // SizeInPoints is then 2160 x 1920.
    fit.pixelsPerPoint = std::fmin(output.x / kReference.x, output.y / kReference.y);
    return fit;
}

glm::vec2 ScreenFit::PointToPixel(glm::vec2 point) const {
    const glm::vec2 centre = glm::vec2(output) * 0.5f;
    const glm::vec2 fromMiddle = (point - kReference * 0.5f) * pixelsPerPoint;
    // Subtracting flips y: under the default fit, point (0, 0) lands on pixel (0, 1920), the
    // bottom left.
    return {centre.x + fromMiddle.x, centre.y - fromMiddle.y};
}

glm::vec2 ScreenFit::PixelToPoint(glm::vec2 pixel) const {
    const glm::vec2 centre = glm::vec2(output) * 0.5f;
    return {kReference.x * 0.5f + (pixel.x - centre.x) / pixelsPerPoint,
            kReference.y * 0.5f - (pixel.y - centre.y) / pixelsPerPoint};
}

glm::vec2 ScreenFit::SizeInPoints() const { return glm::vec2(output) / pixelsPerPoint; }

glm::vec4 RenderDevice::Viewport() const {
    const glm::ivec2 output = OutputSize();
    return {0.0f, 0.0f, static_cast<float>(output.x), static_cast<float>(output.y)};
}

glm::vec2 RenderDevice::ScreenSizeInPoints() {
    const RenderDevice* device = Current();
    return device ? ScreenFit::Of(device->OutputSize()).SizeInPoints() : kReference;
}

glm::ivec2 RenderDevice::ScreenSizeInPixels() {
    const RenderDevice* device = Current();
    return device ? device->OutputSize() : glm::ivec2(kReference);
}

}  // namespace engine
