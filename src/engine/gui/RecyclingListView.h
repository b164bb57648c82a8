#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

#include <functional>
#include <vector>

namespace engine {

class ScrollRect;

// A vertical list of many rows (a leaderboard) that keeps only the rows in view alive, and one
// more on either side: scrolling re-uses rows that left the view for those entering it. Rows are
// copies of named templates; the owner tells which template an index uses and fills a row.
class RecyclingListView final : public Component {
public:
    static void Describe(ClassBuilder<RecyclingListView>& c);

    using TemplateOf = std::function<int(int index)>;
    using Bind = std::function<void(int index, GameObject& row)>;
    // `templateOf` picks an entry of the templates list for an index (the first when unset).
    void SetItemProvider(TemplateOf templateOf, Bind bind);
    void SetTemplates(std::vector<Ref<GameObject>> templates) { templates_ = std::move(templates); }

    int Count() const { return count_; }
    // Sets the number of items; shown rows are filled again.
    void SetCount(int count);
    // Fills the shown rows again (their items changed).
    void Refresh();
    // Scrolls so that the item is at the top of the view (as near as the list's end allows).
    void MoveToItem(int index);

    // The shown row of an item, or null; rows alive now.
    GameObject* RowOf(int index) const;
    int AliveRowCount() const;
    // Items wholly or partly inside the view.
    std::pair<int, int> VisibleRange() const;

protected:
    void Awake() override;
    void LateUpdate() override { UpdateRows(false); }

private:
    struct Row {
        Ref<GameObject> object;
        int templateIndex = 0;
        int item = -1;  // -1 while pooled
    };

    ScrollRect* Scroll() const;
    void Measure();
    void UpdateRows(bool rebind);
    GameObject& TakeRow(int templateIndex, int item);
    float ViewHeight() const;
    float ScrollOffset() const;

    std::vector<Ref<GameObject>> templates_;
    float paddingTop_ = 0.0f;
    float paddingBottom_ = 0.0f;
    TemplateOf templateOf_;
    Bind bind_;
    int count_ = 0;
    std::vector<float> tops_;     // offset of each item's top from the content's top
    std::vector<float> heights_;
    std::vector<int> templateIndex_;
    std::vector<Row> rows_;
};

}  // namespace engine
