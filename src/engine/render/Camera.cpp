/*
 * Tracks the enabled cameras and maps world positions to canvas points or target pixels. Enabling
 * adds a camera to one shared list, and disabling, destroying or deleting it takes it out, so the
 * list keeps no pointer to a dead camera. The point conversions use the fixed canvas with y up,
 * while the two matrices flip y for pixels counted from the top.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

// Cameras in the order they were enabled; drawing sorts a copy by depth.
std::vector<Camera*>& EnabledCameras() {
    // Built on first use, so it exists before the first camera is added.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::OnDestroy() { std::erase(EnabledCameras(), this); }

// Erasing a pointer that is already gone does nothing, so the removals may follow one another in
// any combination.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

const std::vector<Camera*>& Camera::AllEnabled() { return EnabledCameras(); }

// A size of 960 gives 1 unit per point, 480 gives 0.5. The size must not be zero, since
// WorldToScreenPoint divides by this.
float Camera::UnitsPerPoint() const { return orthographicSize_ / (kCanvasHeight / 2.0f); }

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 eye = GetTransform().Position();
    const float k = 1.0f / UnitsPerPoint();
    // With the camera at x 100 and a size of 480, world x 150 becomes 50 * 2 + 540 = 640. Depth is
    // only made relative to the camera, and ScreenToWorldPoint undoes both.
    return {(world.x - eye.x) * k + kCanvasWidth / 2.0f, (world.y - eye.y) * k + kCanvasHeight / 2.0f, world.z - eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec3 eye = GetTransform().Position();
    const float k = UnitsPerPoint();
    return {(screen.x - kCanvasWidth / 2.0f) * k + eye.x, (screen.y - kCanvasHeight / 2.0f) * k + eye.y, screen.z + eye.z};
}

glm::mat3 Camera::WorldToPixels(glm::ivec2 pixels) const {
    // The visible height (twice the orthographic size) fills the target's height; the width
    // follows the target's own aspect, centred on the camera.
    const glm::vec3 eye = GetTransform().Position();
    // A target 960 pixels high with a size of 960 gets 960 / 1920 = 0.5 pixels per unit.
    const float scale = static_cast<float>(pixels.y) / (2.0f * orthographicSize_);
    glm::mat3 m(1.0f);
    m[0][0] = scale;
    m[1][1] = -scale;
    // glm indexes by column, so m[2] holds the translation, which puts the camera's position at
    // the target's centre.
    m[2][0] = static_cast<float>(pixels.x) / 2.0f - eye.x * scale;
    m[2][1] = static_cast<float>(pixels.y) / 2.0f + eye.y * scale;
    return m;
}

glm::mat3 Camera::WorldToViewport(const glm::vec4& viewport) const {
    // The reference canvas fits the viewport whole, centred; the rest of the viewport shows more.
    const glm::vec3 eye = GetTransform().Position();
    const float pixelsPerPoint = ScreenFit::Of({static_cast<int>(viewport.z), static_cast<int>(viewport.w)}).pixelsPerPoint;
    const float scale = pixelsPerPoint / UnitsPerPoint();
    glm::mat3 m(1.0f);
    m[0][0] = scale;
    m[1][1] = -scale;
    m[2][0] = viewport.x + viewport.z / 2.0f - eye.x * scale;
    m[2][1] = viewport.y + viewport.w / 2.0f + eye.y * scale;
    return m;
}

Camera* Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->Name() == "Main Camera") return camera;
        // The strict comparison lets the camera enabled first win when depths are equal; with no
        // active camera the result is null.
        if (!lowest || camera->Depth() < lowest->Depth()) lowest = camera;
    }
    return lowest;
}

}  // namespace engine

POMVALE_COMPONENT(engine::Camera, "Camera", engine::Component)
