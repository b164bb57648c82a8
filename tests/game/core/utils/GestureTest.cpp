/*
 * Replays short touch scripts through gesture recognizers and compares the callbacks they make, as
 * text lines, with an expected list. A table row names the recognizers to build, the timed steps
 * to feed them and the lines they should produce. RunScript builds fresh recognizers for each
 * script, so no touch or tap pair carries over from one row to the next. Time comes from the steps
 * and not from a real clock, which makes the double-tap limits exact.
 */
#include "game/core/utils/QGestureDoubleTap.h"
#include "game/core/utils/QGestureRecognizer2d.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One phase of a touch: b(egin), m(ove) or e(nd), at a position in canvas units and a game time.
struct Step {
    char phase;
    float x, y;
    double time = 0.0;
};

// One table row; what is printed when the row fails, and fired holds the expected lines in
// callback order.
struct Script {
    const char* what;
    std::vector<GestureType> recognizers;
    std::vector<Step> steps;
    std::vector<std::string> fired;
};

const std::vector<GestureType> kBoard{GestureType::TAP, GestureType::DOUBLE_TAP, GestureType::DRAG};

std::vector<std::string> RunScript(const Script& script) {
    std::vector<std::string> fired;
    double now = 0.0;
    // The second point is written for a drag only, as start>current. With {:g} whole numbers print
    // without decimals, so a drag from (0, 0) to (12, 16) reads "DRAG 0,0>12,16".
    auto record = [&fired](GestureType type, glm::vec2 a, glm::vec2 b) {
        std::string line = fmt::format("{} {:g},{:g}", base::EnumName(type), a.x, a.y);
        if (type == GestureType::DRAG) line += fmt::format(">{:g},{:g}", b.x, b.y);
        fired.push_back(line);
    };
    std::vector<std::unique_ptr<QGestureRecognizer2d>> recognizers;
    for (GestureType type : script.recognizers) {
        recognizers.push_back(QGestureRecognizer2d::CreateGesture(type, record));
        // Only the double tap is given a clock here. The lambda holds now by reference, so it sees
        // each later step's time without being set again.
        if (auto* doubleTap = dynamic_cast<QGestureDoubleTap*>(recognizers.back().get()))
            doubleTap->SetClock([&now] { return now; });
    }
    for (const Step& step : script.steps) {
        // The time has to be set before the recognizers see the step, or a double tap would be
        // judged by the time of the step before.
        now = step.time;
        // One step goes to each recognizer before the next step starts. Callbacks of the same step
        // therefore follow the order of the list: "TAP 100,0" comes before "DOUBLE_TAP 100,0".
        for (auto& recognizer : recognizers) {
            glm::vec2 position{step.x, step.y};
            if (step.phase == 'b') recognizer->OnTouchBegin(position);
            if (step.phase == 'm') recognizer->OnTouchMoved(position);
            if (step.phase == 'e') recognizer->OnTouchEnd(position);
        }
    }
    return fired;
}

// The board asks for TAP, DOUBLE_TAP and DRAG in that order; the game clock starts well past 0.5 s
// so that the first tap is never taken for the second of a pair.
TEST(Gesture, TouchScripts) {
    // The move to (12, 16) is sqrt(144 + 256) = 20 units long, exactly on the limit where both
    // drag and tap accept. Taps are reported at the begin position, not where the finger was
    // lifted.
    const std::vector<Script> scripts = {
        {"19 units is still a tap", kBoard, {{'b', 0, 0, 10}, {'m', 0, 19, 10}, {'e', 0, 19, 10}}, {"TAP 0,0"}},
        {"21 units drags during the move and is no tap", kBoard,
         {{'b', 0, 0, 10}, {'m', 21, 0, 10}, {'e', 21, 0, 10}}, {"DRAG 0,0>21,0"}},
        {"exactly 20 units drags and then taps", kBoard,
         {{'b', 0, 0, 10}, {'m', 12, 16, 10}, {'e', 12, 16, 10}}, {"DRAG 0,0>12,16", "TAP 0,0"}},
        {"a drag fires once per touch", kBoard,
         {{'b', 0, 0, 10}, {'m', 25, 0, 10}, {'m', 40, 0, 10}, {'e', 60, 0, 10}}, {"DRAG 0,0>25,0"}},
        {"a drag that first reaches the threshold at the end", kBoard,
         {{'b', 0, 0, 10}, {'e', 30, 0, 10}}, {"DRAG 0,0>30,0"}},
        {"moves and ends without a begin do nothing", kBoard, {{'m', 50, 0, 10}, {'e', 50, 0, 10}}, {}},
        {"two taps 0.4 s apart end to end and 100 units apart", kBoard,
         {{'b', 0, 0, 9.8}, {'e', 0, 0, 10.0}, {'b', 100, 0, 10.3}, {'e', 100, 0, 10.4}},
         {"TAP 0,0", "TAP 100,0", "DOUBLE_TAP 100,0"}},
        {"0.5 s apart is too slow, and the second tap starts a new pair", kBoard,
         {{'b', 0, 0, 10}, {'e', 0, 0, 10.0}, {'b', 0, 0, 10.5}, {'e', 0, 0, 10.5}, {'b', 5, 0, 10.8}, {'e', 5, 0, 10.8}},
         {"TAP 0,0", "TAP 0,0", "TAP 5,0", "DOUBLE_TAP 5,0"}},
        {"too far apart clears the record, so the third tap does not pair", kBoard,
         {{'b', 0, 0, 10}, {'e', 0, 0, 10.0}, {'b', 150, 0, 10.2}, {'e', 150, 0, 10.2},
          {'b', 150, 0, 10.4}, {'e', 150, 0, 10.4}, {'b', 150, 0, 10.6}, {'e', 150, 0, 10.6}},
         {"TAP 0,0", "TAP 150,0", "TAP 150,0", "TAP 150,0", "DOUBLE_TAP 150,0"}},
        {"wandering past a cell and back is no tap for the double tap", kBoard,
         {{'b', 0, 0, 10}, {'e', 0, 0, 10.0}, {'b', 0, 0, 10.1}, {'m', 130, 0, 10.1}, {'m', 0, 0, 10.1},
          {'e', 0, 0, 10.2}, {'b', 0, 0, 10.3}, {'e', 0, 0, 10.3}},
         {"TAP 0,0", "DRAG 0,0>130,0", "TAP 0,0", "DOUBLE_TAP 0,0"}},
        {"a second tap that moved within a cell still pairs", kBoard,
         {{'b', 0, 0, 10}, {'e', 0, 0, 10.0}, {'b', 10, 0, 10.1}, {'m', 60, 0, 10.1}, {'e', 60, 0, 10.2}},
         {"TAP 0,0", "DRAG 10,0>60,0", "DOUBLE_TAP 10,0"}},
        {"a slide fires at the begin and every move, never at the end", {GestureType::SLIDE},
         {{'b', 1, 2}, {'m', 3, 4}, {'m', 5, 6}, {'e', 7, 8}}, {"SLIDE 1,2", "SLIDE 3,4", "SLIDE 5,6"}},
    };
    for (const Script& script : scripts) EXPECT_EQ(RunScript(script), script.fired) << script.what;
}

TEST(Gesture, CreateGestureKnowsFourKinds) {
    // A number outside the four kinds gives null instead of a recognizer, so callers that cast
    // numbers have to check the result.
    EXPECT_EQ(QGestureRecognizer2d::CreateGesture(static_cast<GestureType>(4), nullptr), nullptr);
    auto slide = QGestureRecognizer2d::CreateGesture(GestureType::SLIDE, nullptr);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->Type(), GestureType::SLIDE);
    slide->OnTouchBegin({1, 1});  // no callback: nothing to report to
}

}  // namespace
