/*
 * Drives the event system with made-up presses, taps and drags, and checks which object reacts.
 * GuiFixture supplies the world, the elements and the event system, and frames are run between
 * steps so that input and animation take effect. Positions are world units around the screen's
 * centre, turned into screen positions with WorldToScreen where the event system is called
 * directly. Results are read from click counters, drag counters, transforms or the list of raycast
 * hits.
 */
#include "GuiFixture.h"

#include "engine/gui/BoxCollider.h"
#include "engine/gui/Button.h"
#include "engine/gui/EventHandlers.h"
#include "engine/gui/RaycastHole.h"
#include "engine/gui/RaycastRejectAll.h"
#include "engine/gui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;
using guitest::GuiFixture;

namespace {

// A button that keeps drags that start on it, as a draggable piece in a scrolling tray does.
class DragButton : public Button, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    // Handling all three drag events here is what keeps a drag from reaching the scroll view
    // around the button.
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
    int begins = 0, drags = 0, ends = 0;
};

struct ClickCounter {
    // The handler captures this, so a counter must stay at one address while it is connected.
    explicit ClickCounter(Button& button) : connection(button.OnClick().Connect([this] { ++clicks; })) {}
    int clicks = 0;
    base::Connection connection;
};

TEST(Gui, ATapClicksOnceAndOnlyWhenReleasedOverTheButton) {
    GuiFixture gui;
    Button& button = gui.Element("play", nullptr, {0, 0}, {300, 120}).AddComponent<Button>();
    ClickCounter counter(button);

    // The button reaches 150 units sideways and 60 up and down from the centre, so this tap lands
    // on it and the one at x = 500 misses.
    gui.Tap({10, 10});
    EXPECT_EQ(counter.clicks, 1);

    gui.events->PointerDown(WorldToScreen({0, 0}));
    gui.Frame();
    gui.events->PointerUp(WorldToScreen({400, 400}));  // released elsewhere
    gui.Frame();
    EXPECT_EQ(counter.clicks, 1);

    gui.Tap({500, 0});  // beside it
    EXPECT_EQ(counter.clicks, 1);

    button.SetInteractable(false);
    gui.Tap({0, 0});
    EXPECT_EQ(counter.clicks, 1);
    button.SetInteractable(true);
    // Invoke raises the click without any pointer, taking the count from 1 to 2.
    button.Invoke();
    EXPECT_EQ(counter.clicks, 2);
}

TEST(Gui, AButtonSquashesWhilePressedAndSpringsBack) {
    GuiFixture gui;
    GameObject& object = gui.Element("play", nullptr, {0, 0}, {300, 120});
    object.AddComponent<Button>();
    gui.events->PointerDown(WorldToScreen({0, 0}));
    // The scale is animated, so it needs some frames to reach the squashed size, and more after
    // the release to return to exactly 1.
    gui.Frame(10);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, Button::kSquashScale, 0.01f);
    gui.events->PointerUp(WorldToScreen({0, 0}));
    gui.Frame(30);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
}

TEST(Gui, ADragScrollsTheViewButNotWhenItStartsOnADragReceivingButton) {
    GuiFixture gui;
    GameObject& view = gui.Element("view", nullptr, {0, 0}, {800, 600});
    // Centred at -700 and 2000 high, the content has its top at -700 + 1000 = 300, which is also
    // the top of the 600 high view. The plain button at 900 inside it therefore appears at 900 -
    // 700 = 200, where the first drag starts.
    GameObject& content = gui.Element("content", &view, {0, -700}, {800, 2000}, false);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content.GetComponent<RectTransform>());
    scroll.SetAxes(false, true);
    // The content's top starts at the view's top.
    Button& plain = gui.Element("plain", &content, {0, 900}, {300, 120}).AddComponent<Button>();
    auto& grabbing = gui.Element("piece", &content, {0, 700}, {300, 120}).AddComponent<DragButton>();
    ClickCounter plainClicks(plain);
    gui.Frame();
    const float start = content.GetComponent<RectTransform>()->AnchoredPosition().y;

    gui.Drag({0, 200}, {0, 400}, 5);  // on the plain button, upwards
    const float afterPlain = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    EXPECT_GT(afterPlain - start, 150.0f) << "content follows the finger";
    EXPECT_EQ(plainClicks.clicks, 0) << "a drag is no tap";

    // Any movement left over from the first drag has to die out first, or it would be mistaken for
    // scrolling caused by the second.
    scroll.StopMovement();
    gui.Frame(60);
    const float settled = content.GetComponent<RectTransform>()->AnchoredPosition().y;
    // Read only now, because the piece has moved along with the content.
    const glm::vec2 pieceAt = glm::vec2(grabbing.Owner().GetTransform().Position());
    gui.Drag(pieceAt, pieceAt + glm::vec2(0, 200), 5);
    EXPECT_NEAR(content.GetComponent<RectTransform>()->AnchoredPosition().y, settled, 0.01f);
    EXPECT_EQ(grabbing.begins, 1);
    // One drag event for each of the five steps of the gesture.
    EXPECT_EQ(grabbing.drags, 5);
    EXPECT_EQ(grabbing.ends, 1);
}

TEST(Gui, AFilterWithAHoleLetsATapThroughOnlyInsideTheHole) {
    GuiFixture gui;
    Button& underHole = gui.Element("target", nullptr, {0, 300}, {200, 200}).AddComponent<Button>();
    Button& covered = gui.Element("covered", nullptr, {0, -300}, {200, 200}).AddComponent<Button>();
    ClickCounter holeClicks(underHole), coveredClicks(covered);
    // Created after both buttons, so it lies above them and would take both taps if it had no
    // hole.
    GameObject& cover = gui.Element("cover", nullptr, {0, 0}, {1080, 1920});
    // The hole spans y from 190 to 410, so the tap at 300 falls inside it and the one at -300 does
    // not.
    GameObject& hole = gui.Element("hole", &cover, {0, 300}, {220, 220}, false);
    cover.AddComponent<RaycastHole>().hole = hole.GetComponent<RectTransform>();
    gui.Frame();

    gui.Tap({0, 300});
    gui.Tap({0, -300});
    EXPECT_EQ(holeClicks.clicks, 1);
    EXPECT_EQ(coveredClicks.clicks, 0);
    EXPECT_TRUE(gui.events->IsPointerOverUI(WorldToScreen({0, -300})));

    // A layer that refuses every position passes all input on.
    cover.AddComponent<RaycastRejectAll>();
    gui.Tap({0, -300});
    EXPECT_EQ(coveredClicks.clicks, 1);
}

TEST(Gui, RaycastsFindTheTopmostElementInDrawingOrder) {
    GuiFixture gui;
    gui.Element("first", nullptr, {0, 0}, {200, 200});
    gui.Element("second", nullptr, {0, 0}, {200, 200});
    GameObject& dialog = gui.Element("dialog", nullptr, {0, 0}, {200, 200}, false);
    GameObject& inDialog = gui.Element("inDialog", &dialog, {0, 0}, {200, 200});
    Canvas& nested = dialog.AddComponent<Canvas>();
    // Lists the hit names from the topmost down.
    auto order = [&] {
        std::vector<std::string> names;
        for (const auto& hit : gui.events->RaycastAll(WorldToScreen({0, 0}))) names.push_back(hit.object->Name());
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"inDialog", "second", "first"})) << "later siblings on top";

    // As first sibling the dialog is drawn first. Its nested canvas does not override sorting yet,
    // so it follows the sibling order and its child drops to the bottom.
    dialog.SetSiblingIndex(0);
    EXPECT_EQ(order(), (std::vector<std::string>{"second", "first", "inDialog"}));
    // The dialog is still the first sibling; the sorting order of 5 alone lifts it above the
    // others.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    EXPECT_EQ(order(), (std::vector<std::string>{"inDialog", "second", "first"})) << "a nested canvas of higher order";
    (void)inDialog;
}

TEST(Gui, DragPassOnHandsTheEventToTheNextHandlerUnderThePointer) {
    GuiFixture gui;
    GameObject& view = gui.Element("tray", nullptr, {0, 0}, {800, 300});
    GameObject& content = gui.Element("content", &view, {0, 0}, {1600, 300}, false);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.SetContent(content.GetComponent<RectTransform>());
    GameObject& piece = gui.Element("piece", &content, {0, 0}, {120, 120});
    // The event is filled in by hand, as if the pointer were over the piece, which has no drag
    // handler of its own.
    PointerEventData data;
    data.position = WorldToScreen({0, 0});
    data.pointerCurrentRaycast = &piece;
    GameObject* taker = gui.events->PassEvent<BeginDragHandler>(
        data, [](BeginDragHandler& handler, PointerEventData& event) { handler.OnBeginDrag(event); });
    EXPECT_EQ(taker, &view) << "the tray behind the piece, found up the parents of the next hit";
    // Shows that the callback really ran on the scroll view, beyond its object being returned.
    EXPECT_TRUE(scroll.IsDragging());
}

TEST(Gui, BoxHitTestsFindTheBoxUnderAPoint) {
    GuiFixture gui;
    GameObject& board = GameObject::Create("board");
    BoxCollider& box = board.AddComponent<BoxCollider>();
    box.size = {640, 200};
    box.offset = {0, 100};
    board.GetTransform().SetLocalPosition(glm::vec2(100, 0));
    // A local point (x, y) lands at (100 - y, x). The box covers x from -320 to 320 and y from 0
    // to 200 locally, so in the world it covers x from -100 to 100 and y from -320 to 320. The
    // cases below sit one unit inside or outside those edges, plus one at the centre.
    board.GetTransform().SetLocalRotation(90.0f);  // the box's long side runs up the screen
    struct Case {
        glm::vec2 point;
        bool hit;
    } cases[] = {{{0, 0}, true}, {{99, 0}, true}, {{101, 0}, false}, {{-101, 0}, false}, {{0, 319}, true}, {{0, -321}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(BoxCollider::OverlapPoint(gui.world, c.point) == &box, c.hit) << c.point.x << ", " << c.point.y;
    }
    // A disabled box is passed over, so the point that hit before now finds nothing.
    box.SetEnabled(false);
    EXPECT_EQ(BoxCollider::OverlapPoint(gui.world, {0, 0}), nullptr);
}

}  // namespace
