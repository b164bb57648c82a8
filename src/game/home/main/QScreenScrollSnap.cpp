/*
 * Steers the page strip through one drag gesture. OnBeginDrag notes where and when the drag began
 * and whether it is blocked, OnDrag passes movement on only when it is not, and OnEndDrag uses
 * those notes to choose the page to settle on. Short moves are left to the paging view's own
 * ending.
 */
#include "game/home/main/QScreenScrollSnap.h"

#include <cmath>

#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/home/intro/QIntroHelper.h"

namespace {

// The level-chest step "level_chest_2" and the collection step "level_collection_2" lock the swipe.
bool TutorialLocksSwipe() {
    const QIntroBase* step = QIntroHelper::currentStep.Get();
    if (!step) return false;
    return (step->introName == IntroName::Intro_Level_Chest && step->stepName == "level_chest_2") ||
           (step->introName == IntroName::Intro_Collection && step->stepName == "level_collection_2");
}

}  // namespace

float QScreenScrollSnap::StripX() const {
    engine::RectTransform* content = Content();
    return content ? content->AnchoredPosition().x : 0.0f;
}

void QScreenScrollSnap::OnBeginDrag(engine::PointerEventData& data) {
    if (TutorialLocksSwipe()) {
        SetEnabled(false);
        SetSnapEnabled(false);
        return;
    }
    const glm::vec2 delta = data.position - data.pressPosition;
    // Both tests must hold: a start offset of (2, 10) is blocked, while (5, 40) still drags the
    // strip because it already moved 3 or more sideways.
    _blockedThisDrag = std::fabs(delta.x) < 3.0f && std::fabs(delta.x) < std::fabs(delta.y);
    _isDragging = true;
    _beginDragTime = static_cast<float>(Owner().GetWorld().GetTime().RealTimeSinceStart());
    const int count = PageCount();
    // The scroll position from 0 to 1 is spread over the page gaps: with five pages, 0.6 * 4 = 2.4
    // rounds to page 2. A single page has no gap, hence the 0.
    _beginDragPage =
        count > 1
            ? static_cast<int>(std::lround(HorizontalNormalizedPosition() * static_cast<float>(count - 1)))
            : 0;
    _beginDragX = StripX();
    engine::PagingView::OnBeginDrag(data);
}

void QScreenScrollSnap::OnDrag(engine::PointerEventData& data) {
    if (_blockedThisDrag || !_snapEnabled) return;
    engine::PagingView::OnDrag(data);
}

void QScreenScrollSnap::OnEndDrag(engine::PointerEventData& data) {
    const bool wasBlocked = _blockedThisDrag;
    _isDragging = false;
    _blockedThisDrag = false;
    if (wasBlocked || !_snapEnabled) {
        engine::ScrollRect::OnEndDrag(data);
        StopMovement();
        if (_snapEnabled) GoToPage(CurrentPage(), true);
        return;
    }
    // Positive when the strip moved left, towards the next page: from x 0 to x -60 gives 60, which
    // passes the 50 needed for a flick.
    const float moved = _beginDragX - StripX();
    if (std::fabs(moved) < kFlickDistance) {
        engine::PagingView::OnEndDrag(data);
        return;
    }
    engine::ScrollRect::OnEndDrag(data);
    StopMovement();
    const float seconds =
        static_cast<float>(Owner().GetWorld().GetTime().RealTimeSinceStart()) - _beginDragTime;
    const bool quick = _beginDragPage == CurrentPage() && seconds <= kFlickSeconds;
    if (quick && moved > 0.0f)
        GoToPage(CurrentPage() + 1, true);
    else if (quick && moved < 0.0f)
        GoToPage(CurrentPage() - 1, true);
    else
        GoToPage(CurrentPage(), true);
}

POMVALE_COMPONENT(QScreenScrollSnap, "QScreenScrollSnap", engine::PagingView)
