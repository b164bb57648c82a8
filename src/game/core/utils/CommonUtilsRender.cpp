/*
 * Adjusts how scene objects are drawn and how UI rectangles are sized and hit, and measures meshes
 * and rectangles. A missing component or sprite leaves the object unchanged, and a missing mesh
 * makes the measurements fall back on the object's position. The mesh functions share one pass
 * over the vertices, and the image functions share one way of setting a rectangle's size. Nothing
 * is cached between calls, so each result reflects the scene at that moment.
 */
#include "game/core/utils/CommonUtilsRender.h"

#include "engine/gui/Button.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/utils/CommonUtilsScene.h"

#include <algorithm>
#include <array>
#include <optional>

namespace CommonUtils {
namespace {

// The centre and the six corners of a unit hexagon; the x values are the square root of 3 over 2.
constexpr std::array<glm::vec3, 7> kOffsets{{
    {0.0f, 0.0f, 0.0f},
    {0.0f, -1.0f, 0.0f},
    {0.8660254f, -0.5f, 0.0f},
    {-0.8660254f, -0.5f, 0.0f},
    {0.8660254f, 0.5f, 0.0f},
    {-0.8660254f, 0.5f, 0.0f},
    {0.0f, 1.0f, 0.0f},
}};

// The canvas is 1920 units high; a run without a render device counts pixels in canvas units.
constexpr float kCanvasHeight = 1920.0f;

// An axis-aligned box in world space, grown from at least one vertex, so it is never an empty box
// with made-up limits.
struct Bounds {
    glm::vec3 min;
    glm::vec3 max;
};

// World bounds of the object's mesh renderer; none without one or with an empty mesh.
std::optional<Bounds> MeshBounds(engine::Transform& transform) {
    auto* renderer = transform.Owner().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMesh() || renderer->GetMesh()->positions.empty()) return std::nullopt;
    std::optional<Bounds> bounds;
    for (const glm::vec3& local : renderer->GetMesh()->positions) {
        // Each vertex is transformed, not just the corners of a local box, so the bounds stay
        // tight for a rotated mesh. The cost grows with the vertex count on every call.
        glm::vec3 world = transform.TransformPoint(local);
        if (!bounds) {
            // Starting from the first vertex keeps the world origin out of the bounds of a mesh
            // that lies away from it.
            bounds = Bounds{world, world};
        } else {
            bounds->min = glm::min(bounds->min, world);
            bounds->max = glm::max(bounds->max, world);
        }
    }
    return bounds;
}

// The image's rectangle set to a size, the upper anchor moved onto the lower one.
void SetRectSize(engine::UiImage& image, glm::vec2 size, bool joinAnchors) {
    engine::RectTransform& rect = image.Rect();
    // SetImageNativeSize joins the anchors; SetNativeSizeWithoutUnitScale keeps them as the layout
    // set them.
    if (joinAnchors) rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

glm::vec2 PixelSize(const engine::Sprite& sprite) { return {sprite.rect.z, sprite.rect.w}; }

}  // namespace

void SetRenderLayerAndOrder(engine::GameObject& object, std::string_view sortingLayerName, int order) {
    // The false leaves inactive descendants out, so an object activated later keeps its old
    // sorting until this is called again.
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(false)) {
        renderer->SetSortingLayerName(sortingLayerName);
        renderer->SetSortingOrder(order);
    }
}

void SetLayerRecursive(engine::Transform& transform, int layer) {
    TraverseTransform(transform, [layer](engine::Transform& each) {
        for (engine::Renderer* renderer : each.Owner().GetComponents<engine::Renderer>()) renderer->SetCullingLayer(layer);
    });
}

float TransformPxHeightToCanvasHeight(const engine::Camera& uiCamera, float height) {
    float pixelHeight = kCanvasHeight;
    // The target texture is asked first, because a camera drawing into one does not depend on the
    // window's size.
    if (const auto& target = uiCamera.TargetTexture()) {
        pixelHeight = static_cast<float>(target->Height());
    } else if (const engine::RenderDevice* device = engine::RenderDevice::Current()) {
        pixelHeight = device->Viewport().w;
    }
    if (pixelHeight <= 0.0f) return 0.0f;  // a minimised window shows no pixels to convert
    // Twice the orthographic size is the visible height, so this is units per pixel times the
    // pixels. Size 5 on 1000 pixels turns a height of 100 into 10 / 1000 * 100 = 1.
    return 2.0f * uiCamera.OrthographicSize() / pixelHeight * height;
}

glm::vec3 GetCiclePosOffset(int index, float r) {
    // Tested before the remainder, which keeps the sign of a negative index and would become a
    // huge array position.
    if (index < 0) return kOffsets[0];
    // Index 7 gives the centre again and index 8 gives 8 % 7 = 1, the corner at (0, -r).
    return kOffsets[static_cast<std::size_t>(index % 7)] * r;
}

void PlayParticalSystem(engine::GameObject& object) {
    auto* system = object.GetComponent<engine::ParticleSystem>();
    if (!system) return;
    system->Emit(0);
    system->Clear(true);
    // StopParticalSystem leaves emission off, so it has to be switched on here, or an effect
    // stopped once would play again without emitting.
    system->SetEmissionEnabled(true);
    system->Play(true);
}

void PauseParticalSystem(engine::GameObject& object) {
    // Emission and the living particles are not touched here, unlike in the stop below.
    if (auto* system = object.GetComponent<engine::ParticleSystem>()) system->Pause();
}

void StopParticalSystem(engine::GameObject& object) {
    auto* system = object.GetComponent<engine::ParticleSystem>();
    if (!system) return;
    // Emission goes off before the clearing, and it stays off until PlayParticalSystem restores
    // it.
    system->SetEmissionEnabled(false);
    system->Emit(0);
    system->Clear(true);
    system->Stop(true);
}

float ParticleSystemLength(engine::GameObject& object) { return engine::ParticleSystem::Length(object); }

glm::vec3 GetMeshCenter(engine::Transform& transform) {
    std::optional<Bounds> bounds = MeshBounds(transform);
    if (!bounds) return transform.Position();
    // The middle of the box, not the mean of the vertices: x values 0, 1, 1 and 4 give 2, not 1.5.
    return (bounds->min + bounds->max) * 0.5f;
}

glm::vec3 GetMeshTop(engine::Transform& transform) {
    std::optional<Bounds> bounds = MeshBounds(transform);
    if (!bounds) return transform.Position();
    glm::vec3 centre = (bounds->min + bounds->max) * 0.5f;
    return {centre.x, bounds->max.y, centre.z};
}

void AdaptText(engine::UiText& text, engine::TextAnchor wrapped, engine::TextAnchor oneLine) {
    // Laying the text out prepares its glyphs at the label's size and style.
    text.SetAlignment(text.Layout().lineCount < 2 ? oneLine : wrapped);
}

void SetImageNativeSize(engine::UiImage& image, float scale) {
    std::shared_ptr<const engine::Sprite> sprite = image.ActiveSprite();
    if (!sprite) return;
    // The canvas rebuilds its graphics on every draw, so the new size shows without a redraw mark.
    SetRectSize(image, PixelSize(*sprite) * scale, true);
}

void SetNativeSizeWithoutUnitScale(engine::UiImage* image) {
    if (!image) return;
    std::shared_ptr<const engine::Sprite> sprite = image->GetSprite();
    // The override is only a fallback here, so an image with both is sized by its own sprite.
    if (!sprite) sprite = image->OverrideSprite();
    if (!sprite) return;
    SetRectSize(*image, PixelSize(*sprite), false);
}

engine::UiRect GetRelativeBoundRect(engine::Transform& parent, engine::RectTransform& rect) {
    std::array<glm::vec3, 4> corners = rect.WorldCorners();
    // Corners 0 and 2 are diagonal opposites. A mirrored rectangle can swap them, so each axis is
    // sorted before the conversion to the parent's space. Depth is dropped by setting z to 0.
    glm::vec3 lowerLeft(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y), 0.0f);
    glm::vec3 upperRight(std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y), 0.0f);
    glm::vec3 min = parent.InverseTransformPoint(lowerLeft);
    glm::vec3 max = parent.InverseTransformPoint(upperRight);
    return engine::UiRect{glm::vec2(min), glm::vec2(max - min)};
}

void DisableRaycastTargetRecursive(engine::Transform& transform) {
    TraverseTransform(transform, [](engine::Transform& each) {
        engine::GameObject& object = each.Owner();
        // This return skips only the button's own object. The walk still goes on to its children,
        // so a label or icon below a button stops catching hits while the button's own graphic
        // keeps doing so.
        if (object.GetComponent<engine::Button>()) return;
        for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) graphic->SetRaycastTarget(false);
    });
}

bool IsPointerOverUIObject(const engine::EventSystem* caster) {
    // Without an event system nothing can be hit, so the pointer counts as being over no UI.
    if (!caster) return false;
    return !caster->RaycastAll(engine::Input::MousePosition()).empty();
}

}  // namespace CommonUtils
