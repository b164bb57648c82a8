/*
 * Places the direct children of its object around the middle in two passes: the first adds up
 * their extents and gaps, the second walks from one end and sets each child's position. It can run
 * by itself one frame after the start, or whenever a caller asks.
 */
#include "game/ui/layout/QHorizonMidCenter.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace {

// Waits one frame, so that the children's sizes are laid out, then centres.
engine::Routine CenterNextFrame(engine::Ref<QHorizonMidCenter> self) {
    co_await engine::WaitNextFrame();
    // The component may be gone after the wait, so the reference is tested again.
    if (self) self->Center();
}

}  // namespace

void QHorizonMidCenter::Start() {
    if (centerOnStart) StartRoutine(CenterNextFrame(engine::Ref<QHorizonMidCenter>(this)));
}

int QHorizonMidCenter::Center() {
    const auto& children = Owner().Children();
    const bool horizontal = dir == Direction::Horizon;
    auto extent = [horizontal](engine::GameObject& child) {
        auto* rect = child.GetComponent<engine::RectTransform>();
        // A child without a rectangle has no extent but still gets a position and its gap.
        if (!rect) return 0.0f;
        return horizontal ? rect->Size().x : rect->Size().y;
    };
    // The lower bound keeps an object without children from getting a negative length.
    float length = space * static_cast<float>(std::max<int>(0, static_cast<int>(children.size()) - 1));
    for (engine::GameObject* child : children) length += extent(*child);
    // A row starts at its left end, a column at its top. Widths 100 and 50 with a gap of 10 make
    // 160: b starts at -80 and the children land at -30 and 55.
    float b = horizontal ? -length / 2.0f : length / 2.0f;
    for (engine::GameObject* child : children) {
        const float half = extent(*child) / 2.0f;
        auto* rect = child->GetComponent<engine::RectTransform>();
        glm::vec2 at = rect ? rect->AnchoredPosition() : glm::vec2(child->GetTransform().LocalPosition());
        if (horizontal) {
            b += half;
            at.x = b;
            b += half + space;
        } else {
            at.y = b - half;
            b -= 2.0f * half + space;
        }
        if (rect) {
            rect->SetAnchoredPosition(at);
        } else {
            child->GetTransform().SetLocalPosition(at);
        }
    }
    return static_cast<int>(std::trunc(length));
}

POMVALE_COMPONENT(QHorizonMidCenter, "QHorizonMidCenter", engine::Component)
