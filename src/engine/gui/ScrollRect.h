#pragma once

#include "base/Signal.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <glm/vec2.hpp>

namespace engine {

// A window onto content larger than itself (a shop list, a level map): dragged with the finger,
// it glides on with inertia after release and springs back when pulled past an edge. Its drag
// callbacks can be overridden (paging, rows that hand sideways drags on).
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    POMVALE_NESTED_ENUM(MovementType, int, Unrestricted, Elastic, Clamped)

    static void Describe(ClassBuilder<ScrollRect>& c);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible window; the scroll view's own rectangle when unset.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    void SetAxes(bool horizontal, bool vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    void SetMovementType(MovementType type) { movementType_ = type; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    bool IsDragging() const { return dragging_; }

    // 0..1 along each axis: 0 shows the left (bottom) end, 1 the right (top) end.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    // Units a second that the content glides at.
    const glm::vec2& Velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0.0f, 0.0f}; }
    // Heard with the normalized position whenever the content moved.
    base::Signal<glm::vec2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    // The content's bounds and the view's, in the view's space.
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to sit within the view after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    // Moves the content, telling listeners.
    void NotifyIfMoved();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    glm::vec2 notifiedPosition_{0.0f};

private:
    base::Signal<glm::vec2> onValueChanged_;
};

}  // namespace engine
