/*
 * Builds tweens that move transforms in straight lines, along curves or after a board element, and
 * one that fades a label's outline. Straight moves go to the engine's own tweens, while curves and
 * the chase share one helper that guards against a destroyed object. Curves, chase and fade read
 * their starting state when called, so changes made before the first step are not picked up.
 */
#include "game/match3/effects/QEraseTweenExtension.h"

#include <algorithm>

#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapGrid.h"

namespace QMatch3 {

namespace {

glm::vec3 PositionIn(const engine::Transform& tr, engine::Space space) {
    return space == engine::Space::World ? tr.Position() : tr.LocalPosition();
}

void Place(engine::Transform& tr, engine::Space space, const glm::vec3& at) {
    if (space == engine::Space::World)
        tr.SetPosition(at);
    else
        tr.SetLocalPosition(at);
}

// A value tween over a transform that dies with the transform's object.
engine::TweenPtr Drive(engine::Transform& tr, float duration,
                       std::function<void(engine::Transform&, float)> step) {
    // The step keeps this reference and not tr itself, which would dangle once the object is
    // destroyed.
    engine::Ref<engine::GameObject> owner(&tr.Owner());
    auto tween = engine::Tweens::Value(0.0f, 1.0f, duration, [owner, step = std::move(step)](float u) {
        if (engine::GameObject* object = owner.Get()) step(object->GetTransform(), u);
    });
    tween->SetTarget(tr.Owner());
    return tween;
}

}  // namespace

engine::TweenPtr QEraseTweenExtension::DOLocalMove(engine::Transform& tr, glm::vec2 endValue,
                                                   float duration) {
    // The target has only x and y, so the current z is passed along and the object keeps its
    // depth.
    return engine::Tweens::LocalMove(tr, glm::vec3(endValue, tr.LocalPosition().z), duration);
}

engine::TweenPtr QEraseTweenExtension::DOMove(engine::Transform& tr, glm::vec2 endValue, float duration) {
    return engine::Tweens::Move(tr, glm::vec3(endValue, tr.Position().z), duration, engine::Space::World);
}

engine::TweenPtr QEraseTweenExtension::DoBezier(engine::Transform& tr, glm::vec3 controlPos, glm::vec3 endPos,
                                                float duration, engine::Space relativeTo) {
    const glm::vec3 p0 = PositionIn(tr, relativeTo);
    return Drive(tr, duration, [p0, controlPos, endPos, relativeTo](engine::Transform& t, float u) {
        const float v = 1.0f - u;
        // The weights add up to 1. Halfway they are 0.25, 0.5 and 0.25, so the path bends towards
        // the control point without normally passing through it.
        Place(t, relativeTo, v * v * p0 + 2.0f * u * v * controlPos + u * u * endPos);
    });
}

engine::TweenPtr QEraseTweenExtension::DoBezier(engine::Transform& tr, glm::vec3 controlPos1,
                                                glm::vec3 controlPos2, glm::vec3 endPos, float duration,
                                                engine::Space relativeTo) {
    const glm::vec3 p0 = PositionIn(tr, relativeTo);
    return Drive(tr, duration,
                 [p0, controlPos1, controlPos2, endPos, relativeTo](engine::Transform& t, float u) {
                     const float v = 1.0f - u;
                     Place(t, relativeTo,
                           v * v * v * p0 + 3.0f * u * v * v * controlPos1 + 3.0f * u * u * v * controlPos2 +
                               u * u * u * endPos);
                 });
}

engine::TweenPtr QEraseTweenExtension::DoElementChase(engine::Transform& tr, QEraseElementPtr target,
                                                      float duration) {
    const glm::vec3 start = tr.LocalPosition();
    // Shared because the step is a const lambda that may be copied: a plain captured bool could
    // not be changed. Once set, it holds the piece where it is until the tween ends, even if the
    // target gets a cell again.
    auto lost = std::make_shared<bool>(false);
    return Drive(tr, duration, [start, target = std::move(target), lost](engine::Transform& t, float u) {
        if (*lost) return;
        QEraseElementView* view = target && target->currentCell() ? ViewOf(*target) : nullptr;
        if (!view) {
            *lost = true;
            return;
        }
        // Read afresh on each step, so the piece ends where the target is then, not where it was
        // at the start. Both positions are local, so the two need the same parent space to meet.
        const glm::vec3 to = view->GetTransform().LocalPosition();
        t.SetLocalPosition(start + (to - start) * std::clamp(u, 0.0f, 1.0f));
    });
}

engine::TweenPtr QEraseTweenExtension::DoFade(engine::UiText& outline, float endValue, float duration) {
    const engine::Color start = outline.OutlineColor();
    const float width = outline.OutlineWidth();
    engine::Ref<engine::UiText> label(&outline);
    auto tween = engine::Tweens::Value(0.0f, 1.0f, duration, [label, start, width, endValue](float u) {
        engine::UiText* text = label.Get();
        if (!text) return;
        // Colour and width come from the start and only alpha moves: fading from 1 to 0 gives 0.75
        // after a quarter. Other outline changes made meanwhile are overwritten by the next step.
        engine::Color color = start;
        color.a = start.a + (endValue - start.a) * u;
        text->SetOutline(color, width);
    });
    tween->SetTarget(outline.Owner());
    return tween;
}

}  // namespace QMatch3
