/*
 * Draws a sprite as a small grid of textured triangles: one cell for a simple sprite, nine for a
 * sliced one. Awake turns the template's names into a live sprite and sorting. Collect then
 * decides whether anything is visible and how to mix the sharp and blurred pictures, and calls
 * Emit for each picture it needs. Emit relies on Collect having checked that a sprite is set.
 */
#include "engine/render/SpriteRenderer.h"

#include "base/Log.h"
#include "engine/gui/SpriteName.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

// Places a point of the z = 0 plane; glm matrices are indexed [column][row], so m[3] holds the
// translation.
glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) { return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]}; }

}  // namespace

void SpriteRenderer::Awake() {
    // An empty layer name or an order of 0 leaves the sorting as it is, and a sprite that is
    // already set wins over the template's name.
    if (!layerName_.empty()) SetSortingLayerName(layerName_);
    if (order_ != 0) SetSortingOrder(order_);
    if (!sprite_ && !spriteName_.name.empty()) {
        sprite_ = SpriteLookup::Find(spriteName_.name);
        if (!sprite_) base::Log::Errorf("{}: no sprite \"{}\" to show", Owner().Path(), spriteName_.name);
    }
}

void SpriteRenderer::SetAnimatedSprite(std::string_view spriteName) {
    auto found = SpriteLookup::Find(spriteName);
    if (!found) {
        base::Log::Errorf("{}: no sprite \"{}\" to show", Owner().Path(), spriteName);
        return;
    }
    sprite_ = std::move(found);
}

void SpriteRenderer::Collect(DrawList& list, std::uint32_t treeOrder) {
    if (!sprite_) return;
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    const Color color = Tinted(color_);
    // Tested after tinting, so a tint that takes the alpha to zero also skips the draw.
    if (color.a <= 0.0f) return;
    const Material* material = SharedMaterial().get();
    // A blur size of 1.5 gives 0.5, and 3 or more gives 1, where only the blurred picture is
    // drawn. Without a blurred texture this stays 0, which is why the blurred pass below can use
    // the material unchecked.
    const float blur = material && material->BlurredTexture() ? std::clamp(material->BlurSize() / 3.0f, 0.0f, 1.0f) : 0.0f;
    // The sharp picture fades out only where the blurred one covers it, so a half blur reads as a
    // cross-fade and not as a darker picture.
    if (blur < 1.0f) {
        Emit(list, KeyFor(treeOrder, 0), sprite_->texture.get(), color, toWorld);
    }
    if (blur > 0.0f) {
        Color blurred = color;
        blurred.a *= blur;
        Emit(list, KeyFor(treeOrder, 1), material->BlurredTexture().get(), blurred, toWorld);
    }
}

void SpriteRenderer::Emit(DrawList& list, const SortKey& key, const Texture* texture, const Color& color,
                          const glm::mat4& toWorld) const {
    const Sprite& sprite = *sprite_;
    const glm::vec4 uv = sprite.Uv();
    const glm::vec2 native = sprite.Size();
    const bool sliced = mode_ == DrawMode::Sliced && sprite.HasBorder();
    // Both sides of the set size must be positive, otherwise the sprite's own size is used.
    const glm::vec2 size = (mode_ == DrawMode::Sliced && size_.x > 0.0f && size_.y > 0.0f) ? size_ : native;
    // The pivot is a fraction of the size: pivot (0.5, 0.5) with size (4, 2) starts the grid at
    // (-2, -1).
    const glm::vec2 origin = -sprite.pivot * size;

    // Column and row edges in units and in texture coordinates; a simple sprite has one cell.
    float xs[4], ys[4], us[4], vs[4];
    int columns = 1, rows = 1;
    if (sliced) {
        // Borders shrink to half the size so that opposite edges never cross: a border of 3 on a
        // width of 4 becomes 2.
        const float left = std::min(sprite.border.x, size.x / 2), right = std::min(sprite.border.z, size.x / 2);
        const float bottom = std::min(sprite.border.y, size.y / 2), top = std::min(sprite.border.w, size.y / 2);
        xs[0] = 0; xs[1] = left; xs[2] = size.x - right; xs[3] = size.x;
        ys[0] = 0; ys[1] = bottom; ys[2] = size.y - top; ys[3] = size.y;
        const float du = (uv.z - uv.x) / native.x, dv = (uv.w - uv.y) / native.y;
        us[0] = uv.x; us[1] = uv.x + sprite.border.x * du; us[2] = uv.z - sprite.border.z * du; us[3] = uv.z;
        vs[0] = uv.y; vs[1] = uv.y + sprite.border.y * dv; vs[2] = uv.w - sprite.border.w * dv; vs[3] = uv.w;
        columns = rows = 3;
    } else {
        xs[0] = 0; xs[1] = size.x;
        ys[0] = 0; ys[1] = size.y;
        us[0] = uv.x; us[1] = uv.z;
        vs[0] = uv.y; vs[1] = uv.w;
    }
    if (flipX_) {
        // Only positions are mirrored, so edges 0, 1, 3, 4 become 4, 3, 1, 0 and the picture turns
        // over inside the same box.
        for (int i = 0; i <= columns; ++i) xs[i] = size.x - xs[i];
    }
    if (flipY_) {
        for (int i = 0; i <= rows; ++i) ys[i] = size.y - ys[i];
    }
    Vertex grid[16];
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const glm::vec2 local = origin + glm::vec2(xs[column], ys[row]);
            grid[row * (columns + 1) + column] = MakeVertex(Apply(toWorld, local), color, {us[column], vs[row]});
        }
    }
    std::uint32_t indices[54];
    std::size_t count = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto bl = static_cast<std::uint32_t>(row * (columns + 1) + column);
            const auto br = bl + 1, tl = bl + static_cast<std::uint32_t>(columns + 1), tr = tl + 1;
            for (std::uint32_t index : {bl, br, tr, bl, tr, tl}) indices[count++] = index;
        }
    }
    list.Add(key, texture, Blend(), grid, static_cast<std::size_t>((columns + 1) * (rows + 1)), indices, count, Clip());
}

}  // namespace engine

POMVALE_COMPONENT(engine::SpriteRenderer, "SpriteRenderer", engine::Component)
