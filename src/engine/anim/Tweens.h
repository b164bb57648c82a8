#pragma once

#include "engine/anim/ProgressTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/ValueTween.h"
#include "engine/scene/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Transform;

// Whether a transform tween works on the local pose (relative to the parent) or the world pose.
enum class Space { Local, World };

// Makes tweens and puts them on the tween manager, playing. Transform tweens take the transform's
// object as their target, so they die with it and KillByTarget finds them.
class Tweens {
public:
    // Values through a getter and a setter.
    static std::shared_ptr<ValueTween<float>> ToFloat(std::function<float()> get, std::function<void(const float&)> set,
                                                 float end, float duration);
    static std::shared_ptr<ValueTween<std::int64_t>> ToInt(std::function<std::int64_t()> get,
                                                        std::function<void(const std::int64_t&)> set,
                                                        std::int64_t end, float duration);
    static std::shared_ptr<ValueTween<glm::vec2>> ToVec2(std::function<glm::vec2()> get,
                                                     std::function<void(const glm::vec2&)> set, glm::vec2 end,
                                                     float duration);
    static std::shared_ptr<ValueTween<glm::vec3>> ToVec3(std::function<glm::vec3()> get,
                                                     std::function<void(const glm::vec3&)> set, glm::vec3 end,
                                                     float duration);
    // A colour, its four channels together.
    static std::shared_ptr<ValueTween<glm::vec4>> ToColor(std::function<Color()> get, std::function<void(const Color&)> set,
                                                     Color end, float duration);
    // A float from `from` to `to`, handed to `step`: the "value from 0 to 1" of many effects.
    static std::shared_ptr<ValueTween<float>> Value(float from, float to, float duration,
                                                    std::function<void(float)> step);

    // Moves. The 2D forms keep the depth the transform has at the call.
    static std::shared_ptr<ValueTween<glm::vec3>> Move(Transform& transform, glm::vec3 end, float duration,
                                                       Space space = Space::World);
    static std::shared_ptr<ValueTween<glm::vec3>> Move(Transform& transform, glm::vec2 end, float duration,
                                                       Space space = Space::World);
    static std::shared_ptr<ValueTween<glm::vec3>> LocalMove(Transform& transform, glm::vec3 end, float duration);
    static std::shared_ptr<ValueTween<glm::vec3>> LocalMove(Transform& transform, glm::vec2 end, float duration);

    // Local scale.
    static std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, glm::vec3 end, float duration);
    static std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, float end, float duration);

    // Rotation about z in degrees, counter-clockwise. No angle is wrapped: turning from 0 to 720,
    // or by -2520 relative, turns fully that many times.
    static std::shared_ptr<ValueTween<float>> Rotate(Transform& transform, float endDegrees, float duration,
                                                     Space space = Space::World);
    static std::shared_ptr<ValueTween<float>> LocalRotate(Transform& transform, float endDegrees, float duration);
    static std::shared_ptr<ValueTween<float>> RotateBy(Transform& transform, float degrees, float duration,
                                                       Space space = Space::Local);

    // Bezier flights from where the transform is when the tween starts; all three components move.
    static std::shared_ptr<ProgressTween> QuadraticPath(Transform& transform, glm::vec3 control, glm::vec3 end,
                                                        float duration, Space space = Space::World);
    static std::shared_ptr<ProgressTween> CubicPath(Transform& transform, glm::vec3 control1, glm::vec3 control2,
                                                    glm::vec3 end, float duration, Space space = Space::World);
    // Straight legs through the points at an even speed, from where the transform is at the start.
    static std::shared_ptr<ProgressTween> Path(Transform& transform, std::vector<glm::vec3> points, float duration,
                                               Space space = Space::World);

    // An empty sequence, playing.
    static SequencePtr Sequence();
    // A sequence of `seconds` that then runs `callback`.
    static SequencePtr DelayedCall(float seconds, Tween::Callback callback);
};

}  // namespace engine
