#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "game/match3/model/QEraseElement.h"

namespace engine {
class Transform;
class UiText;
}  // namespace engine

namespace QMatch3 {

// Tween helpers of the board's effects. Each returns the tween it made, playing like every new
// tween unless the caller puts it in a sequence or pauses it. Value tweens run from 0 to 1 with the
// default ease; positions are worked out at every step from what was captured at the call.
class QEraseTweenExtension {
public:
    QEraseTweenExtension() = delete;

    // 2D moves that keep the depth the transform has at the call.
    static engine::TweenPtr DOLocalMove(engine::Transform& tr, glm::vec2 endValue, float duration);
    static engine::TweenPtr DOMove(engine::Transform& tr, glm::vec2 endValue, float duration);
    // Bezier flights from where the transform is at the call (world or local position).
    static engine::TweenPtr DoBezier(engine::Transform& tr, glm::vec3 controlPos, glm::vec3 endPos,
                                     float duration, engine::Space relativeTo);
    static engine::TweenPtr DoBezier(engine::Transform& tr, glm::vec3 controlPos1, glm::vec3 controlPos2,
                                     glm::vec3 endPos, float duration, engine::Space relativeTo);
    // Follows a piece that may still be moving; once it has lost its cell or its view the chaser
    // stays where it is.
    static engine::TweenPtr DoElementChase(engine::Transform& tr, QEraseElementPtr target, float duration);
    // The alpha of a label's outline, from what it is at the call to `endValue`.
    static engine::TweenPtr DoFade(engine::UiText& outline, float endValue, float duration);
};

}  // namespace QMatch3
