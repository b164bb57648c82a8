#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// A region of a texture with a pivot, a size in canvas units and an optional nine-slice border.
class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};        // x, y, width, height in texture pixels (y from the top)
    glm::vec2 pivot{0.5f};       // 0..1 from the bottom left
    float pixelsPerUnit = 1.0f;  // texture pixels per canvas unit
    glm::vec4 border{0.0f};      // nine-slice insets in canvas units: left, bottom, right, top

    glm::vec2 Size() const { return {rect.z / pixelsPerUnit, rect.w / pixelsPerUnit}; }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Texture coordinates of the region: u0, v0 (bottom left), u1, v1 (top right).
    glm::vec4 Uv() const;
    // Alpha 0..1 at a point in the sprite's own units (from its bottom left); 1 without a CPU copy.
    float AlphaAt(glm::vec2 local) const;
};

// Sprites packed into one texture, found by name.
class SpriteAtlas {
public:
    std::string name;
    std::vector<std::shared_ptr<const Sprite>> sprites;

    std::shared_ptr<const Sprite> Find(std::string_view spriteName) const;
};

}  // namespace engine
