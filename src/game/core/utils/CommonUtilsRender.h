#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiEnums.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace engine {
class Camera;
class EventSystem;
class GameObject;
class Transform;
class UiImage;
class UiText;
}  // namespace engine

// Rendering, particle and UI functions of the game's utilities. The one-argument
// TransformPxHeightToCanvasHeight(height) lies in ui/ beside the UI camera (QUICamera.h).
namespace CommonUtils {

// Gives every renderer of the object and of its active descendants that sorting layer and order.
void SetRenderLayerAndOrder(engine::GameObject& object, std::string_view sortingLayerName, int order);

// Puts every renderer of the object and of all its descendants, active or not, on that object
// layer (0 to 31), which cameras select by their culling masks.
void SetLayerRecursive(engine::Transform& transform, int layer);

// A height in screen pixels (as a device reports an ad banner's) in canvas units under the UI
// camera: twice its orthographic size over the pixels it draws to vertically, times the height.
// Those pixels are the target texture's height for a camera that draws into one, else the
// canvas's height in the window; without a render device they are canvas units.
float TransformPxHeightToCanvasHeight(const engine::Camera& uiCamera, float height);

// The start offset of the index-th of several flying icons around one point: the centre, then
// the six corners of a hexagon of radius r, over again from the eighth; the centre for a
// negative index.
glm::vec3 GetCiclePosOffset(int index, float r);

// The object's own particle effect, with its children's systems: started afresh, paused, or
// stopped for good with its particles cleared. Nothing happens without a particle system.
void PlayParticalSystem(engine::GameObject& object);
void PauseParticalSystem(engine::GameObject& object);
void StopParticalSystem(engine::GameObject& object);
// Seconds the effect on the object and its active descendants plays: -1 when an emitting system
// loops, 0 when none emits.
float ParticleSystemLength(engine::GameObject& object);

// The centre of the world bounds of the object's mesh, or its world position without a mesh.
glm::vec3 GetMeshCenter(engine::Transform& transform);
// The centre of those bounds in x and z, with their top in y.
glm::vec3 GetMeshTop(engine::Transform& transform);

// The one-line alignment when the label's text lays out on fewer than 2 lines, else the wrapped one.
void AdaptText(engine::UiText& text, engine::TextAnchor wrapped, engine::TextAnchor oneLine);

// Sizes the image's rectangle to its drawn sprite's pixels times scale, with its anchors together.
void SetImageNativeSize(engine::UiImage& image, float scale);
// Sizes the rectangle to the sprite's pixels (the override when there is no sprite), without
// dividing by pixels per unit; nothing for an absent image or sprite.
void SetNativeSizeWithoutUnitScale(engine::UiImage* image);

// The rectangle's world bounds in the parent's local space.
engine::UiRect GetRelativeBoundRect(engine::Transform& parent, engine::RectTransform& rect);

// On the object and its descendants, graphics of objects without a button stop catching pointer hits.
void DisableRaycastTargetRecursive(engine::Transform& transform);

// Whether the UI under the current mouse position catches it; false without an event system.
bool IsPointerOverUIObject(const engine::EventSystem* caster);

}  // namespace CommonUtils
