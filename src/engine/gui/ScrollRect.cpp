/*
 * Moves a content rectangle behind a viewport, measuring both in the viewport's space. Dragging
 * places the content relative to the point where the drag began; LateUpdate samples that motion
 * into velocity_ and, once the drag ends, lets the content glide or spring with it.
 * CalculateOffset supplies the correction back to the edges for both paths. OnBeginDrag has to
 * come before OnDrag, which ignores moves until dragging_ is set. NotifyIfMoved compares with the
 * last announced position, so a second call without movement stays silent.
 */
#include "engine/gui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far content pulled `overStretch` past an edge shows: less and less as it is pulled further.
float RubberDelta(float overStretch, float viewSize) {
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    // Levels off towards viewSize: in a 400 unit view a pull of 100 gives 1 - 1 / 1.1375 of the
    // view, about 48 units.
    return (1.0f - 1.0f / ((std::fabs(overStretch) * 0.55f / viewSize) + 1.0f)) * viewSize * sign;
}

// A critically damped approach to `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) with a polynomial, which stays stable over long frames.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // A step that would pass the target lands on it and loses its speed, so the content does not
    // swing around the edge.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

void ScrollRect::Describe(ClassBuilder<ScrollRect>& c) {
    c.Field("content", &ScrollRect::content_);
    c.Field("viewport", &ScrollRect::viewport_);
    c.Field("horizontal", &ScrollRect::horizontal_);
    c.Field("vertical", &ScrollRect::vertical_);
    c.Field("movementType", &ScrollRect::movementType_);
    c.Field("elasticity", &ScrollRect::elasticity_);
    c.Field("inertia", &ScrollRect::inertia_);
    c.Field("decelerationRate", &ScrollRect::decelerationRate_);
}

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return *viewport;
    return RectTransform::Of(Owner());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const UiRect rect = Viewport().Rect();
    return {rect.min, rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = content_.Get();
    // With the view standing in for absent content, CalculateOffset finds nothing to correct.
    if (!content) return ViewBounds();
    const Transform& view = Viewport().GetTransform();
    Bounds bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (const glm::vec3& corner : content->WorldCorners()) {
        const glm::vec2 local(view.InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view behaves as if it filled it, around its pivot.
    const Bounds viewBounds = ViewBounds();
    // Content 300 tall in a view of 400 misses 100; a pivot y of 1 adds all of it below, so the
    // content rests at the top.
    const glm::vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float missing = viewBounds.Size()[axis] - (bounds.max[axis] - bounds.min[axis]);
        if (missing > 0.0f) {
            bounds.min[axis] -= missing * pivot[axis];
            bounds.max[axis] += missing * (1.0f - pivot[axis]);
        }
    }
    return bounds;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = content.min[axis] + delta[axis];
        const float max = content.max[axis] + delta[axis];
        // The content's bounds are at least as large as the view, so one correction per axis is
        // enough. The small margin keeps rounding errors from counting as a pull.
        if (min > view.min[axis] + 0.001f) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis] - 0.001f) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    glm::vec2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its present value, whatever `position` holds.
    if (horizontal_) current.x = position.x;
    if (vertical_) current.y = position.y;
    content->SetAnchoredPosition(current);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // With nothing hidden the division below would fail, so the answer is one of the two ends.
        if (hidden <= 0.001f) {
            result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        // Content of 1000 in a view of 400 hides 600; 150 of them before the view's lower edge
        // give 0.25. Content pulled past an edge gives values outside 0 to 1.
        result[axis] = (view.min[axis] - content.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    // Each axis notifies by itself: a change of both emits twice, the first time with the old y.
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size().x - view.Size().x;
    const float targetMin = view.min.x - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    // Shifts by the gap between the wanted and the present left edge, so the anchors need not be
    // known. This bypasses SetContentPosition and therefore also moves an axis closed to dragging.
    position.x += targetMin - bounds.min.x;
    content->SetAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size().y - view.Size().y;
    const float targetMin = view.min.y - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    position.y += targetMin - bounds.min.y;
    content->SetAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0.0f, 0.0f}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    pointerStartLocal_ = Viewport().ScreenPointToLocal(data.position);
    contentStart_ = content_->AnchoredPosition();
    // Velocity sampling starts from here, so earlier movement does not count as part of the drag.
    previousPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
    const glm::vec2 local = Viewport().ScreenPointToLocal(data.position);
    // Measured from the start of the drag rather than from the last event, so the damping at an
    // edge does not build up.
    glm::vec2 position = contentStart_ + (local - pointerStartLocal_);
    const glm::vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already put the content on the edge; this gives back the damped part
            // of the pull.
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
        }
    }
    SetContentPosition(position);
    NotifyIfMoved();
}

// velocity_ is kept, and LateUpdate carries it on as the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const float dt = GetTransform().Owner().GetWorld().GetTime().UnscaledDeltaTime();
    // The speed measurement below divides by dt.
    if (dt <= 0.0f) return;
    const glm::vec2 offset = CalculateOffset({0.0f, 0.0f});
    glm::vec2 position = content->AnchoredPosition();
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising to dt makes the slowdown independent of the frame rate: at the default
                // 0.135, a speed of 1000 is 135 after one second.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        // The glide may have crossed an edge in this very step, so it is corrected before the
        // position is applied.
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_) {
        const glm::vec2 moved = (content->AnchoredPosition() - previousPosition_) / dt;
        // At 60 frames a second each frame moves velocity_ a sixth of the way to the measured
        // speed. This smooths jitter and lets the speed fade while the finger rests.
        velocity_ += (moved - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    previousPosition_ = content->AnchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* content = content_.Get();
    if (!content || content->AnchoredPosition() == notifiedPosition_) return;
    // Stored before the signal goes out, so a listener that moves the content again is compared
    // with the current position.
    notifiedPosition_ = content->AnchoredPosition();
    onValueChanged_.Emit(NormalizedPosition());
}

}  // namespace engine

POMVALE_COMPONENT(engine::ScrollRect, "ScrollRect", engine::Component)
