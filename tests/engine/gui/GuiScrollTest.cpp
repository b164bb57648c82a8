/*
 * Drives the recycling list, the paging view and the plain scroll view with scripted drags, then
 * lets frames run so that glides, springs and page settling can finish. The speed of a drag comes
 * from its distance, its steps and the seconds per frame, so changing any of these can change a
 * flick into a slow drag. The list and paging scenes are built by small structs that also record
 * what the view did.
 */
#include "GuiFixture.h"

#include "engine/gui/ListRowTemplate.h"
#include "engine/gui/PagingView.h"
#include "engine/gui/RecyclingListView.h"
#include "engine/gui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;
using guitest::GuiFixture;

namespace {

// The item a row shows, as the list's owner fills it.
class RowItem : public Component {
public:
    static void Describe(ClassBuilder<RowItem>& c) { c.Field("item", &RowItem::item); }
    // No row has item -1, so a row that was never filled cannot pass for a real one.
    int item = -1;
};

}  // namespace

POMVALE_COMPONENT(RowItem, "GuiTest.RowItem", engine::Component)

namespace {

// A list of 1000 rows in a window 600 high. The provider writes the row's index into its RowItem
// and Shown reads it back, which exposes a recycled row that still holds its former item.
struct ListScene {
    explicit ListScene(GuiFixture& gui) {
        view = &gui.Element("board", nullptr, {0, 0}, {800, 600});
        GameObject& content = gui.Element("content", view, {0, 0}, {800, 600}, false);
        scroll = &view->AddComponent<ScrollRect>();
        scroll->SetContent(content.GetComponent<RectTransform>());
        scroll->SetAxes(false, true);
        GameObject& row = gui.Element("row", &content, {0, 0}, {800, 100});
        row.AddComponent<RowItem>();
        auto& rowTemplate = row.AddComponent<ListRowTemplate>();
        rowTemplate.height = 100;
        rowTemplate.padding = 20;  // 120 a row: five rows in view, a sixth partly
        list = &view->AddComponent<RecyclingListView>();
        list->SetTemplates({Ref<GameObject>(&row)});
        // The template is only a pattern for the rows and is hidden so that it does not show among
        // them.
        row.SetActive(false);
        list->SetItemProvider(nullptr, [](int index, GameObject& object) { object.GetComponent<RowItem>()->item = index; });
        // The count comes last, when the template and the provider that fill the rows are both
        // set.
        list->SetCount(1000);
    }

    // True when the row exists, holds the right item and overlaps the window. A row that merely
    // touches the window's edge does not count, and an index without a row gives false.
    bool Shown(int index) const {
        GameObject* row = list->RowOf(index);
        if (!row || row->GetComponent<RowItem>()->item != index) return false;
        const UiRect rect = row->GetComponent<RectTransform>()->WorldRect();
        const UiRect window = view->GetComponent<RectTransform>()->WorldRect();
        return rect.min.y < window.Max().y && rect.Max().y > window.min.y;
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
};

TEST(Gui, AThousandRowListKeepsOnlyTheVisibleRowsAndTwoMoreAlive) {
    GuiFixture gui;
    ListScene scene(gui);
    gui.Frame();
    auto check = [&](const char* when) {
        auto [first, last] = scene.list->VisibleRange();
        // The range includes both ends, hence the + 1. For rows 0 to 4 it allows 5 + 2 = 7 living
        // rows.
        EXPECT_LE(scene.list->AliveRowCount(), last - first + 1 + 2) << when;
        for (int i = first; i <= last; ++i) EXPECT_TRUE(scene.Shown(i)) << when << ": row " << i;
    };
    check("at the top");
    EXPECT_EQ(scene.list->VisibleRange(), std::make_pair(0, 4));

    // A fling glides on after release: rows keep being recycled on the way.
    gui.Drag({0, -250}, {0, 250}, 4, 0.02);
    for (int frame = 0; frame < 40; ++frame) {
        gui.Frame();
        check("while gliding");
    }
    // The drag covers 500 units, just over four rows of 120, so a first row beyond 4 can only come
    // from the glide after release.
    EXPECT_GT(scene.list->VisibleRange().first, 4);

    scene.list->MoveToItem(500);
    gui.Frame();
    EXPECT_TRUE(scene.Shown(500));
    EXPECT_EQ(scene.list->VisibleRange().first, 500);
    check("after moving to 500");
    const int created = static_cast<int>(scene.view->GetComponent<ScrollRect>()->Content()->Owner().ChildCount());
    EXPECT_LE(created, 1 + 8) << "the template and a handful of recycled rows";

    scene.list->MoveToItem(999);
    gui.Frame();
    EXPECT_TRUE(scene.Shown(999)) << "the end of the list shows as far as it goes";
    // Cutting the count while the end is in view must drop the rows out of range and bring the
    // list back to where row 0 shows.
    scene.list->SetCount(3);
    gui.Frame();
    EXPECT_LE(scene.list->AliveRowCount(), 3);
    EXPECT_TRUE(scene.Shown(0));
}

// Three pages of 1080 side by side in content 3240 wide. The content's centre at 1080 puts its
// left edge on the view's left edge, so page 0 is in view at the start. The handler captures
// `this`, so the scene must stay where it was built.
struct PagesScene {
    explicit PagesScene(GuiFixture& gui) {
        GameObject& view = gui.Element("pages", nullptr, {0, 0}, {1080, 1200});
        GameObject& content = gui.Element("content", &view, {1080, 0}, {3240, 1200}, false);
        for (int i = 0; i < 3; ++i) gui.Element("page" + std::to_string(i), &content, {-1080.0f + 1080.0f * i, 0}, {1080, 1200});
        paging = &view.AddComponent<PagingView>();
        paging->SetContent(content.GetComponent<RectTransform>());
        changed = paging->OnPageChanged().Connect([this](int page) { pages.push_back(page); });
    }
    PagingView* paging = nullptr;
    std::vector<int> pages;
    base::Connection changed;
};

TEST(Gui, APagingViewSettlesAfterAShortFlickAndReportsItsPageOnce) {
    GuiFixture gui;
    PagesScene scene(gui);
    gui.Frame();
    EXPECT_EQ(scene.paging->CurrentPage(), 0);

    // About 1300 units a second. The distance is far less than half a page, 540, so only the speed
    // can turn the page. Page 1 of three is then halfway along the scroll range, 1080 of 2160.
    gui.Drag({100, 0}, {20, 0}, 3, 0.02);  // 80 units in 0.06 s
    gui.Frame(90);
    EXPECT_FALSE(scene.paging->IsSettling());
    EXPECT_EQ(scene.paging->CurrentPage(), 1);
    EXPECT_NEAR(scene.paging->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(scene.pages, (std::vector<int>{1}));

    // The same distance slowly falls back to the nearest page, which is no change.
    gui.Drag({100, 0}, {20, 0}, 50, 0.02);
    gui.Frame(90);
    EXPECT_EQ(scene.paging->CurrentPage(), 1);
    EXPECT_NEAR(scene.paging->HorizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_EQ(scene.pages, (std::vector<int>{1}));

    // A long slow drag settles on the page it ends nearest to; a flick back past the first page stays on it.
    gui.Drag({500, 0}, {-300, 0}, 50, 0.02);
    gui.Frame(90);
    EXPECT_EQ(scene.paging->CurrentPage(), 2);
    scene.paging->GoToPage(0, false);
    gui.Drag({-100, 0}, {0, 0}, 2, 0.02);
    gui.Frame(90);
    EXPECT_EQ(scene.paging->CurrentPage(), 0);
    // A single 0 stands for both the GoToPage call and the flick that ends on the same page.
    EXPECT_EQ(scene.pages, (std::vector<int>{1, 2, 0}));
}

TEST(Gui, AScrollViewSpringsBackFromItsEdgeAndReportsNormalizedPositions) {
    GuiFixture gui;
    GameObject& view = gui.Element("view", nullptr, {0, 0}, {800, 600});
    // The content is 1400 taller than the view, so it travels between -700, where both top edges
    // meet at 300, and 700, where both bottom edges meet at -300.
    GameObject& content = gui.Element("content", &view, {0, -700}, {800, 2000}, false);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content.GetComponent<RectTransform>());
    scroll.SetAxes(false, true);
    gui.Frame();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f) << "top end shown";
    // The pointer stays down, because a release would let the content spring back before the
    // stretch is measured.
    gui.Drag({0, 0}, {0, -300}, 5, 0.02, false);  // pulled down past the top
    const float pulled = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    EXPECT_LT(pulled, -700.0f);
    EXPECT_GT(pulled, -700.0f - 300.0f) << "the rubber band gives less than the finger";
    gui.events->PointerUp(WorldToScreen({0, -300}));
    gui.Frame(60);
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, -700.0f, 0.5f);

    scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, 700.0f, 1e-3f) << "bottom end";
    scroll.SetVelocity({0, 500});
    scroll.StopMovement();
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0.0f));
}

}  // namespace
