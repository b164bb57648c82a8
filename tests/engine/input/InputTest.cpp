/*
 * Checks what input looks like from one frame to the next. Events are pushed into Input's static
 * state, BeginFrame() turns the waiting ones into that frame's touches, buttons, keys and text,
 * and the getters are then compared with a table or single values. An event has to be pushed
 * before the BeginFrame() that should show it. The last test pushes nothing itself: a
 * ScriptedInput supplies the events and World::RunFrame() advances the frames.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// What one frame's input looked like, in a form that a table can compare.
struct Seen {
    int touches;
    TouchPhase phase;
    float x, y;
    bool down, held, up;
};

// Touch 0 is read even when there is none, so phase and position count only while touches is above
// zero; ExpectSeen() skips them otherwise.
Seen Look() {
    Touch touch = Input::GetTouch(0);
    return {Input::TouchCount(), touch.phase, touch.position.x, touch.position.y,
            Input::GetMouseButtonDown(), Input::GetMouseButton(), Input::GetMouseButtonUp()};
}

void ExpectSeen(const Seen& seen, const Seen& expected, int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(seen.touches, expected.touches);
    if (expected.touches > 0) {
        EXPECT_EQ(seen.phase, expected.phase);
        EXPECT_FLOAT_EQ(seen.x, expected.x);
        EXPECT_FLOAT_EQ(seen.y, expected.y);
    }
    EXPECT_EQ(seen.down, expected.down);
    EXPECT_EQ(seen.held, expected.held);
    EXPECT_EQ(seen.up, expected.up);
}

class InputTest : public ::testing::Test {
protected:
    // Input outlives each test, so it is cleared before and after: a finger left down would
    // otherwise still be held in the next test.
    InputTest() { Input::Reset(); }
    ~InputTest() override { Input::Reset(); }
};

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
    Input::PushPointerDown({100, 200});
    Input::PushPointerUp({100, 200});
    std::vector<Seen> expected = {
        {1, TouchPhase::Began, 100, 200, true, true, false},
        {1, TouchPhase::Ended, 100, 200, false, false, true},
        {0, TouchPhase::Began, 0, 0, false, false, false},
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        Input::BeginFrame(frame * 0.02);
        ExpectSeen(Look(), expected[frame], static_cast<int>(frame));
    }
}

TEST_F(InputTest, HeldFingerIsStationaryUntilItMoves) {
    struct Step {
        std::vector<glm::vec2> moves;
        bool up;
        Seen expected;
    };
    Input::PushPointerDown({10, 10});
    // Two moves in one frame show only the last position, (20, 30). In the final step the
    // release's own point, (40, 50), wins over the move to (25, 30) before it.
    std::vector<Step> steps = {
        {{}, false, {1, TouchPhase::Began, 10, 10, true, true, false}},
        {{}, false, {1, TouchPhase::Stationary, 10, 10, false, true, false}},
        {{{15, 10}, {20, 30}}, false, {1, TouchPhase::Moved, 20, 30, false, true, false}},
        {{}, false, {1, TouchPhase::Stationary, 20, 30, false, true, false}},
        {{{25, 30}}, true, {1, TouchPhase::Ended, 40, 50, false, false, true}},
    };
    for (std::size_t frame = 0; frame < steps.size(); ++frame) {
        for (auto move : steps[frame].moves) Input::PushPointerMove(move);
        if (steps[frame].up) Input::PushPointerUp({40, 50});
        Input::BeginFrame(frame * 0.02);
        ExpectSeen(Look(), steps[frame].expected, static_cast<int>(frame));
    }
    // Measured from the previous frame's position, not from the last move: 40 - 20 = 20, where the
    // move to 25 would have left 15.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 20.0f);
}

TEST_F(InputTest, CancelEndsTheTouchAsCanceled) {
    Input::PushPointerDown({1, 2});
    Input::BeginFrame(0);
    Input::PushPointerCancel();
    Input::BeginFrame(0.02);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Input::BeginFrame(0.04);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, BackKeyAndTextLastOneFrame) {
    Input::PushKey(KeyCode::Escape, true);
    // Released before any frame has run, yet the key counts as down for the first frame and as up
    // in the second. The two texts are joined in the order they came.
    Input::PushKey(KeyCode::Escape, false);
    Input::PushText("Grü");
    Input::PushText("ße");
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "Grüße");
    Input::BeginFrame(0.02);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::InputString(), "");
    Input::BeginFrame(0.04);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, ScriptedTapAndDragArriveOnTheirFrames) {
    World world;
    world.MakeCurrent();
    Input::Attach(world);
    ScriptedInput script;
    // A tap of length 0 presses and releases at the same moment, so its release shows one frame
    // later. The drag takes 0.2 s in 4 steps, one each 0.05 s frame, and y rises by 200 / 4 = 50 a
    // step.
    script.Tap(0.1, {540, 960}, 0.0).Drag(0.3, {100, 100}, {100, 300}, 0.2, 4);
    script.Attach(world);

    struct Frame {
        int frame;
        TouchPhase phase;
        float y;
    };
    std::vector<Frame> log;
    // Frames of 1/20 s: the tap lands in frame 2 (t = 0.1) and its release one frame later.
    for (int frame = 0; frame < 14; ++frame) {
        world.RunFrame(0.05);
        // Frames without a touch are left out, so the jump from 2 to 5 in the expected numbers
        // also checks that the finger was up in between. Numbers count from 0: frame 5 is the
        // sixth run, at 6 * 0.05 = 0.3 s.
        if (Input::TouchCount() > 0) log.push_back({frame, Input::GetTouch(0).phase, Input::GetTouch(0).position.y});
    }
    std::vector<Frame> expected = {
        {1, TouchPhase::Began, 960}, {2, TouchPhase::Ended, 960},
        {5, TouchPhase::Began, 100}, {6, TouchPhase::Moved, 150}, {7, TouchPhase::Moved, 200},
        {8, TouchPhase::Moved, 250}, {9, TouchPhase::Ended, 300},
    };
    // Must stop the test on a mismatch, as the loop below indexes both lists by the length of log.
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].frame, expected[i].frame);
        EXPECT_EQ(log[i].phase, expected[i].phase);
        EXPECT_FLOAT_EQ(log[i].y, expected[i].y);
    }
    EXPECT_TRUE(script.Finished());
}

}  // namespace
