/*
 * Works out an element's rectangle and its transform's local position from anchors, offset, size
 * delta and pivot. The size is not stored: Size asks ParentRect, which asks the parent's Rect in
 * turn, up to the screen. The position is written into the transform, so changed anchors or sizes
 * run ApplyTree to place the elements below again, while a changed offset needs only Apply, since
 * children move along with their parent's transform.
 */
#include "engine/gui/RectTransform.h"

#include "engine/render/RenderDevice.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

void RectTransform::Describe(ClassBuilder<RectTransform>& c) {
    c.Field("anchorMin", &RectTransform::anchorMin_);
    c.Field("anchorMax", &RectTransform::anchorMax_);
    c.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    c.Field("sizeDelta", &RectTransform::sizeDelta_);
    c.Field("pivot", &RectTransform::pivot_);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    anchorMin_ = value;
    ApplyTree();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    anchorMax_ = value;
    ApplyTree();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyTree();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    if (anchoredPosition_ == value) return;
    anchoredPosition_ = value;
    Apply();
}

// Solves Apply's formula for the offset. In a parent spanning -100 to 100 with both anchors at 0,
// place 30 gives 30 - (-100) = 130.
void RectTransform::SetPlaceInParent(glm::vec2 place) {
    const UiRect parent = ParentRect();
    const glm::vec2 anchorLo = parent.min + parent.size * anchorMin_;
    const glm::vec2 anchorHi = parent.min + parent.size * anchorMax_;
    SetAnchoredPosition(place - (anchorLo + (anchorHi - anchorLo) * pivot_));
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    // An unchanged size skips the walk through the whole subtree.
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    ApplyTree();
}

void RectTransform::SetPivot(glm::vec2 value) {
    pivot_ = value;
    Apply();
}

// Only the direct parent counts: if it has no RectTransform, the element is measured against the
// screen, centred on the origin.
UiRect RectTransform::ParentRect() const {
    if (GameObject* parent = Owner().Parent()) {
        if (auto* rect = parent->GetComponent<RectTransform>()) return rect->Rect();
    }
    const glm::vec2 screen = RenderDevice::ScreenSizeInPoints();
    return {-screen * 0.5f, screen};
}

// In a parent 1000 wide, anchors 0 and 1 with a delta of -40 give 960; equal anchors give the
// delta itself.
glm::vec2 RectTransform::Size() const { return ParentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_; }

UiRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return {-pivot_ * size, size};
}

// Inverts Size on one axis and keeps the other's delta: 300 wide in a parent of 1000 with anchors
// 0.25 and 0.75 needs 300 - 500 = -200.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    glm::vec2 delta = sizeDelta_;
    delta[i] = size - ParentRect().size[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(glm::vec2 size) {
    const glm::vec2 span = ParentRect().size * (anchorMax_ - anchorMin_);
    SetSizeDelta(size - span);
}

// Changes one axis only. The offset runs from the edge to the pivot: with inset 10, size 100 and
// pivot 0.5 it is 60 from the left edge and -60 from the right. The fields are set directly so
// that one ApplyTree covers them all.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    anchoredPosition_[i] = far ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    ApplyTree();
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const UiRect rect = Rect();
    const Transform& transform = GetTransform();
    const glm::vec2 max = rect.Max();
    return {transform.TransformPoint({rect.min.x, rect.min.y, 0.0f}), transform.TransformPoint({rect.min.x, max.y, 0.0f}),
            transform.TransformPoint({max.x, max.y, 0.0f}), transform.TransformPoint({max.x, rect.min.y, 0.0f})};
}

UiRect RectTransform::WorldRect() const {
    const auto corners = WorldCorners();
    // All four corners are compared because a rotated or mirrored element's first corner need not
    // be its lowest.
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& corner : corners) {
        lo = glm::min(lo, glm::vec2(corner));
        hi = glm::max(hi, glm::vec2(corner));
    }
    return {lo, hi - lo};
}

glm::vec2 RectTransform::ScreenPointToLocal(glm::vec2 screenPoint) const {
    return glm::vec2(GetTransform().InverseTransformPoint(glm::vec3(ScreenToWorld(screenPoint), 0.0f)));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return Rect().Contains(ScreenPointToLocal(screenPoint));
}

void RectTransform::Apply() {
    const UiRect parent = ParentRect();
    const glm::vec2 anchorLo = parent.min + parent.size * anchorMin_;
    const glm::vec2 anchorHi = parent.min + parent.size * anchorMax_;
    const glm::vec2 place = anchorLo + (anchorHi - anchorLo) * pivot_ + anchoredPosition_;
    Transform& transform = GetTransform();
    if (glm::vec2(transform.LocalPosition()) != place) transform.SetLocalPosition(place);
}

// The walk stops at a child without a RectTransform; elements directly under such a child measure
// against the screen, not this rectangle.
void RectTransform::ApplyTree() {
    Apply();
    for (GameObject* child : Owner().Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->ApplyTree();
    }
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

}  // namespace engine

POMVALE_COMPONENT(engine::RectTransform, "RectTransform", engine::Component)
