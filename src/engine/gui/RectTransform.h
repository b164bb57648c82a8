#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

// Places a UI element inside its parent's rectangle: anchors (fractions of the parent), an offset
// of the pivot from the anchors, a size added to the anchors' span, and the pivot (0..1 from the
// bottom left) that the object's transform sits on. A root element fills the screen: the 1080 x
// 1920 reference canvas, and more on the longer side of a window of another shape.
class RectTransform : public Component {
public:
    static void Describe(ClassBuilder<RectTransform>& c);

    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    const glm::vec2& AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 value);
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 value);
    // Sets the anchored position that puts the pivot at `place` in the parent's space (where the
    // transform's local position then is), whatever the anchors and pivot.
    void SetPlaceInParent(glm::vec2 place);
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 value);
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 value);

    // The rectangle in the object's own space (the pivot at the origin).
    UiRect Rect() const;
    glm::vec2 Size() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(glm::vec2 size);
    // Anchors the element to one edge of its parent, `inset` in from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The world rectangle covered by the corners (exact while nothing on the way up is rotated).
    UiRect WorldRect() const;
    // A screen point (canvas units from the bottom left, y up) in this element's own space,
    // through the UI camera that shows the canvas centred on the origin.
    glm::vec2 ScreenPointToLocal(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // The parent's rectangle in the parent's space; the whole screen for a root element.
    UiRect ParentRect() const;
    // Puts the transform on the pivot's place for the current parent size, here and below.
    void Apply();
    void ApplyTree();

    // The element of an object, added when it has none.
    static RectTransform& Of(GameObject& object);

    // The reference canvas that layouts are made for; the screen is at least this large.
    static constexpr glm::vec2 kCanvasSize{1080.0f, 1920.0f};

protected:
    void Awake() override { ApplyTree(); }

private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 pivot_{0.5f};
};

// Screen points are canvas units from the bottom left; world space has its origin at the centre.
inline glm::vec2 ScreenToWorld(glm::vec2 screen) { return screen - RectTransform::kCanvasSize * 0.5f; }
inline glm::vec2 WorldToScreen(glm::vec2 world) { return world + RectTransform::kCanvasSize * 0.5f; }

}  // namespace engine
