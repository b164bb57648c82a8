/*
 * Turns the end of a drag into a glide onto a whole page. OnEndDrag picks a page and GoToPage
 * checks it and stores it as the target; LateUpdate then eases the content toward it until Settle
 * lands exactly, records the page and emits the signal. While nothing is settling, or a drag is
 * on, the base class's LateUpdate runs instead.
 */
#include "engine/gui/PagingView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void PagingView::Describe(ClassBuilder<PagingView>& c) {
    c.Field("snapSpeed", &PagingView::snapSpeed_);
    c.Field("flickDistance", &PagingView::flickDistance_);
    c.Field("flickTime", &PagingView::flickTime_);
}

int PagingView::PageCount() const {
    if (fixedPageCount_ > 0) return fixedPageCount_;
    RectTransform* content = Content();
    if (!content) return 0;
    int count = 0;
    for (const GameObject* child : content->Owner().Children()) count += child->ActiveSelf() ? 1 : 0;
    return count;
}

// Pages spread evenly over 0..1: of five pages, page 2 sits at 2 / 4 = 0.5. A single page or none
// gives 0, which avoids dividing by zero.
float PagingView::PagePosition(int page) const {
    const int count = PageCount();
    return count <= 1 ? 0.0f : static_cast<float>(page) / static_cast<float>(count - 1);
}

void PagingView::GoToPage(int page, bool animate) {
    const int count = PageCount();
    if (count == 0) return;
    target_ = std::clamp(page, 0, count - 1);
    // A refused page still starts a glide, back to the current page, so a dragged view returns to
    // its place.
    if (!PageAllowed(target_)) target_ = page_;
    settling_ = true;
    StopMovement();
    if (!animate) {
        SetHorizontalNormalizedPosition(PagePosition(target_));
        Settle();
    }
}

void PagingView::OnBeginDrag(PointerEventData& data) {
    ScrollRect::OnBeginDrag(data);
    settling_ = false;
    dragStartTime_ = Owner().GetWorld().GetTime().RealTimeSinceStart();
    // A drag that interrupts a glide counts from the last settled page, not from the glide's
    // target.
    dragStartPage_ = page_;
}

void PagingView::OnEndDrag(PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    const int count = PageCount();
    if (count == 0) return;
    const float moved = data.position.x - data.pressPosition.x;
    const double seconds = Owner().GetWorld().GetTime().RealTimeSinceStart() - dragStartTime_;
    int target;
    // With the default limits, 80 units to the left in 0.2 s from page 2 targets page 3. A slow
    // drag ending at 0.6 of five pages gives 0.6 * 4 = 2.4, so page 2. GoToPage clamps a flick
    // past either end.
    if (std::fabs(moved) >= flickDistance_ && seconds <= flickTime_) {
        target =
            dragStartPage_ + (moved < 0.0f ? 1 : -1);  // content follows the finger: left shows the next page
    } else {
        const float position = HorizontalNormalizedPosition();
        target = static_cast<int>(std::lround(position * static_cast<float>(count - 1)));
    }
    GoToPage(target, true);
}

void PagingView::LateUpdate() {
    if (!settling_ || IsDragging()) {
        ScrollRect::LateUpdate();
        return;
    }
    RectTransform* content = Content();
    if (!content) return;
    const float dt = Owner().GetWorld().GetTime().UnscaledDeltaTime();
    const float before = content->AnchoredPosition().x;
    // Jumps to the target just to read its x; the eased x replaces it below, so `before` must be
    // read first.
    SetHorizontalNormalizedPosition(PagePosition(target_));
    const float goal = content->AnchoredPosition().x;
    // The exponential keeps the glide's pace independent of frame rate: at speed 12 and 1/60 s,
    // about 18% of the remaining distance.
    const float step = 1.0f - std::exp(-snapSpeed_ * dt);
    const float next = before + (goal - before) * step;
    if (std::fabs(goal - next) < 0.5f) {
        Settle();
        return;
    }
    content->SetAnchoredPosition({next, content->AnchoredPosition().y});
    NotifyIfMoved();
}

void PagingView::Settle() {
    SetHorizontalNormalizedPosition(PagePosition(target_));
    settling_ = false;
    StopMovement();
    if (target_ != page_) {
        // The page is stored before the signal, so a listener that asks for CurrentPage gets the
        // new one.
        page_ = target_;
        onPageChanged_.Emit(page_);
    }
}

}  // namespace engine

POMVALE_COMPONENT(engine::PagingView, "PagingView", engine::ScrollRect)
