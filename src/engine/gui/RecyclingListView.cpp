/*
 * Shows a long list with few row objects by reusing those that leave the view. Measure lays the
 * items out in parallel arrays of tops, heights and template indices and sizes the content;
 * UpdateRows finds the visible range, frees rows outside it, then places and binds a row for each
 * item inside. SetItemProvider and SetCount run the two in that order, because UpdateRows indexes
 * Measure's arrays. Tops grow downward from the content's top edge, so the content's anchored y is
 * the scroll offset.
 */
#include "engine/gui/RecyclingListView.h"

#include "engine/gui/ListRowTemplate.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace engine {

void RecyclingListView::Describe(ClassBuilder<RecyclingListView>& c) {
    c.Field("templates", &RecyclingListView::templates_);
    c.Field("paddingTop", &RecyclingListView::paddingTop_);
    c.Field("paddingBottom", &RecyclingListView::paddingBottom_);
}

void RecyclingListView::Awake() {
    // Templates are patterns, not rows.
    for (const Ref<GameObject>& pattern : templates_) {
        if (GameObject* object = pattern.Get()) object->SetActive(false);
    }
}

ScrollRect* RecyclingListView::Scroll() const { return Owner().GetComponent<ScrollRect>(); }

void RecyclingListView::SetItemProvider(TemplateOf templateOf, Bind bind) {
    templateOf_ = std::move(templateOf);
    bind_ = std::move(bind);
    Measure();
    UpdateRows(true);
}

void RecyclingListView::SetCount(int count) {
    count_ = std::max(count, 0);
    Measure();
    UpdateRows(true);
}

// Binds the shown rows again but keeps the measured layout; new heights or templates take effect
// through SetCount or SetItemProvider, which measure.
void RecyclingListView::Refresh() { UpdateRows(true); }

// Each item's height comes from its template's ListRowTemplate, else from the template's own
// rectangle, else it is 100. An index outside the templates falls back to the first. With a top
// padding of 10 and two rows of height 100 and padding 5, the tops are 10 and 115 and the running
// total ends at 220, the last gap included.
void RecyclingListView::Measure() {
    tops_.assign(static_cast<std::size_t>(count_), 0.0f);
    heights_.assign(static_cast<std::size_t>(count_), 0.0f);
    templateIndex_.assign(static_cast<std::size_t>(count_), 0);
    float running = paddingTop_;
    for (int i = 0; i < count_; ++i) {
        int index = templateOf_ ? templateOf_(i) : 0;
        if (index < 0 || index >= static_cast<int>(templates_.size())) index = 0;
        float height = 100.0f, padding = 0.0f;
        if (!templates_.empty()) {
            if (GameObject* pattern = templates_[static_cast<std::size_t>(index)].Get()) {
                if (auto* row = pattern->GetComponent<ListRowTemplate>()) {
                    height = row->height;
                    padding = row->padding;
                } else if (auto* rect = pattern->GetComponent<RectTransform>()) {
                    height = rect->Size().y;
                }
            }
        }
        tops_[static_cast<std::size_t>(i)] = running;
        heights_[static_cast<std::size_t>(i)] = height;
        templateIndex_[static_cast<std::size_t>(i)] = index;
        running += height + padding;
    }
    if (ScrollRect* scroll = Scroll()) {
        if (RectTransform* content = scroll->Content()) {
            // Stretches the content across its parent and hangs it from the top edge, so that an
            // offset of 0 shows the first item.
            content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            content->SetPivot({0.5f, 1.0f});
            content->SetSizeDelta({0.0f, running + paddingBottom_});
            // A shorter list keeps its view inside the rows that are left.
            const float most = std::max(running + paddingBottom_ - ViewHeight(), 0.0f);
            const glm::vec2 at = content->AnchoredPosition();
            // If the content shrinks to 1200 in a view of 800, an offset of 900 is pulled back to
            // 400.
            if (at.y > most) content->SetAnchoredPosition({at.x, most});
        }
    }
}

float RecyclingListView::ViewHeight() const {
    ScrollRect* scroll = Scroll();
    return scroll ? scroll->Viewport().Size().y : 0.0f;
}

float RecyclingListView::ScrollOffset() const {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    return content ? content->AnchoredPosition().y : 0.0f;
}

// Both searches rely on tops_ being in ascending order. With tops 0, 100, 200, 300, heights of 100
// and a view from 150 to 250, the range is items 1 to 2. An empty list returns a last below the
// first, so loops over it do nothing.
std::pair<int, int> RecyclingListView::VisibleRange() const {
    if (count_ == 0) return {0, -1};
    const float top = ScrollOffset();
    const float bottom = top + ViewHeight();
    // The first item whose bottom lies below the view's top, and the last whose top lies above its bottom.
    int first = static_cast<int>(std::upper_bound(tops_.begin(), tops_.end(), top) - tops_.begin()) - 1;
    // The search gives -1 when the offset lies above the first row, as within the top padding.
    first = std::max(first, 0);
    while (first < count_ && tops_[static_cast<std::size_t>(first)] + heights_[static_cast<std::size_t>(first)] <= top) ++first;
    int last = static_cast<int>(std::lower_bound(tops_.begin(), tops_.end(), bottom) - tops_.begin()) - 1;
    last = std::min(last, count_ - 1);
    return {std::min(first, count_ - 1), std::max(last, first)};
}

// Reuses a freed row only if it came from the same template, else clones the template under the
// content. The caller must have checked that the scroll view and its content exist. The row is
// marked with its item here, so RowOf finds it from then on.
GameObject& RecyclingListView::TakeRow(int templateIndex, int item) {
    for (Row& row : rows_) {
        if (row.item < 0 && row.templateIndex == templateIndex && row.object) {
            row.item = item;
            return *row.object;
        }
    }
    ScrollRect* scroll = Scroll();
    GameObject& pattern = *templates_.at(static_cast<std::size_t>(templateIndex));
    GameObject& copy = Instantiate(pattern, &scroll->Content()->Owner());
    rows_.push_back({Ref<GameObject>(&copy), templateIndex, item});
    return copy;
}

void RecyclingListView::UpdateRows(bool rebind) {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->Content() || templates_.empty()) return;
    // Rows whose object is gone are dropped first, since the loop below dereferences each row it
    // frees.
    std::erase_if(rows_, [](const Row& row) { return !row.object; });
    auto [first, last] = VisibleRange();
    // One extra row is kept on either side: items 4 to 6 in view keep rows 3 to 7.
    const int keepFirst = std::max(first - 1, 0);
    const int keepLast = std::min(last + 1, count_ - 1);
    // Rows are freed before any are taken, so one leaving at the top can serve an item entering
    // below in the same pass. The range test comes first because a free row's item, -1, must not
    // index templateIndex_. A row whose item now uses another template is freed too.
    for (Row& row : rows_) {
        const bool keep = row.item >= keepFirst && row.item <= keepLast &&
                          row.templateIndex == templateIndex_[static_cast<std::size_t>(row.item)];
        if (row.item >= 0 && !keep) {
            row.item = -1;
            row.object->SetActive(false);
        }
    }
    for (int item = keepFirst; item <= keepLast && count_ > 0; ++item) {
        GameObject* object = RowOf(item);
        const bool fresh = object == nullptr;
        if (fresh) object = &TakeRow(templateIndex_[static_cast<std::size_t>(item)], item);
        RectTransform& rect = RectTransform::Of(*object);
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({0.0f, heights_[static_cast<std::size_t>(item)]});
        // Negated because y points up while tops grow downward.
        rect.SetAnchoredPosition({0.0f, -tops_[static_cast<std::size_t>(item)]});
        if (!object->ActiveSelf()) object->SetActive(true);
        // A row that still shows its item is only placed again, not bound, unless a rebind is
        // asked for.
        if ((fresh || rebind) && bind_) bind_(item, *object);
    }
}

void RecyclingListView::MoveToItem(int index) {
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->Content() || count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    const float total = scroll->Content()->Size().y;
    // Puts the item's top at the view's top where the content is long enough: a top of 800 in a
    // content of 1000 and a view of 400 stops at 600.
    const float offset = std::clamp(tops_[static_cast<std::size_t>(index)], 0.0f, std::max(total - ViewHeight(), 0.0f));
    scroll->StopMovement();
    RectTransform* content = scroll->Content();
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
    UpdateRows(false);
}

GameObject* RecyclingListView::RowOf(int index) const {
    for (const Row& row : rows_) {
        if (row.item == index && row.object) return row.object.Get();
    }
    return nullptr;
}

// Freed rows stay in rows_ for reuse, so its size is not the number of rows in use.
int RecyclingListView::AliveRowCount() const {
    int alive = 0;
    for (const Row& row : rows_) alive += row.item >= 0 && row.object && row.object->ActiveSelf() ? 1 : 0;
    return alive;
}

}  // namespace engine

POMVALE_COMPONENT(engine::RecyclingListView, "RecyclingListView", engine::Component)
POMVALE_COMPONENT(engine::ListRowTemplate, "ListRowTemplate", engine::Component)
