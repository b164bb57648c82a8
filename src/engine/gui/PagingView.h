#pragma once

#include <functional>

#include "engine/gui/ScrollRect.h"

namespace engine {

// A sideways scroll view of whole pages (the home screen's tabs): after a drag it settles on a
// page, one page on for a short quick flick, else the nearest; it tells listeners the page once
// it has settled on a new one.
class PagingView : public ScrollRect {
public:
    static void Describe(ClassBuilder<PagingView>& c);

    PagingView() { SetAxes(true, false); }

    // The pages: the active children of the content, or a fixed number of equal slots across it
    // when one is set (0 goes back to counting children).
    int PageCount() const;
    void SetPageCount(int count) { fixedPageCount_ = count; }
    // Pages the view may settle on; a refused page leaves it on the page it is on.
    void SetPageAllowed(std::function<bool(int)> allowed) { pageAllowed_ = std::move(allowed); }
    bool PageAllowed(int page) const { return !pageAllowed_ || pageAllowed_(page); }
    int CurrentPage() const { return page_; }
    // Goes to a page, gliding or at once; listeners hear it when it is a new page.
    void GoToPage(int page, bool animate = true);
    bool IsSettling() const { return settling_; }
    base::Signal<int>& OnPageChanged() { return onPageChanged_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    float PagePosition(int page) const;  // horizontal normalized position of a page
    void Settle();

    float snapSpeed_ = 12.0f;      // per second, of the remaining distance
    float flickDistance_ = 50.0f;  // canvas units
    float flickTime_ = 0.3f;       // seconds
    int page_ = 0;
    int target_ = 0;
    bool settling_ = false;
    double dragStartTime_ = 0.0;
    int dragStartPage_ = 0;
    int fixedPageCount_ = 0;
    std::function<bool(int)> pageAllowed_;
    base::Signal<int> onPageChanged_;
};

}  // namespace engine
