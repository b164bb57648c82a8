/*
 * Maps a sprite's pixel rectangle to texture coordinates, reads its alpha from the CPU copy, and
 * finds sprites in an atlas by name.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec4 Sprite::Uv() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // Texture rows run top to bottom, so the region's bottom edge has the larger v.
    return {rect.x / w, (rect.y + rect.w) / h, (rect.x + rect.z) / w, rect.y / h};
}

float Sprite::AlphaAt(glm::vec2 local) const {
    const Image* cpu = texture ? texture->CpuCopy() : nullptr;
    if (!cpu) return 1.0f;
    const int x = static_cast<int>(std::floor(rect.x + local.x * pixelsPerUnit));
    // Local y runs up while rows run down: with a rect at 0, height 10 and scale 1, y = 2.5 gives
    // row 7, and y = 0 gives row 10, already outside.
    const int y = static_cast<int>(std::floor(rect.y + rect.w - local.y * pixelsPerUnit));
    if (x < rect.x || y < rect.y || x >= rect.x + rect.z || y >= rect.y + rect.w) return 0.0f;
    if (x < 0 || y < 0 || x >= cpu->width || y >= cpu->height) return 0.0f;
    return cpu->AlphaAt(x, y) / 255.0f;
}

std::shared_ptr<const Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    for (const auto& sprite : sprites) {
        // Null entries are skipped, and the first of several equal names wins.
        if (sprite && sprite->name == spriteName) return sprite;
    }
    return nullptr;
}

}  // namespace engine
