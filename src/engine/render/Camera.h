#pragma once

#include "engine/scene/Component.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;

// An orthographic camera looking down -z at its object's position. The orthographic size is half
// the visible height in world units (the UI camera's 960 shows the whole 1080 x 1920 canvas).
// Cameras draw in ascending depth; one with a target texture draws into it instead of the screen.
class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit mask of the object layers this camera draws (GameObject render layer, 0..31).
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool ClearsColor() const { return clears_; }
    void SetClear(bool clears, const glm::vec4& color) { clears_ = clears; clearColor_ = color; }
    const glm::vec4& ClearColor() const { return clearColor_; }
    const std::shared_ptr<Texture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { target_ = std::move(target); }

    // Conversions between world units and screen points. Screen points are canvas units with the
    // origin at the bottom left and y up (0..1080, 0..1920), whatever the window's size.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // World units per screen point vertically.
    float UnitsPerPoint() const;
    // The world -> target pixel transform for a target of `pixels` size.
    glm::mat3 WorldToPixels(glm::ivec2 pixels) const;

    // The world -> pixels transform for the screen: the reference canvas fitted whole into
    // `viewport` (x, y, width, height in output pixels) and centred, the screen going on beyond it.
    glm::mat3 WorldToViewport(const glm::vec4& viewport) const;

    static Camera* Main();  // the first enabled camera named "Main Camera", else the lowest depth
    // Every enabled camera in the order it was enabled.
    static const std::vector<Camera*>& AllEnabled();
    ~Camera() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float orthographicSize_ = 960.0f;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xffffffffu;
    bool clears_ = true;
    glm::vec4 clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<Texture> target_;
};

}  // namespace engine
