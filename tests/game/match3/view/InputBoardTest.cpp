/*
 * Feeds pointer presses, moves and releases into the engine's input and checks which actions a
 * QEraseInputBoard sends for them. The helpers run a world frame after each push, so a press and
 * its release fall in different frames. The board answers through QEventManager, where the
 * fixture's two listeners write strings such as "DRAG 2,3 RIGHT" into one list, so a test compares
 * both content and order. The last test asks the board directly which cell a screen point falls
 * in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/BoxCollider.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/match3/view/QEraseInputBoard.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QEraseInputBoard;

// The board's input on a 9 x 11 board centred on the screen, fed through the engine's input as
// the window feeds it; each sent action is written down as text.
class Match3BoardInput : public ::testing::Test {
protected:
    // The world member is built and made current before this body runs, so the board's object is
    // created in it. The input's static state is reset first, because an earlier test may have
    // used it.
    Match3BoardInput() {
        engine::Input::Reset();
        engine::Input::Attach(*world);
        auto& object = engine::GameObject::Create("input");
        input = &object.AddComponent<QEraseInputBoard>();
        input->RegisterGesture({GestureType::TAP, GestureType::DOUBLE_TAP, GestureType::DRAG}, false);
        input->Init(9, 11, QRectInt(0, 0, 9, 11));
        actions =
            QEventManager::Instance()->Listen<GameEvents::EraseAction>([this](GameEvents::EraseAction* e) {
                sent.push_back(std::string(base::EnumName(e->eventType)) + " " +
                               std::to_string(e->coordinate.x) + "," + std::to_string(e->coordinate.y) + " " +
                               std::string(base::EnumName(e->direction)));
            });
        invalid = QEventManager::Instance()->Listen<GameEvents::InvalidAction>(
            [this](GameEvents::InvalidAction*) { sent.push_back("invalid"); });
    }
    // Both listeners capture this fixture, so they leave the event manager before the fixture's
    // members are destroyed.
    ~Match3BoardInput() override {
        QEventManager::Instance()->RemoveListener(actions.get());
        QEventManager::Instance()->RemoveListener(invalid.get());
        engine::Input::Reset();
    }

    // The screen point of a cell's centre on this board (its box centred at the world's origin).
    static glm::vec2 CellPoint(float x, float y) {
        // A cell is 128 units wide and the middle of the 9 x 11 box is at (4.5, 5.5) cells. Cell
        // (2, 3) gives x = (2.5 - 4.5) * 128 = -256 and y = (3.5 - 5.5) * 128 = -256. Cells off
        // the board work too.
        return engine::WorldToScreen({(x + 0.5f - 4.5f) * 128.0f, (y + 0.5f - 5.5f) * 128.0f});
    }
    void Frame() { world->RunFrame(0.02); }
    void Drag(glm::vec2 from, glm::vec2 by) {
        engine::Input::PushPointerDown(from);
        Frame();
        engine::Input::PushPointerMove(from + by * 0.5f);
        Frame();
        engine::Input::PushPointerMove(from + by);
        Frame();
        engine::Input::PushPointerUp(from + by);
        Frame();
    }
    void Tap(glm::vec2 at) {
        engine::Input::PushPointerDown(at);
        Frame();
        engine::Input::PushPointerUp(at);
        Frame();
    }

    viewtest::ScopedWorld world;
    QEraseInputBoard* input = nullptr;
    QEventManager::ListenerPtr actions;
    QEventManager::ListenerPtr invalid;
    std::vector<std::string> sent;
};

TEST_F(Match3BoardInput, DragsSendTheirCellAndTheLargerDirection) {
    struct Case {
        glm::vec2 by;
        const char* expected;
    };
    // A positive y means TOP. On equal distances the vertical axis wins: (25, 25) is TOP and (-25,
    // -25) is BOTTOM, while (-30, 5) is LEFT because 30 exceeds 5.
    const Case cases[] = {
        {{30.0f, 0.0f}, "DRAG 2,3 RIGHT"},   {{-30.0f, 5.0f}, "DRAG 2,3 LEFT"},
        {{25.0f, 25.0f}, "DRAG 2,3 TOP"},    {{-25.0f, -25.0f}, "DRAG 2,3 BOTTOM"},
        {{0.0f, -40.0f}, "DRAG 2,3 BOTTOM"},
    };
    for (const Case& c : cases) {
        sent.clear();
        Drag(CellPoint(2, 3), c.by);
        EXPECT_EQ(sent, std::vector<std::string>{c.expected}) << c.by.x << "," << c.by.y;
    }
}

TEST_F(Match3BoardInput, OffTheBoardATapIsSentAndADragIsInvalid) {
    Tap(CellPoint(-2, 3));
    EXPECT_EQ(sent, std::vector<std::string>{"TAP -2,3 NONE"});
    sent.clear();
    Drag(CellPoint(10, 3), {30.0f, 0.0f});
    EXPECT_EQ(sent, std::vector<std::string>{"invalid"});
    sent.clear();
    // The level editor takes drags beside its board as well.
    input->RegisterGesture({GestureType::DRAG}, true);
    Drag(CellPoint(10, 3), {30.0f, 0.0f});
    EXPECT_EQ(sent, std::vector<std::string>{"DRAG 10,3 RIGHT"});
    input->RegisterGesture({GestureType::TAP, GestureType::DOUBLE_TAP, GestureType::DRAG}, false);
    sent.clear();
    // A tap that hits no surface at all names no cell.
    input->Owner().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Tap(CellPoint(4, 4));
    EXPECT_EQ(sent, std::vector<std::string>{"TAP -1,-1 NONE"});
}

TEST_F(Match3BoardInput, TwoTapsOnOneCellMakeADoubleTap) {
    // 50 frames of 0.02 s make one second, well past the half second. The two taps then take four
    // frames, 0.08 s, and the second is still reported as a TAP before the DOUBLE_TAP.
    for (int i = 0; i < 50; ++i) Frame();  // the recognizer counts its half second from the clock's start
    Tap(CellPoint(5, 6));
    Tap(CellPoint(5, 6));
    EXPECT_EQ(sent, (std::vector<std::string>{"TAP 5,6 NONE", "TAP 5,6 NONE", "DOUBLE_TAP 5,6 NONE"}));
}

TEST_F(Match3BoardInput, APressOverTheUiReachesNoRecognizer) {
    auto& system = engine::GameObject::Create("EventSystem");
    system.AddComponent<engine::EventSystem>();
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
    canvas.AddComponent<engine::Canvas>();
    auto& button = engine::GameObject::Create("button", &canvas);
    auto& rect = button.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({200.0f, 200.0f});
    // The button is centred on cell (2, 3) and reaches 100 units each way, so the drag of 40
    // begins and ends over it. Cell (6, 6) is 512 units further right and shows that the board
    // still listens.
    rect.SetAnchoredPosition(engine::ScreenToWorld(CellPoint(2, 3)));
    button.AddComponent<engine::UiImage>();
    Frame();
    Tap(CellPoint(2, 3));
    Drag(CellPoint(2, 3), {40.0f, 0.0f});
    EXPECT_TRUE(sent.empty());
    Tap(CellPoint(6, 6));
    EXPECT_EQ(sent, std::vector<std::string>{"TAP 6,6 NONE"});
}

TEST_F(Match3BoardInput, CellsFollowTheBoxOfTheAreaShown) {
    // A 5 x 10 board of two 5 x 5 areas: the local origin is the centre of the area on screen.
    const glm::vec2 centre = engine::WorldToScreen({0.0f, 0.0f});
    input->Init(5, 10, QRectInt(0, 0, 5, 5));
    EXPECT_EQ(input->GetTouchCoordinate(centre), (QCoordinate{2, 2}));
    // The same screen point now names row 7: local row 2 plus the area's first row, 5. One cell
    // right and one down from there is (3, 6).
    input->Init(5, 10, QRectInt(0, 5, 5, 5));
    EXPECT_EQ(input->GetTouchCoordinate(centre), (QCoordinate{2, 7}));
    EXPECT_EQ(input->GetTouchCoordinate(centre + glm::vec2(128.0f, -128.0f)), (QCoordinate{3, 6}));
    // Scaled with the board's content, cells scale with it.
    input->GetTransform().SetLocalScale(0.5f);
    // At half scale a cell covers 64 points, so 64 to the right of column 2's centre is the centre
    // of column 3.
    EXPECT_EQ(input->GetTouchCoordinate(centre + glm::vec2(64.0f, 0.0f)), (QCoordinate{3, 7}));
}

}  // namespace
