/*
 * Puts an element at a world point, or tweens it there by calling PlaceAtWorld at each step from
 * where it stood at the start.
 */
#include "game/collection/puzzle/PuzzleUi.h"

#include "engine/anim/Tweens.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace puzzleui {

void PlaceAtWorld(engine::GameObject& element, glm::vec3 world) {
    engine::GameObject* parent = element.Parent();
    const glm::vec3 local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    engine::RectTransform::Of(element).SetPlaceInParent(glm::vec2(local));
    // The rectangle keeps the place through later layouts; setting the transform as well makes it
    // right at once, before the next layout.
    element.GetTransform().SetPosition(world);
}

std::shared_ptr<engine::Tween> MoveToWorld(engine::GameObject& element, glm::vec3 world, float seconds) {
    engine::Ref<engine::GameObject> ref(&element);
    const glm::vec3 from = element.GetTransform().Position();
    auto tween = engine::Tweens::Value(0.0f, 1.0f, seconds, [ref, from, world](float t) {
        if (ref) PlaceAtWorld(*ref, from + (world - from) * t);
    });
    tween->SetTarget(element);
    return tween;
}

}  // namespace puzzleui
