/*
 * Checks where layout groups, the size fitter and anchors put things, with the expected places
 * worked out by hand from the sizes in each test. Places are local positions measured from the
 * parent's centre, with y pointing up. One test runs whole frames because it is about the order of
 * update, layout and drawing; the group and grid tests force a layout pass without a frame, and
 * the anchor test reads its results straight after the setters.
 */
#include "GuiFixture.h"

#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/GridLayoutGroup.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LinearLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using guitest::GuiFixture;

namespace {

// Records where its object is during update, before the frame's layout.
class SeesInUpdate : public Component {
public:
    void Update() override { seen = glm::vec2(GetTransform().LocalPosition()); }
    // Starts at a place no row takes, so an Update that never ran cannot be mistaken for one that
    // saw (0, 0).
    glm::vec2 seen{-1.0f};
};

glm::vec2 At(GameObject& object) { return glm::vec2(object.GetTransform().LocalPosition()); }

TEST(Gui, LayoutSettlesInLateUpdateSoThatDrawingSeesLaidOutScreens) {
    GuiFixture gui;
    GameObject& column = gui.Element("column", nullptr, {0, 0}, {400, 100}, false);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildAlignment(TextAnchor::UpperCenter);
    group.SetPadding(0, 0, 20, 20);
    auto& fitter = column.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> rows;
    // All rows start at (0, 0), the place the watcher must still see in the first update.
    for (int i = 0; i < 3; ++i) rows.push_back(&gui.Element("row" + std::to_string(i), &column, {0, 0}, {200, 100}));
    auto& watcher = rows[2]->AddComponent<SeesInUpdate>();
    glm::vec2 atDraw(-1.0f);
    gui.world.AddSystem(FramePhase::Draw, [&](World&) { atDraw = At(*rows[2]); });

    gui.Frame();
    EXPECT_EQ(watcher.seen, glm::vec2(0, 0)) << "update runs before this frame's layout";
    EXPECT_EQ(atDraw, glm::vec2(0, -110)) << "drawing sees the settled layout";
    // The fitter makes the column 300 of rows + 20 of spacing + 40 of padding = 360 high. Its top
    // is then at 180, the first row's centre at 180 - 20 - 50 = 110, and each next row is 110
    // lower, which puts the third at -110.
    EXPECT_EQ(column.GetComponent<RectTransform>()->Size(), glm::vec2(400, 3 * 100 + 2 * 10 + 40));
    EXPECT_EQ(At(*rows[0]), glm::vec2(0, 110));
    gui.Frame();
    EXPECT_EQ(watcher.seen, glm::vec2(0, -110)) << "the next frame reads the laid-out place";

    rows[1]->SetActive(false);
    gui.Frame();
    // The hidden row takes its spacing with it: 200 + 10 + 40 = 250.
    EXPECT_EQ(column.GetComponent<RectTransform>()->Size().y, 2 * 100 + 10 + 40) << "inactive children take no room";
}

TEST(Gui, LayoutGroupsPlaceChildrenByAlignmentSpacingAndControl) {
    GuiFixture gui;
    struct Case {
        TextAnchor alignment;
        bool control;
        bool expand;
        std::vector<float> xs;  // child centres
        // Three children of 100 with two gaps of 10 take 320. Centred, they begin at -160, so the
        // first centre is -110; from the left edge at -300 it is -250. With control and expansion
        // each child gets (600 - 20) / 3 = 193.33 instead of its preferred 100.
        float width;            // of the first child
    } cases[] = {
        {TextAnchor::MiddleCenter, false, false, {-110, 0, 110}, 100},
        {TextAnchor::MiddleLeft, false, false, {-250, -140, -30}, 100},
        {TextAnchor::MiddleRight, false, false, {30, 140, 250}, 100},
        {TextAnchor::MiddleLeft, true, true, {-300 + 290.0f / 3, 0, 300 - 290.0f / 3}, 580.0f / 3},  // 600 - 20 shared by three
    };
    for (const Case& c : cases) {
        GameObject& row = gui.Element("row", nullptr, {0, 0}, {600, 100}, false);
        auto& group = row.AddComponent<HorizontalLayoutGroup>();
        group.SetSpacing(10);
        group.SetChildAlignment(c.alignment);
        group.SetChildControl(c.control, false);
        group.SetChildForceExpand(c.expand, false);
        std::vector<GameObject*> children;
        for (int i = 0; i < 3; ++i) {
            GameObject& child = gui.Element("child", &row, {0, 0}, {100, 50});
            child.AddComponent<LayoutElement>().preferredSize = {100, 50};
            children.push_back(&child);
        }
        Canvas::ForceUpdateCanvases(gui.world);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(At(*children[i]).x, c.xs[i], 0.01f) << static_cast<int>(c.alignment) << " child " << i;
        EXPECT_NEAR(children[0]->GetComponent<RectTransform>()->Size().x, c.width, 0.01f);
        // Removes the row with its children at once, so the next case starts with an empty canvas.
        gui.world.DestroyImmediate(row);
    }
}

TEST(Gui, AGridFillsRowsFromTheTopLeft) {
    GuiFixture gui;
    GameObject& grid = gui.Element("grid", nullptr, {0, 0}, {640, 400}, false);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({128, 128});
    layout.SetSpacing({8, 8});
    layout.SetChildAlignment(TextAnchor::UpperLeft);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&gui.Element("cell", &grid, {0, 0}, {10, 10}));
    // Four cells take 4 * 128 + 3 * 8 = 536 and a fifth would need 672, so cell 4 opens the second
    // row. Neighbours are 136 apart, and the cell size replaces the children's own 10 by 10.
    Canvas::ForceUpdateCanvases(gui.world);
    // 640 wide holds four columns of 128 with 8 between.
    EXPECT_EQ(At(*cells[0]), glm::vec2(-320 + 64, 200 - 64));
    EXPECT_EQ(At(*cells[3]), glm::vec2(-320 + 64 + 3 * 136, 200 - 64));
    EXPECT_EQ(At(*cells[4]), glm::vec2(-320 + 64, 200 - 64 - 136));
    EXPECT_EQ(cells[6]->GetComponent<RectTransform>()->Size(), glm::vec2(128, 128));
}

TEST(Gui, RectTransformsFollowTheirAnchorsAndEdges) {
    GuiFixture gui;
    GameObject& panel = gui.Element("panel", nullptr, {0, 0}, {800, 600}, false);
    GameObject& bar = gui.Element("bar", &panel, {0, 0}, {0, 0}, false);
    RectTransform& rect = *bar.GetComponent<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});  // stretched along the top
    rect.SetPivot({0.5f, 1});
    // On a stretched axis the size delta is added to the parent's size: 800 - 40 = 760 wide, and
    // 960 once the panel is 1000. The height has no stretch and is 80 as given. The pivot is on
    // the top edge, so the bar's position is the panel's top at y 300.
    rect.SetSizeDelta({-40, 80});
    EXPECT_EQ(rect.Size(), glm::vec2(760, 80));
    EXPECT_EQ(At(bar), glm::vec2(0, 300));
    panel.GetComponent<RectTransform>()->SetSizeDelta({1000, 600});
    EXPECT_EQ(rect.Size(), glm::vec2(960, 80)) << "a parent's new size carries to its children";

    // Insets are measured from the panel's edges, now at x -500 and y -300, and replace the
    // stretch with a fixed size. The lower left corner comes to (-470, -290), the same point that
    // is sent through the screen and back below.
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 200);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 10, 50);
    const UiRect world = rect.WorldRect();
    EXPECT_EQ(world.min, glm::vec2(-500 + 30, -300 + 10));
    EXPECT_EQ(world.size, glm::vec2(200, 50));
    EXPECT_EQ(rect.ScreenPointToLocal(WorldToScreen({-470, -290})), rect.Rect().min);
}

}  // namespace
