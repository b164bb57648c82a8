// The highlight mask and the tutorial overlay: board holes and the UI hole, the touch filter, the
// dark layer drawn around its holes, and what a step shows through the overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/RectCutOut.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiMesh.h"
#include "engine/gui/UiText.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroClickHandler.h"
#include "game/home/intro/QIntroDialog.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/intro/QIntroHighlight.h"
#include "game/home/intro/QIntroMask.h"
#include "game/home/intro/QIntroTargetButton.h"
#include "game/levelflow/hud/QEraseGameDialog.h"
#include "game/ui/dialogs/UiFixture.h"

namespace {

// A mask over a board whose cell (x, y) has its centre at (100x - 400, 100y - 300) in world and
// canvas space, with cells `cellSize` wide.
class GridMask : public QIntroMask {
public:
    // The cell goes through as a float, so a fractional area start shifts its hole. With 100-unit
    // cells, x = 2.5 gives 2.5 * 100 - 400 = -150, half a cell right of cell 2 at -200. The -400
    // and -300 offsets do not scale with cellSize.
    glm::vec3 Coordinate2WorldPos(glm::vec2 cell) const override {
        return {cell.x * cellSize - 400.0f, cell.y * cellSize - 300.0f, 0.0f};
    }
    // Public and mutable so that a test can resize the board under a live mask and see when the
    // mask measures it again.
    float cellSize = 100.0f;
};

// A screen point for a canvas point (the canvas fills the reference screen, centred on the origin).
glm::vec2 Screen(float x, float y) { return engine::WorldToScreen({x, y}); }

// Lays a rectangle out as (x, y, width, height), the same order as the mask's RectList, so one
// comparison checks a whole rectangle.
glm::vec4 Rect(const engine::UiRect& rect) { return {rect.min.x, rect.min.y, rect.size.x, rect.size.y}; }

// Puts a full-screen mask with its image under the canvas. The tests drive the mask through mask_
// and read the colour and material it sets through image_.
class IntroOverlayFixture : public uitest::UiFixture {
protected:
    // Anchors from corner to corner with a zero size delta stretch the mask over the whole canvas.
    // The coverage test relies on this when it expects the dark layer to start from 1080 x 1920.
    IntroOverlayFixture() {
        Canvas().SetActive(true);
        auto& maskObject = engine::GameObject::Create("mask", &Canvas());
        auto& rect = maskObject.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        image_ = &maskObject.AddComponent<engine::UiImage>();
        image_->SetColor({0.1f, 0.06f, 0.03f, 0.5f});
        mask_ = &maskObject.AddComponent<GridMask>();
    }
    // currentStep is static and outlives the test, so it is cleared here. Otherwise the next test
    // would start with a running step left over from this one.
    ~IntroOverlayFixture() override { QIntroHelper::currentStep = nullptr; }

    // A UI element of `size` centred at (x, y) of the canvas.
    engine::RectTransform& Element(const std::string& name, float x, float y, glm::vec2 size) {
        // The layout is applied before returning, because the tests read the element's position
        // through the mask without running a frame first.
        auto& object = engine::GameObject::Create(name, &Canvas());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition({x, y});
        rect.ApplyTree();
        return rect;
    }

    // Both point at components on the same scene object; the fixture holds them without deleting
    // them.
    engine::UiImage* image_ = nullptr;
    GridMask* mask_ = nullptr;
};

using IntroMask = IntroOverlayFixture;

// Each area is (x, y, width, height) in cells, with x and y naming the lower left cell by its
// centre. For (1, 1, 3, 2) that centre is (-300, -200), so the block's corner is (-350, -250).
// Thirteen units on every side move it to (-363, -263) and make the 300 x 200 block 326 x 226.
TEST_F(IntroMask, BoardAreasBecomeHolesThirteenUnitsLargerAndFractionsShiftThem) {
    const struct {
        glm::vec4 area;
        glm::vec4 hole;
    } cases[] = {
        {{2.0f, 3.0f, 1.0f, 1.0f}, {-263.0f, -63.0f, 126.0f, 126.0f}},  // centred on cell (2, 3) at (-200, 0)
        {{2.5f, 3.0f, 1.0f, 1.0f}, {-213.0f, -63.0f, 126.0f, 126.0f}},  // half a cell to the right
        {{1.0f, 1.0f, 3.0f, 2.0f}, {-363.0f, -263.0f, 326.0f, 226.0f}},
    };
    // The same mask serves all cases, so each pass also shows that setting a new list replaces the
    // previous holes instead of adding to them.
    for (const auto& c : cases) {
        mask_->SetHighLightCoordList(std::vector<glm::vec4>{c.area});
        ASSERT_EQ(mask_->RectList().size(), 6u);
        EXPECT_EQ(mask_->RectList()[0], c.hole) << c.area.x;
        EXPECT_EQ(mask_->RectList()[1], glm::vec4(0.0f)) << "padded to six";
    }
    // The material must hold the same array the mask reports, since the drawing reads the holes
    // from there. Only the last case's array is compared.
    EXPECT_EQ(image_->GetMaterial()->GetVectorArray("_RectArr"), mask_->RectList());
}

// Board holes are capped at six, while the list of measured areas keeps all seven. The UI hole is
// not part of that cap: it is appended as a seventh entry.
TEST_F(IntroMask, SevenAreasGiveSixHolesAndTheUiElementComesOnTop) {
    std::vector<glm::vec4> areas;
    for (int i = 0; i < 7; ++i) areas.emplace_back(static_cast<float>(i), 0.0f, 1.0f, 1.0f);
    mask_->AddHighLightCoord(areas);
    EXPECT_EQ(mask_->coordRectListList().size(), 7u);
    ASSERT_EQ(mask_->RectList().size(), 6u);
    // Cell (5, 0) has its centre at (100, -300) and its corner at (50, -350); the margin of 13
    // gives (37, -363). Area seven, cell (6, 0), is the one left out.
    EXPECT_EQ(mask_->RectList()[5], glm::vec4(37.0f, -363.0f, 126.0f, 126.0f))
        << "the sixth area, cell (5, 0)";

    engine::RectTransform& button = Element("button", 200.0f, 500.0f, {160.0f, 120.0f});
    mask_->SetMaskTransform(&button);
    ASSERT_EQ(mask_->RectList().size(), 7u) << "six board holes and the UI hole all reach the material";
    // The UI hole has the element's exact size, without the 13-unit margin of board holes: 200 -
    // 80 = 120 and 500 - 60 = 440.
    EXPECT_EQ(mask_->RectList()[6], glm::vec4(120.0f, 440.0f, 160.0f, 120.0f));
    EXPECT_EQ(image_->GetMaterial()->GetVectorArray("_RectArr").size(), 7u);

    // Clearing both sources must bring the list back to six zero rectangles. An old seventh entry
    // left behind would keep a hole open where the button was.
    mask_->SetMaskTransform(nullptr);
    mask_->SetHighLightCoordList(std::nullopt);
    EXPECT_EQ(mask_->RectList(), std::vector<glm::vec4>(6, glm::vec4(0.0f)));
}

// IsRaycastLocationValid returns true when the mask itself catches the touch and false when the
// touch passes to what lies below. The expected columns therefore read as "caught", the reverse of
// "allowed".
TEST_F(IntroMask, TouchFilter) {
    engine::RectTransform& area = Element("area", 300.0f, 300.0f, {100.0f, 100.0f});
    // This is cell (2, 3) without a margin, given directly as a world rectangle. The filter is set
    // separately from the drawn holes, and this test sets no holes at all.
    const std::vector<engine::UiRect> cells{{{-250.0f, -50.0f}, {100.0f, 100.0f}}};
    const glm::vec2 inArea = Screen(300.0f, 300.0f), inCell = Screen(-200.0f, 0.0f),
                    elsewhere = Screen(0.0f, -700.0f);
    // The order of precedence shows in the rows: IsBlockTouch off lets everything through, then a
    // touchable area decides alone, and only without an area do the rectangles count. In the
    // second row the cell is caught although it is in the list. An empty list and an absent one
    // both leave nothing open.
    const struct {
        const char* name;
        bool block;
        bool withArea;
        std::optional<std::vector<engine::UiRect>> rects;
        bool caughtInArea, caughtInCell, caughtElsewhere;
    } cases[] = {
        {"not blocking lets all through", false, true, cells, false, false, false},
        {"the area overrides the rectangles", true, true, cells, false, true, true},
        {"rectangles without an area", true, false, cells, true, false, true},
        {"an empty list catches all", true, false, std::vector<engine::UiRect>{}, true, true, true},
        {"no list catches all", true, false, std::nullopt, true, true, true},
    };
    for (const auto& c : cases) {
        // All three settings are written in every pass because they persist on the mask; a
        // leftover area from the row before would override the rectangles under test.
        mask_->IsBlockTouch = c.block;
        mask_->SetTouchableArea(c.withArea ? &area : nullptr);
        mask_->SetTouchableWorldRects(c.rects);
        EXPECT_EQ(mask_->IsRaycastLocationValid(inArea), c.caughtInArea) << c.name;
        EXPECT_EQ(mask_->IsRaycastLocationValid(inCell), c.caughtInCell) << c.name;
        EXPECT_EQ(mask_->IsRaycastLocationValid(elsewhere), c.caughtElsewhere) << c.name;
    }
    mask_->IsBlockTouch = true;
    // Hiding lowers the alpha to 0.01 and keeps the object working, so the filter still answers.
    // The area and rectangles are still unset from the last row, which is why this point is
    // caught.
    mask_->SetMaskVisible(false);
    EXPECT_FLOAT_EQ(image_->GetColor().a, 0.01f);
    EXPECT_TRUE(mask_->IsRaycastLocationValid(elsewhere)) << "hidden, yet still catching";
}

// Checks the geometry in two ways: the summed area of the quads shows that nothing is missing or
// doubled overall, and the sample points show that the gaps are in the right places.
TEST_F(IntroMask, TheDarkLayerIsDrawnAroundItsHolesInOnePass) {
    mask_->SetHighLightCoordList(std::vector<glm::vec4>{{2.0f, 3.0f, 2.0f, 1.0f}, {3.0f, 3.0f, 1.0f, 2.0f}});
    mask_->SetMaskTransform(&Element("button", 200.0f, 500.0f, {160.0f, 120.0f}));
    // The dialog stack's own layers draw on this canvas too; only the mask is wanted here.
    for (engine::GameObject* child : Canvas().Children())
        if (child != &mask_->Owner()) child->SetActive(false);
    engine::UiMesh mesh;
    Canvas().GetComponent<engine::Canvas>()->BuildMesh(mesh);
    // One run means the whole layer goes out as a single batch, however many quads the holes split
    // it into.
    ASSERT_EQ(mesh.Runs().size(), 1u);

    // The quads tile the screen less the holes: overlapping holes are not counted twice.
    float covered = 0.0f;
    // Counts the quads over a point. Vertices come in fours, with the first and third at opposite
    // corners. The comparisons are strict, so a point on a shared edge would count for no quad;
    // sample points must stay clear of the edges.
    auto coverCount = [&](glm::vec2 p) {
        int count = 0;
        for (std::size_t v = 0; v < mesh.Vertices().size(); v += 4) {
            const glm::vec2 lo = mesh.Vertices()[v].position, hi = mesh.Vertices()[v + 2].position;
            if (p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y) ++count;
        }
        return count;
    };
    for (std::size_t v = 0; v < mesh.Vertices().size(); v += 4) {
        const glm::vec2 size = mesh.Vertices()[v + 2].position - mesh.Vertices()[v].position;
        covered += size.x * size.y;
    }
    // Holes (-263, -63, 226, 126) and (-163, -63, 126, 226) overlap in 126 x 126; the UI hole 160 x 120.
    const float holes = 226.0f * 126.0f + 126.0f * 226.0f - 126.0f * 126.0f + 160.0f * 120.0f;
    // The holes come to 28476 + 28476 - 15876 + 19200 = 60276 square units, which leaves 2073600 -
    // 60276 = 2013324. Subtracting the shared square twice, or drawing overlapping quads, would
    // miss this total.
    EXPECT_FLOAT_EQ(covered, 1080.0f * 1920.0f - holes);
    EXPECT_EQ(coverCount({-200.0f, 0.0f}), 0);
    EXPECT_EQ(coverCount({-100.0f, 100.0f}), 0);
    EXPECT_EQ(coverCount({200.0f, 500.0f}), 0);
    // This point is inside the bounding box of the two board holes but in neither: the first ends
    // at y = 63 and the second begins at x = -163. A cut that merged them into one box would give
    // 0 here.
    EXPECT_EQ(coverCount({-200.0f, 100.0f}), 1) << "beside the two board holes";
    EXPECT_EQ(coverCount({0.0f, -800.0f}), 1);
}

// The three holes are one of zero size, one wholly outside the area and one that sticks out over
// its top right corner. Only the last may remove anything.
TEST_F(IntroMask, CutOutIgnoresEmptyAndOutsideHoles) {
    const engine::UiRect area{{0.0f, 0.0f}, {100.0f, 100.0f}};
    const engine::UiRect holes[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}}, {{200.0f, 200.0f}, {10.0f, 10.0f}}, {{90.0f, 90.0f}, {50.0f, 50.0f}}};
    float covered = 0.0f;
    int quads = 0;
    // The corner hole reaches from 90 to 140 and is cut back to 90 to 100, so it removes 10 x 10
    // and leaves 9900. The remaining L shape needs just two quads; more would mean that an ignored
    // hole still split the area.
    engine::ForEachCutOutRect(area, holes, 3, [&](glm::vec2 lo, glm::vec2 hi) {
        covered += (hi.x - lo.x) * (hi.y - lo.y);
        ++quads;
    });
    EXPECT_FLOAT_EQ(covered, 100.0f * 100.0f - 10.0f * 10.0f) << "the corner hole is clipped to the area";
    EXPECT_EQ(quads, 2);
}

// The mask keeps its measured cell size between calls, so a board that changes size counts only
// after the event that starts a play.
TEST_F(IntroMask, TheCellIsMeasuredOnceAPlayAndAgainWhenAPlayStarts) {
    mask_->SetHighLightCoordList(std::vector<glm::vec4>{{2.0f, 3.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(mask_->CanvasCellSize(), 100.0f);
    mask_->cellSize = 80.0f;
    mask_->SetHighLightCoordList(std::vector<glm::vec4>{{2.0f, 3.0f, 1.0f, 1.0f}});
    // The board now has 80-unit cells, yet the width is still 100. These rectangles carry no
    // margin, unlike the ones in RectList.
    EXPECT_EQ(Rect(mask_->coordRectListList()[0]).z, 100.0f) << "measured for the mask's play";

    QEventManager::Instance()->Send(GameEvents::EraseStartGame::Create());
    mask_->SetHighLightCoordList(std::vector<glm::vec4>{{2.0f, 3.0f, 1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(mask_->CanvasCellSize(), 80.0f);
    // With 80-unit cells the centre of cell (2, 3) is (160 - 400, 240 - 300) = (-240, -60), and
    // half a cell less in each direction gives (-280, -100).
    EXPECT_EQ(Rect(mask_->coordRectListList()[0]), glm::vec4(-280.0f, -100.0f, 80.0f, 80.0f));
}

// The overlay with its parts, and steps made in code.
class IntroDialog : public IntroOverlayFixture {
protected:
    // Builds the overlay by hand and wires every part the dialog refers to. The mask from the base
    // fixture is moved under the dialog's root, so hiding the dialog hides the mask with it.
    IntroDialog() {
        auto& root = engine::GameObject::Create("Intro_Dialog", &Canvas());
        root.AddComponent<engine::RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        mask_->Owner().SetParent(&root);
        dialog_ = &root.AddComponent<QIntroDialog>();
        dialog_->introMask = engine::Ref<QIntroMask>(mask_);
        auto& box = engine::GameObject::Create("content", &root);
        dialog_->content = engine::Ref<engine::RectTransform>(&box.AddComponent<engine::RectTransform>());
        auto& label = engine::GameObject::Create("msg", &box);
        label.AddComponent<engine::RectTransform>().SetSizeDelta({800.0f, 200.0f});
        dialog_->msgLabel = engine::Ref<engine::UiText>(&label.AddComponent<engine::UiText>());
        dialog_->msgWriter = engine::Ref<QTextTypeWriter>(&label.AddComponent<QTextTypeWriter>());
        auto& hand = engine::GameObject::Create("hand", &root);
        dialog_->handRoot = engine::Ref<engine::RectTransform>(&hand.AddComponent<engine::RectTransform>());
        dialog_->tapContinue = engine::Ref<engine::GameObject>(&engine::GameObject::Create("tap", &root));
        dialog_->skip = engine::Ref<engine::GameObject>(&engine::GameObject::Create("skip", &root));
        // Both listeners write to the same log, so a test can compare what was reported and in
        // which order. The handles are kept in listeners_ for the life of the fixture.
        listeners_.push_back(QEventManager::Instance()->Listen<GameEvents::IntroTargetClicked>(
            [this](GameEvents::IntroTargetClicked* e) {
                clicked_.push_back(e->intro ? e->intro->stepName : "?");
            }));
        listeners_.push_back(QEventManager::Instance()->Listen<GameEvents::SkipIntro>(
            [this](GameEvents::SkipIntro*) { clicked_.push_back("skip"); }));
    }

    // The step gets its own object outside the canvas, with every setting but the name left at its
    // default. Names need not be unique, and some tests make two steps with the same one.
    QIntroBase& Step(const std::string& name) {
        auto& object = engine::GameObject::Create("step_" + name);
        QIntroBase& step = object.AddComponent<QIntroBase>();
        step.stepName = name;
        return step;
    }
    // Prepare runs before Init, and Init binds the dialog to the step. currentStep is not touched
    // here; tests that click a bound button set it themselves.
    void Show(QIntroBase& step) {
        dialog_->Prepare();
        dialog_->Init(step);
    }

    QIntroDialog* dialog_ = nullptr;
    std::vector<std::string> clicked_;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

// The two lookups differ. The overlay finds its touchable area by step name ignoring case, while
// the button reports a click only if the running step's name matches its binding letter for
// letter. The step "home_play" therefore opens the button but its click goes unreported.
TEST_F(IntroDialog, ATargetButtonIsFoundIgnoringCaseButItsClickComparesExactly) {
    engine::RectTransform& play = Element("play", 0.0f, -600.0f, {300.0f, 150.0f});
    auto& button = play.Owner().AddComponent<engine::Button>();
    int ownClicks = 0;
    base::Connection own = button.OnClick().Connect([&ownClicks] { ++ownClicks; });
    play.Owner().AddComponent<QIntroTargetButton>().bindIntroSteps = {"Home_Play"};
    RunFrames(1);  // the target button takes the click over as it starts

    QIntroBase& step = Step("home_play");
    Show(step);
    EXPECT_EQ(mask_->TouchableArea(), &play);
    QIntroHelper::currentStep = engine::Ref<QIntroBase>(&step);
    button.Invoke();
    EXPECT_EQ(ownClicks, 1) << "the button's own click still runs";
    EXPECT_TRUE(clicked_.empty());

    QIntroBase& exact = Step("Home_Play");
    Show(exact);
    QIntroHelper::currentStep = engine::Ref<QIntroBase>(&exact);
    button.Invoke();
    EXPECT_EQ(ownClicks, 2);
    EXPECT_EQ(clicked_, std::vector<std::string>{"Home_Play"});
}

// Target and panel lie 600 units apart, so a touch at the panel's centre tells which of them is
// open. Without tapContinue the panel is the touchable area and the touch passes; with it the
// target is, and the mask catches the touch on the panel.
TEST_F(IntroDialog, TouchEqualHighLightOpensTheHighlightInsteadOfTheButtonUnlessTheStepTaps) {
    engine::RectTransform& target = Element("target", -300.0f, 0.0f, {100.0f, 100.0f});
    target.Owner().AddComponent<QIntroTargetButton>().bindIntroSteps = {"s"};
    engine::RectTransform& panel = Element("panel", 300.0f, 0.0f, {200.0f, 100.0f});
    panel.Owner().AddComponent<QIntroHighlight>().bindIntroSteps = {"s"};
    for (const bool tap : {false, true}) {
        QIntroBase& step = Step("s");
        step.touchEqualHighLight = true;
        step.tapContinue = tap;
        Show(step);
        EXPECT_EQ(mask_->MaskTransform(), &panel);
        EXPECT_EQ(mask_->TouchableArea(), tap ? &target : &panel) << "tapContinue " << tap;
        EXPECT_EQ(mask_->IsRaycastLocationValid(Screen(300.0f, 0.0f)), tap);
    }
}

// Both lists cut holes, giving 2 + 1 = 3, but only clickableCoords feeds the touch filter. Cells
// (2, 3) and (3, 3) have their centres at (-200, 0) and (-100, 0), and cell (5, 5) at (100, 200).
TEST_F(IntroDialog, ABoardStepCutsEveryAreaButTakesTouchesOnlyOnItsClickableOnes) {
    QIntroBase& step = Step("l1_swap");
    step.isOnMapboard = true;
    step.showHand = true;
    step.handAnim = HandAnim::MoveRight;
    step.clickableCoords = std::vector<IntroArea>{{2, 3, 1, 1}, {3, 3, 1, 1}};
    step.inClickableCoords = std::vector<IntroArea>{{5, 5, 1, 1}};
    Show(step);
    // Unused entries are padded with zeros, so a positive width is what marks a real hole.
    EXPECT_EQ(std::count_if(mask_->RectList().begin(), mask_->RectList().end(),
                            [](const glm::vec4& r) { return r.z > 0.0f; }),
              3);
    EXPECT_FALSE(mask_->IsRaycastLocationValid(Screen(-200.0f, 0.0f)));
    EXPECT_FALSE(mask_->IsRaycastLocationValid(Screen(-100.0f, 0.0f)));
    EXPECT_TRUE(mask_->IsRaycastLocationValid(Screen(100.0f, 200.0f)))
        << "the highlighted cell (5, 5) takes no touch";
    EXPECT_TRUE(dialog_->handRoot->Owner().ActiveSelf());
}

TEST_F(IntroDialog, TheHandPointsAtALoneHighlightedCellElseFromTheHighlightedElement) {
    engine::RectTransform& panel = Element("panel", 300.0f, 400.0f, {200.0f, 100.0f});
    panel.Owner().AddComponent<QIntroHighlight>().bindIntroSteps = {"h"};
    QIntroBase& one = Step("h");
    one.isOnMapboard = true;
    one.showHand = true;
    one.inClickableCoords = std::vector<IntroArea>{{4, 2, 2, 1}};
    // Starts the hand far from the origin, so the position check below cannot pass on a hand that
    // never moved.
    dialog_->handRoot->SetAnchoredPosition({999.0f, 999.0f});
    Show(one);
    // Outside a play the board gives no cell position: the hand goes to the world origin, unturned.
    EXPECT_EQ(glm::vec2(dialog_->handRoot->GetTransform().Position()), glm::vec2(0.0f));
    EXPECT_EQ(dialog_->handRoot->GetTransform().LocalRotation(), 0.0f);

    // With two highlighted areas there is no single cell to point at, so the hand goes to the
    // highlighted element: (300, 400) plus the offset (10, -20) gives (310, 380).
    QIntroBase& two = Step("h");
    two.isOnMapboard = true;
    two.showHand = true;
    two.rotationAngle = 30.0f;
    two.handOffset = {10.0f, -20.0f};
    two.inClickableCoords = std::vector<IntroArea>{{4, 2, 1, 1}, {6, 2, 1, 1}};
    Show(two);
    EXPECT_EQ(dialog_->handRoot->AnchoredPosition(), glm::vec2(310.0f, 380.0f));
    EXPECT_EQ(dialog_->handRoot->GetTransform().LocalRotation(), 30.0f);

    // The next cell's hand does not keep the element's turn, which would mirror its gesture.
    Show(one);
    EXPECT_EQ(dialog_->handRoot->GetTransform().LocalRotation(), 0.0f);
}

TEST_F(IntroDialog, ATapContinueStepCompletesItsTextFirstAndThenReportsTheTap) {
    QIntroBase& step = Step("l1_goal");
    step.tapContinue = true;
    step.msgTID = "TID_INTRO_L1_GOAL";
    Show(step);
    EXPECT_TRUE(dialog_->content->Owner().ActiveSelf());
    EXPECT_FALSE(dialog_->tapContinue->ActiveSelf());
    RunFrames(2);
    EXPECT_TRUE(dialog_->IsTextTyping());
    // The first call ends the typing, shows the tap hint and returns true to say it used the tap.
    // The second finds nothing left to finish and returns false, so that tap may go on to the
    // step.
    EXPECT_TRUE(dialog_->TryFinishMsgAnimation());
    EXPECT_TRUE(dialog_->tapContinue->ActiveSelf());
    EXPECT_FALSE(dialog_->TryFinishMsgAnimation());
    dialog_->OnClick();
    dialog_->OnSkip();
    EXPECT_EQ(clicked_, std::vector<std::string>{"l1_goal"}) << "no skip without allowSkip";

    // Passing false closes the overlay and drops its current step, so a late click has nothing to
    // report and the log stays at one entry.
    dialog_->IntroStepFinish(false);
    EXPECT_FALSE(dialog_->Owner().ActiveSelf());
    EXPECT_EQ(dialog_->CurrentIntro(), nullptr);
    dialog_->OnClick();
    EXPECT_EQ(clicked_.size(), 1u);
}

TEST_F(IntroDialog, AStepWithoutMaskLetsEveryTouchThroughAndAfterItsOperationTheOverlayCatchesAll) {
    QIntroBase& step = Step("free");
    step.maskDisable = true;
    step.allowSkip = true;
    Show(step);
    EXPECT_FALSE(mask_->IsRaycastLocationValid(Screen(0.0f, 0.0f)));
    EXPECT_TRUE(dialog_->skip->ActiveSelf());
    dialog_->OnSkip();
    EXPECT_EQ(clicked_, std::vector<std::string>{"skip"});

    // Passing true keeps the overlay up between steps. Even after a step that let every touch
    // through, it now blocks the screen and hides the skip button.
    dialog_->IntroStepFinish(true);
    EXPECT_TRUE(dialog_->Owner().ActiveSelf());
    EXPECT_TRUE(mask_->IsRaycastLocationValid(Screen(0.0f, 0.0f)));
    EXPECT_FALSE(dialog_->skip->ActiveSelf());
}

TEST_F(IntroDialog, RunTimeBindingsComeAndGoWithTheButtonsOwnClick) {
    engine::RectTransform& booster = Element("booster", 0.0f, -800.0f, {160.0f, 160.0f});
    auto& button = booster.Owner().AddComponent<engine::Button>();
    int ownClicks = 0;
    base::Connection own = button.OnClick().Connect([&ownClicks] { ++ownClicks; });

    QIntroHelper::RemoveIntroComponent(booster.Owner());  // never bound: nothing changes
    EXPECT_TRUE(booster.Owner().Children().empty());
    button.Invoke();
    EXPECT_EQ(ownClicks, 1);

    // Binds the button to the step while running. The touch goes to the booster itself, while the
    // hole comes from a separate child named "intro_highlight".
    QIntroHelper::AddIntroToBooster(booster.Owner(), QMatch3::BoosterHighlightCfg{"in_spade", {"l7_spade"}},
                                    {160.0f, 160.0f});
    RunFrames(1);
    QIntroBase& step = Step("l7_spade");
    Show(step);
    QIntroHelper::currentStep = engine::Ref<QIntroBase>(&step);
    EXPECT_EQ(mask_->TouchableArea(), &booster);
    ASSERT_NE(mask_->MaskTransform(), nullptr);
    EXPECT_EQ(mask_->MaskTransform()->Owner().Name(), "intro_highlight");
    button.Invoke();
    EXPECT_EQ(ownClicks, 2);
    EXPECT_EQ(clicked_, std::vector<std::string>{"l7_spade"});

    // No frame runs between the removal and the checks, so unbinding must work immediately: the
    // next click reaches only the button's own handler, and showing the same step again finds
    // neither marker.
    QIntroHelper::RemoveIntroComponent(booster.Owner());
    button.Invoke();
    EXPECT_EQ(ownClicks, 3);
    EXPECT_EQ(clicked_.size(), 1u) << "the click is the button's own again";
    Show(step);
    EXPECT_EQ(mask_->TouchableArea(), nullptr) << "the markers stop counting at once";
    EXPECT_EQ(mask_->MaskTransform(), nullptr);
}

// Walks through each reason to stay silent before the one case that reports: no running step, no
// bound names, and a name that differs only in case. A match may stand anywhere in the list.
TEST_F(IntroDialog, AClickHandlerReportsOnlyTheRunningStepItNamesExactly) {
    engine::RectTransform& item = Element("item", 0.0f, 0.0f, {200.0f, 200.0f});
    auto& handler = item.Owner().AddComponent<QIntroClickHandler>();
    engine::PointerEventData click;
    QIntroBase& step = Step("pick_item");
    handler.OnPointerClick(click);  // no step runs
    QIntroHelper::currentStep = engine::Ref<QIntroBase>(&step);
    handler.OnPointerClick(click);  // an empty list
    handler.bindIntroSteps = {"Pick_Item"};
    handler.OnPointerClick(click);
    EXPECT_TRUE(clicked_.empty());
    handler.bindIntroSteps = {"other", "pick_item"};
    handler.OnPointerClick(click);
    EXPECT_EQ(clicked_, std::vector<std::string>{"pick_item"});
}

}  // namespace
