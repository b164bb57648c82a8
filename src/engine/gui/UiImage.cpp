/*
 * Draws a sprite as quads in a UI mesh and decides whether a point hits its visible pixels.
 * Populate fits the rectangle, then hands it to the cut-out, sliced, filled or simple path; each
 * computes corners in the image's own space, and WorldQuad carries them to world space. The sprite
 * comes from ActiveSprite, where an override wins over the one set or looked up by name. Hit tests
 * run the mapping backwards, from a local point to a pixel of the texture's CPU copy.
 */
#include "engine/gui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectCutOut.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace engine {

void UiImage::Describe(ClassBuilder<UiImage>& c) {
    c.Field("sprite", &UiImage::sprite_);
    c.Field("type", &UiImage::type_);
    c.Field("fillMethod", &UiImage::fillMethod_);
    c.Field("fillOrigin", &UiImage::fillOrigin_);
    c.Field("fillAmount", &UiImage::fillAmount_);
    c.Field("preserveAspect", &UiImage::preserveAspect_);
    c.Field("alphaHitTestMinimumThreshold", &UiImage::alphaHitThreshold_);
}

std::shared_ptr<const Sprite> UiImage::GetSprite() const {
    // The flag records the attempt, not its success: a missing name is searched and warned about
    // once instead of at each draw. The cache is filled from this const method, so even a plain
    // read can change state.
    if (!looked_) {
        looked_ = true;
        if (!resolved_) resolved_ = SpriteLookup::Find(sprite_.name);
    }
    return resolved_;
}

void UiImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    resolved_ = std::move(sprite);
    // Marks the lookup as done, so that setting null really shows no sprite rather than bringing
    // back the named one.
    looked_ = true;
}

std::shared_ptr<const Sprite> UiImage::ActiveSprite() const { return override_ ? override_ : GetSprite(); }

void UiImage::SetAnimatedSprite(std::string_view spriteName) {
    auto found = SpriteLookup::Find(spriteName);
    if (!found) {
        base::Log::Errorf("{}: no sprite \"{}\" to show", Owner().Path(), spriteName);
        // The present picture stays when the new name is not found.
        return;
    }
    SetSprite(std::move(found));
}

void UiImage::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::SetNativeSize() {
    // Without a sprite the rectangle keeps its size.
    if (auto sprite = ActiveSprite()) Rect().SetSize(sprite->Size());
}

glm::vec2 UiImage::PreferredSize() const {
    auto sprite = ActiveSprite();
    return sprite ? sprite->Size() : glm::vec2(0.0f);
}

// Returns left, bottom, right, top. A region at (64, 32) sized 128 by 64 in a 256 by 256 texture
// gives u from 0.25 to 0.75, and v from 0.375 at the bottom to 0.125 at the top. Without a usable
// texture the whole 0 to 1 range is returned, flipped the same way.
glm::vec4 UiImage::SpriteUv(const Sprite& sprite) {
    if (!sprite.texture || sprite.texture->Width() <= 0 || sprite.texture->Height() <= 0)
        return {0.0f, 1.0f, 1.0f, 0.0f};
    const float w = static_cast<float>(sprite.texture->Width());
    const float h = static_cast<float>(sprite.texture->Height());
    // Texture rows run from the top: the region's bottom edge has the larger v.
    return {sprite.rect.x / w, (sprite.rect.y + sprite.rect.w) / h, (sprite.rect.x + sprite.rect.z) / w,
            sprite.rect.y / h};
}

const Texture* UiImage::MainTexture() const {
    auto sprite = ActiveSprite();
    return sprite ? sprite->texture.get() : nullptr;
}

void UiImage::Populate(UiMesh& mesh) const {
    auto sprite = ActiveSprite();
    const UiRect rect = Rect().Rect();
    glm::vec2 min = rect.min, max = rect.Max();
    if (preserveAspect_ && sprite && type_ != Type::Sliced) {
        const glm::vec2 size = sprite->Size();
        if (size.x > 0 && size.y > 0) {
            // The smaller ratio wins, so the picture fits both ways: a 100 by 50 sprite in a 200
            // by 200 rectangle is scaled by 2 to 200 by 100 and centred.
            const float scale = std::min(rect.size.x / size.x, rect.size.y / size.y);
            const glm::vec2 fitted = size * scale;
            min = rect.Center() - fitted * 0.5f;
            max = min + fitted;
        }
    }
    auto emit = [&](const Color& color) {
        // A sliced image whose sprite is absent or has no border falls through to the simple quad.
        if (type_ == Type::Sliced && sprite && sprite->HasBorder()) {
            PopulateSliced(mesh, *sprite, min, max, color);
        } else if (type_ == Type::Filled) {
            PopulateFilled(mesh, sprite.get(), min, max, color);
        } else {
            PopulateSimple(mesh, sprite.get(), min, max, color);
        }
    };
    const Color color = DrawColor();
    // Holes take precedence over the image type and the blur: a sliced or filled image with holes
    // is drawn as one stretched picture.
    if (material_ && !material_->GetVectorArray("_RectArr").empty()) {
        PopulateCutOut(mesh, sprite.get(), min, max, color);
        return;
    }
    // "_Size" cross-fades the sharp picture with its pre-blurred copy (a loading screen's
    // background), as sprite renderers do; the copy has the sprite's texture's layout.
    const Material* material = material_.get();
    // A blur size of 1.5 gives 0.5: the sharp picture at full alpha with the blurred copy at half
    // alpha over it. From 3 upwards only the copy is drawn.
    const float blur = material && material->BlurredTexture() && sprite
                           ? std::clamp(material->BlurSize() / 3.0f, 0.0f, 1.0f)
                           : 0.0f;
    if (blur < 1.0f) emit(color);
    if (blur > 0.0f) {
        // Has to stand between the two passes, since the sharp quads belong to the sprite's own
        // texture.
        mesh.SetTexture(material->BlurredTexture().get());
        Color blurred = color;
        blurred.a *= blur;
        emit(blurred);
    }
}

namespace {

// Corners of a local quad in world space.
void WorldQuad(const Transform& transform, glm::vec2 min, glm::vec2 max, glm::vec2 out[4]) {
    // Corners run from the lower left by way of the lower right, the order that AddQuad is given
    // throughout.
    const glm::vec2 local[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(transform.TransformPoint(glm::vec3(local[i], 0.0f)));
}

}  // namespace

void UiImage::PopulateSimple(UiMesh& mesh, const Sprite* sprite, glm::vec2 min, glm::vec2 max,
                             const Color& color) const {
    glm::vec2 corners[4];
    WorldQuad(GetTransform(), min, max, corners);
    mesh.AddQuad(corners, sprite ? SpriteUv(*sprite) : glm::vec4(0.0f, 1.0f, 1.0f, 0.0f), color);
}

void UiImage::PopulateCutOut(UiMesh& mesh, const Sprite* sprite, glm::vec2 min, glm::vec2 max,
                             const Color& color) const {
    // The holes are given in the root canvas's space; the image draws in its own.
    const Canvas* canvas = GetCanvas();
    while (canvas && canvas->ParentCanvas()) canvas = canvas->ParentCanvas();
    const Transform& own = GetTransform();
    const auto& rects = material_->GetVectorArray("_RectArr");
    UiRect holes[kMaxCutOutHoles];
    std::size_t count = 0;
    for (const glm::vec4& rect : rects) {
        // Holes beyond the fixed array's size are ignored.
        if (count == kMaxCutOutHoles) break;
        glm::vec2 a(rect.x, rect.y), b(rect.x + rect.z, rect.y + rect.w);
        // Goes through world space from the root canvas to the image; without a canvas the values
        // are taken as the image's own.
        if (canvas) {
            const Transform& space = canvas->GetTransform();
            a = glm::vec2(own.InverseTransformPoint(space.TransformPoint(glm::vec3(a, 0.0f))));
            b = glm::vec2(own.InverseTransformPoint(space.TransformPoint(glm::vec3(b, 0.0f))));
        }
        // A mirroring transform can swap the two corners, so the lower one and a positive size are
        // worked out again.
        holes[count++] = {glm::min(a, b), glm::abs(b - a)};
    }
    const glm::vec4 uv = sprite ? SpriteUv(*sprite) : glm::vec4(0.0f, 1.0f, 1.0f, 0.0f);
    const glm::vec2 span = max - min;
    ForEachCutOutRect({min, span}, holes, count, [&](glm::vec2 lo, glm::vec2 hi) {
        // Each piece takes its matching share of the uv range, so the picture stays in place
        // around the holes: in an image 200 wide, a piece from 50 to 100 shows the second quarter.
        const glm::vec2 t0 = (lo - min) / span, t1 = (hi - min) / span;
        const glm::vec4 part(uv.x + (uv.z - uv.x) * t0.x, uv.y + (uv.w - uv.y) * t0.y,
                             uv.x + (uv.z - uv.x) * t1.x, uv.y + (uv.w - uv.y) * t1.y);
        glm::vec2 corners[4];
        WorldQuad(own, lo, hi, corners);
        mesh.AddQuad(corners, part, color);
    });
}

void UiImage::PopulateSliced(UiMesh& mesh, const Sprite& sprite, glm::vec2 min, glm::vec2 max,
                             const Color& color) const {
    const glm::vec4 uv = SpriteUv(sprite);
    const glm::vec2 spriteSize = sprite.Size();
    // Borders shrink together when the rectangle is narrower than both of them.
    glm::vec2 lo(sprite.border.x, sprite.border.y), hi(sprite.border.z, sprite.border.w);
    const glm::vec2 size = max - min;
    for (int axis = 0; axis < 2; ++axis) {
        const float total = lo[axis] + hi[axis];
        if (total > size[axis] && total > 0) {
            // Two borders of 30 in a width of 40 are scaled by 2/3 to 20 each and leave no middle.
            const float scale = size[axis] / total;
            lo[axis] *= scale;
            hi[axis] *= scale;
        }
    }
    const float xs[4] = {min.x, min.x + lo.x, max.x - hi.x, max.x};
    const float ys[4] = {min.y, min.y + lo.y, max.y - hi.y, max.y};
    // Uses the sprite's full borders, not the shrunken ones, so a squeezed corner still shows its
    // whole artwork.
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * sprite.border.x / spriteSize.x,
                         uv.z - (uv.z - uv.x) * sprite.border.z / spriteSize.x, uv.z};
    const float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * sprite.border.y / spriteSize.y,
                         uv.w - (uv.w - uv.y) * sprite.border.w / spriteSize.y, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips cells without area, such as a zero border or the middle that shrunken borders
            // have used up.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            glm::vec2 corners[4];
            WorldQuad(GetTransform(), {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, corners);
            mesh.AddQuad(corners, {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
        }
    }
}

void UiImage::PopulateFilled(UiMesh& mesh, const Sprite* sprite, glm::vec2 min, glm::vec2 max,
                             const Color& color) const {
    if (fillAmount_ <= 0.0f) return;
    glm::vec4 uv = sprite ? SpriteUv(*sprite) : glm::vec4(0.0f, 1.0f, 1.0f, 0.0f);
    // Any method other than Horizontal fills along y.
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    const float span = max[axis] - min[axis];
    const float uvLo = uv[axis], uvHi = uv[axis + 2];
    // Origin 0 fills from the left or bottom, other values from the right or top. The uv range is
    // cut by the same share, so the picture is uncovered rather than squeezed: a quarter of a 200
    // wide image shows its first 50 units.
    if (fillOrigin_ == 0) {
        max[axis] = min[axis] + span * fillAmount_;
        uv[axis + 2] = uvLo + (uvHi - uvLo) * fillAmount_;
    } else {
        min[axis] = max[axis] - span * fillAmount_;
        uv[axis] = uvHi - (uvHi - uvLo) * fillAmount_;
    }
    glm::vec2 corners[4];
    WorldQuad(GetTransform(), min, max, corners);
    mesh.AddQuad(corners, uv, color);
}

// Finds the texture pixel under a local point; false means the rectangle is empty, and x and y are
// then left untouched.
bool UiImage::PixelAt(const Sprite& sprite, glm::vec2 local, int& x, int& y) const {
    const UiRect rect = Rect().Rect();
    if (rect.size.x <= 0 || rect.size.y <= 0) return false;
    glm::vec2 f = (local - rect.min) / rect.size;
    if (type_ == Type::Sliced && sprite.HasBorder()) {
        // Within a border the picture is unscaled; the middle stretches.
        const glm::vec2 spriteSize = sprite.Size();
        const glm::vec2 inside = local - rect.min;
        for (int axis = 0; axis < 2; ++axis) {
            const float lo = sprite.border[axis], hi = sprite.border[axis + 2];
            float unit;
            if (inside[axis] < lo) {
                unit = inside[axis];
            } else if (inside[axis] > rect.size[axis] - hi) {
                unit = spriteSize[axis] - (rect.size[axis] - inside[axis]);
            } else {
                // For a 100 wide sprite with borders of 20 in a 300 wide rectangle the middle is
                // 260, so a point at 150 maps to 20 + 130 / 260 * 60 = 50. The lower limit avoids
                // dividing by zero when the borders fill the rectangle.
                const float middle = std::max(rect.size[axis] - lo - hi, 1e-3f);
                unit = lo + (inside[axis] - lo) / middle * std::max(spriteSize[axis] - lo - hi, 0.0f);
            }
            f[axis] = unit / spriteSize[axis];
        }
    }
    // Staying just below 1 makes a point on the right edge land in the last column instead of one
    // past it.
    f = glm::clamp(f, glm::vec2(0.0f), glm::vec2(0.999999f));
    x = static_cast<int>(std::floor(sprite.rect.x + f.x * sprite.rect.z));
    // Local y runs upwards while pixel rows run down from the top, hence the flip.
    y = static_cast<int>(std::floor(sprite.rect.y + (1.0f - f.y) * sprite.rect.w));
    return true;
}

bool UiImage::HitsLocalPoint(glm::vec2 local) const {
    // No threshold means that the rectangle alone decides; a missing sprite or texture below is
    // treated alike.
    if (alphaHitThreshold_ <= 0.0f) return true;
    auto sprite = ActiveSprite();
    if (!sprite || !sprite->texture) return true;
    const engine::Image* pixels = sprite->texture->CpuCopy();
    if (!pixels) return true;  // without the CPU copy the whole rectangle counts
    int x = 0, y = 0;
    if (!PixelAt(*sprite, local, x, y)) return false;
    if (x < 0 || y < 0 || x >= pixels->width || y >= pixels->height) return false;
    // Alpha is stored as 0 to 255: a threshold of 0.5 accepts 128 (0.502) and rejects 127 (0.498).
    return static_cast<float>(pixels->AlphaAt(x, y)) / 255.0f >= alphaHitThreshold_;
}

}  // namespace engine

POMVALE_COMPONENT(engine::UiImage, "Image", engine::Graphic)
