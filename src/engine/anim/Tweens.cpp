/*
 * Builds ready-made tweens and puts each on the manager. Value tweens go through Make with a
 * getter, a setter and an end value; paths go through MakePath, which maps progress to a position.
 * Transform tweens capture a Ref to the owning object and also set that object as their target, so
 * the manager drops them once it is gone. Adding a tween only stores it, so settings made on the
 * returned pointer in the same call chain are in place before its first step.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {

// Transform tweens reach their transform through the object's Ref, so that a step after the
// object's destruction finds nothing rather than freed memory.
Transform& Follow(const Ref<GameObject>& object) { return object->GetTransform(); }

// Sets no target: factories that work on an object must call SetTarget themselves, or the tween
// goes on after the object is destroyed.
template <typename T>
std::shared_ptr<ValueTween<T>> Make(std::function<T()> get, std::function<void(const T&)> set, T end,
                                    float duration) {
    return TweenManager::Instance().Add(
        std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration));
}

// The Ref is captured by value because the returned function outlives this call. The getter and
// setter of one tween must be given the same space, or it would read local coordinates and write
// world ones.
std::function<glm::vec3()> PositionGetter(Ref<GameObject> object, Space space) {
    if (space == Space::Local) return [object] { return Follow(object).LocalPosition(); };
    return [object] { return Follow(object).Position(); };
}

std::function<void(const glm::vec3&)> PositionSetter(Ref<GameObject> object, Space space) {
    if (space == Space::Local) return [object](const glm::vec3& p) { Follow(object).SetLocalPosition(p); };
    return [object](const glm::vec3& p) { Follow(object).SetPosition(p); };
}

std::function<float()> RotationGetter(Ref<GameObject> object, Space space) {
    if (space == Space::Local) return [object] { return Follow(object).LocalRotation(); };
    return [object] { return Follow(object).Rotation(); };
}

std::function<void(const float&)> RotationSetter(Ref<GameObject> object, Space space) {
    if (space == Space::Local) return [object](const float& d) { Follow(object).SetLocalRotation(d); };
    return [object](const float& d) { Follow(object).SetRotation(d); };
}

// A path tween: `at` maps the eased progress and the start point to a position.
std::shared_ptr<ProgressTween> MakePath(Transform& transform, Space space, float duration,
                                        std::function<glm::vec3(const glm::vec3& start, float u)> at) {
    Ref<GameObject> object(&transform.Owner());
    auto start = std::make_shared<glm::vec3>(0.0f);
    auto get = PositionGetter(object, space);
    auto set = PositionSetter(object, space);
    // The first function stores the start point and the second reads it. They are separate
    // closures, so they share the point through a shared_ptr; a captured copy in each would leave
    // the second with the zero vector.
    auto tween = std::make_shared<ProgressTween>([start, get] { *start = get(); },
                                                 [start, set, at](float u) { set(at(*start, u)); }, duration);
    tween->SetTarget(transform.Owner());
    return TweenManager::Instance().Add(tween);
}

}  // namespace

std::shared_ptr<ValueTween<float>> Tweens::ToFloat(std::function<float()> get, std::function<void(const float&)> set,
                                              float end, float duration) {
    return Make<float>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<ValueTween<std::int64_t>> Tweens::ToInt(std::function<std::int64_t()> get,
                                                     std::function<void(const std::int64_t&)> set,
                                                     std::int64_t end, float duration) {
    return Make<std::int64_t>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<ValueTween<glm::vec2>> Tweens::ToVec2(std::function<glm::vec2()> get,
                                                  std::function<void(const glm::vec2&)> set, glm::vec2 end,
                                                  float duration) {
    return Make<glm::vec2>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::ToVec3(std::function<glm::vec3()> get,
                                                  std::function<void(const glm::vec3&)> set, glm::vec3 end,
                                                  float duration) {
    return Make<glm::vec3>(std::move(get), std::move(set), end, duration);
}

std::shared_ptr<ValueTween<glm::vec4>> Tweens::ToColor(std::function<Color()> get, std::function<void(const Color&)> set,
                                                  Color end, float duration) {
    // The tween works on a vec4, so the getter, the setter and the end value must all keep the
    // order r, g, b, a; a mismatch would blend one channel into another.
    return Make<glm::vec4>(
        [get = std::move(get)] {
            const Color c = get();
            return glm::vec4(c.r, c.g, c.b, c.a);
        },
        [set = std::move(set)](const glm::vec4& v) { set(Color{v.r, v.g, v.b, v.a}); },
        glm::vec4(end.r, end.g, end.b, end.a), duration);
}

std::shared_ptr<ValueTween<float>> Tweens::Value(float from, float to, float duration,
                                                 std::function<void(float)> step) {
    // The getter ignores the outside world and returns `from`, so the start is fixed when the
    // tween is made. No target is set: if `step` touches an object, the caller has to set one to
    // make the tween stop with it.
    auto tween = Make<float>([from] { return from; }, [step = std::move(step)](const float& v) { step(v); }, to,
                             duration);
    return tween;
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::Move(Transform& transform, glm::vec3 end, float duration,
                                                    Space space) {
    Ref<GameObject> object(&transform.Owner());
    auto tween = Make<glm::vec3>(PositionGetter(object, space), PositionSetter(object, space), end, duration);
    // Follow dereferences the Ref without a check, so this target is what keeps a step from
    // reaching a destroyed object: the manager tests it before each step. It is the owning
    // GameObject, which is also what KillByTarget has to be given to find this tween.
    tween->SetTarget(transform.Owner());
    return tween;
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::Move(Transform& transform, glm::vec2 end, float duration,
                                                    Space space) {
    // The depth is read now, not when the tween first runs. If z is 5 here and changes to 8 during
    // the delay, the move still ends at 5.
    const float z = space == Space::Local ? transform.LocalPosition().z : transform.Position().z;
    return Move(transform, glm::vec3(end, z), duration, space);
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::LocalMove(Transform& transform, glm::vec3 end, float duration) {
    return Move(transform, end, duration, Space::Local);
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::LocalMove(Transform& transform, glm::vec2 end, float duration) {
    // Picks the vec2 overload of Move, so the depth kept is the local one.
    return Move(transform, end, duration, Space::Local);
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
    Ref<GameObject> object(&transform.Owner());
    auto tween = Make<glm::vec3>([object] { return Follow(object).LocalScale(); },
                                 [object](const glm::vec3& s) { Follow(object).SetLocalScale(s); }, end, duration);
    tween->SetTarget(transform.Owner());
    return tween;
}

std::shared_ptr<ValueTween<glm::vec3>> Tweens::Scale(Transform& transform, float end, float duration) {
    // The one number fills all three axes, so a scale of (1, 2, 3) tweened to 2 ends at (2, 2, 2)
    // and loses its proportions.
    return Scale(transform, glm::vec3(end), duration);
}

std::shared_ptr<ValueTween<float>> Tweens::Rotate(Transform& transform, float endDegrees, float duration,
                                                  Space space) {
    Ref<GameObject> object(&transform.Owner());
    // The current angle and endDegrees go in as plain numbers; nothing here picks the shorter way
    // round.
    auto tween = Make<float>(RotationGetter(object, space), RotationSetter(object, space), endDegrees, duration);
    tween->SetTarget(transform.Owner());
    return tween;
}

std::shared_ptr<ValueTween<float>> Tweens::LocalRotate(Transform& transform, float endDegrees, float duration) {
    return Rotate(transform, endDegrees, duration, Space::Local);
}

std::shared_ptr<ValueTween<float>> Tweens::RotateBy(Transform& transform, float degrees, float duration,
                                                    Space space) {
    auto tween = Rotate(transform, degrees, duration, space);
    // Rotate has already put the tween on the manager, but no step runs before this call returns,
    // so the flag is set before the angle first changes.
    tween->SetRelative();
    return tween;
}

std::shared_ptr<ProgressTween> Tweens::QuadraticPath(Transform& transform, glm::vec3 control, glm::vec3 end,
                                                     float duration, Space space) {
    // A quadratic Bezier curve: the weights add up to 1, giving p0 at u = 0 and `end` at u = 1.
    // Halfway they are 1/4, 1/2 and 1/4, so with both ends at height 0 and the control at 4 the
    // curve reaches 2; it bends towards the control without passing through it.
    return MakePath(transform, space, duration, [control, end](const glm::vec3& p0, float u) {
        const float v = 1.0f - u;
        return v * v * p0 + 2.0f * u * v * control + u * u * end;
    });
}

std::shared_ptr<ProgressTween> Tweens::CubicPath(Transform& transform, glm::vec3 control1, glm::vec3 control2,
                                                 glm::vec3 end, float duration, Space space) {
    // The cubic form, with weights 1/8, 3/8, 3/8 and 1/8 halfway: two controls at height 4 over
    // ends at 0 lift the middle to 3. Equal steps of u need not cover equal distances, unlike in
    // Path.
    return MakePath(transform, space, duration, [control1, control2, end](const glm::vec3& p0, float u) {
        const float v = 1.0f - u;
        return v * v * v * p0 + 3.0f * u * v * v * control1 + 3.0f * u * u * v * control2 + u * u * u * end;
    });
}

std::shared_ptr<ProgressTween> Tweens::Path(Transform& transform, std::vector<glm::vec3> points, float duration,
                                            Space space) {
    return MakePath(transform, space, duration, [points = std::move(points)](const glm::vec3& p0, float u) {
        // With no points the object is kept at its start for the whole duration.
        if (points.empty()) return p0;
        // Legs from the start through every point; progress is spread by length.
        float total = 0.0f;
        glm::vec3 from = p0;
        for (const glm::vec3& p : points) {
            total += glm::distance(from, p);
            from = p;
        }
        // Every point coincides with the start, so there is no length to share out.
        if (total <= 0.0f) return points.back();
        // Distance to travel from the start. With legs of 3 and 1, u = 0.875 gives 3.5: the first
        // leg uses up 3, and the 0.5 left is half of the second.
        float remaining = u * total;
        from = p0;
        for (const glm::vec3& p : points) {
            const float leg = glm::distance(from, p);
            // Zero-length legs from repeated points are passed over, which avoids dividing by 0. A
            // negative distance, from an ease that dips below 0, is taken by the first real leg
            // and extends it backwards behind the start.
            if (remaining <= leg && leg > 0.0f) return from + (p - from) * (remaining / leg);
            remaining -= leg;
            from = p;
        }
        // Past the end (an overshooting ease): continue along the last leg.
        const glm::vec3 last = points.size() > 1 ? points[points.size() - 2] : p0;
        const float leg = glm::distance(last, points.back());
        // What remains is the distance beyond the final point: 1 unit over after a last leg of 2
        // lands half a leg further on. If the last two points coincide there is no direction to
        // follow, and the object stays on the final point.
        return leg > 0.0f ? points.back() + (points.back() - last) * (remaining / leg) : points.back();
    });
}

// The class name is qualified because inside this member function plain Sequence means the method
// itself.
SequencePtr Tweens::Sequence() { return TweenManager::Instance().Add(std::make_shared<engine::Sequence>()); }

SequencePtr Tweens::DelayedCall(float seconds, Tween::Callback callback) {
    auto sequence = Sequence();
    // The interval comes first, so the callback sits at its end. Killing the returned sequence
    // before then cancels the call, while killing it with `complete` set jumps to the end and runs
    // it.
    sequence->AppendInterval(seconds).AppendCallback(std::move(callback));
    return sequence;
}

}  // namespace engine
