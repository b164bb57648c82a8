#pragma once

#include "engine/render/Texture.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class DrawList;

// How screen points meet the pixels of an output of any shape. The 1080 x 1920 reference canvas
// is scaled to fit whole and centred; the screen goes on beyond it on the longer side, so that a
// tall phone, a tablet or a desktop window shows more around the middle and never a bar. Screen
// points keep the reference's frame (origin at its bottom left, y up): beyond it they run below 0
// or past 1080 x 1920.
struct ScreenFit {
    glm::ivec2 output{1080, 1920};
    float pixelsPerPoint = 1.0f;

    static ScreenFit Of(glm::ivec2 output);
    // Output pixels have their origin at the top left and y down.
    glm::vec2 PointToPixel(glm::vec2 point) const;
    glm::vec2 PixelToPoint(glm::vec2 pixel) const;
    // The whole output in points: 1080 x 1920 or more on one side.
    glm::vec2 SizeInPoints() const;
};

// The back end that puts triangles on a screen or into a picture. engine/sdl implements it with
// SDL_RenderGeometry; a null device serves headless runs that draw nothing. Everything above it
// works in canvas units (1080 x 1920, origin at the centre, y up); the device maps them to pixels.
class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice() = default;
    // Tells devices apart over a run even when a new one takes a closed one's address.
    std::uint64_t Serial() const { return serial_; }

    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);

    virtual void* CreateTexture(const Image& image, const std::string& name) = 0;
    virtual void UpdateTexture(void* handle, const Image& image) = 0;
    virtual void DestroyTexture(void* handle) = 0;
    // False for a device that keeps no pixels, whose textures keep their CPU copy instead.
    virtual bool HasPixels() const { return true; }
    // A texture that BeginTarget can draw into.
    virtual void* CreateTargetTexture(int width, int height) = 0;

    // Output size in pixels; the screen covers all of it.
    virtual glm::ivec2 OutputSize() const = 0;
    // x, y, width, height in output pixels of what the screen draws on: the whole output.
    glm::vec4 Viewport() const;
    // The screen's size in points on the current device (1080 x 1920 without one).
    static glm::vec2 ScreenSizeInPoints();
    // The screen's size in pixels on the current device (1080 x 1920 without one).
    static glm::ivec2 ScreenSizeInPixels();

    // Begins drawing into the screen (all of it `clearColor`), or into a target texture (render
    // to texture).
    virtual void BeginFrame(const glm::vec4& clearColor) = 0;
    virtual void BeginTarget(Texture& target, const glm::vec4& clearColor) = 0;
    // Draws a sorted list with a world -> target pixels transform.
    virtual void Draw(const DrawList& list, const glm::mat3& worldToPixels) = 0;
    virtual void EndTarget() = 0;
    virtual void Present() = 0;
    // Reads back what was drawn this frame (screen or current target).
    virtual Image ReadPixels() = 0;

private:
    std::uint64_t serial_ = 0;
};

}  // namespace engine
