// The window answers the player: the game runs with SDL's queue as its only input, and the journey
// pushes the events a mouse, a finger and a keyboard would. What the UI catches reaches its
// buttons; what no element catches is left to the gestures; Escape is the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/render/Texture.h"
#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

// Frames a line was printed in, by what it says ("flow DialogPop Common_Message_Dialog").
std::vector<long> FramesOf(const std::vector<std::string>& lines, const std::string& what) {
    std::vector<long> frames;
    const std::regex pattern(what + R"( frame (\d+))");
    std::smatch match;
    for (const std::string& line : lines)
        if (std::regex_search(line, match, pattern)) frames.push_back(std::stol(match[1]));
    return frames;
}

long JourneyFrame(const std::vector<std::string>& lines, const std::string& verb) {
    const std::vector<long> frames = FramesOf(lines, R"(journey \S+ )" + verb + ".*");
    return frames.empty() ? -1 : frames.front();
}

// The runs play on the home screen of a player past the first level; the splash and the start-up
// come before the journey's clock starts.
const Profile& HomeProfile() {
    static const Profile profile;
    return profile;
}

constexpr int kHeadlessFrames = 560;

std::string Headless(const std::string& actions, int frames = kHeadlessFrames) {
    return "--headless --offline --lang en --frames " + std::to_string(frames) +
           " --trace flow --trace play " + HomeProfile().Argument() + " " + actions;
}

// Where `tap` found an object's centre, in screen points.
std::optional<std::string> TapPoint(const std::vector<std::string>& lines, const std::string& path) {
    const std::regex pattern("tap " + path + R"( at (-?\d+,-?\d+))");
    std::smatch match;
    for (const std::string& line : lines)
        if (std::regex_search(line, match, pattern)) return match[1].str();
    return std::nullopt;
}

constexpr const char* kBox = "Common_Message_Dialog";
constexpr const char* kOk = "Common_Message_Dialog/body/ok";

TEST(WindowInput, ClickOnOkPopsTheBoxByPathAndByPoint) {
    const auto byPath =
        RunGame(Headless(std::string("--at '0.2 push otherui/") + kBox + "' --at '1.2 tap " + kOk + "'"));
    const long tapped = JourneyFrame(byPath, "tap");
    ASSERT_GT(tapped, 0) << "the journey did not run";
    const std::vector<long> pops = FramesOf(byPath, std::string("flow DialogPop ") + kBox);
    ASSERT_EQ(pops.size(), 1u) << "the click on OK did not pop the box";
    EXPECT_GT(pops[0], tapped);
    EXPECT_LE(pops[0], tapped + 8) << "the click took too long to arrive";
    const std::optional<std::string> centre = TapPoint(byPath, kOk);
    ASSERT_TRUE(centre) << "the tap did not say where it pressed";
    EXPECT_TRUE(FramesOf(byPath, "play touch began").empty()) << "a touch the UI caught reached the gestures";

    const auto byPoint = RunGame(
        Headless(std::string("--at '0.2 push otherui/") + kBox + "' --at '1.2 click " + *centre + "'"));
    EXPECT_EQ(FramesOf(byPoint, std::string("flow DialogPop ") + kBox).size(), 1u) << "click at " << *centre;
}

TEST(WindowInput, EscapePressesTheTopDialogsBackButtonAndNeverQuitsByItself) {
    const auto lines = RunGame(Headless(std::string("--at '0.2 push otherui/") + kBox +
                                        "' --at '1.2 key escape' --at '2.2 key escape'"));
    const std::vector<long> keys = FramesOf(lines, R"(journey \S+ key escape)");
    ASSERT_EQ(keys.size(), 2u) << "the journey did not run";
    const std::vector<long> pops = FramesOf(lines, std::string("flow DialogPop ") + kBox);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_GT(pops[0], keys[0]);
    EXPECT_LT(pops[0], keys[1]);
    // Back on the home screen the game neither quits nor pops; the run reaches its last frame.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "frames: " + std::to_string(kHeadlessFrames)),
              lines.end());
}

// The loading screen catches no touch: a click and a finger on it go to the gestures.
TEST(WindowInput, ATouchNoElementCatchesGoesToTheGestures) {
    const std::string sky = "540,1860";
    const auto lines = RunGame("--headless --offline --lang en --scene Main --frames 120 --trace play " +
                               HomeProfile().Argument() + " --at 'f20 click " + sky +
                               "' --at 'f40 finger 0 down " + sky + "' --at 'f60 finger 0 up " + sky + "'");
    EXPECT_EQ(FramesOf(lines, "play touch began " + sky).size(), 2u) << "the click and the finger on the sky";
    EXPECT_EQ(FramesOf(lines, "play touch ended " + sky).size(), 2u);
}

TEST(WindowInput, ASecondFingerIsIgnoredWhileOneIsDown) {
    // First where OK lies, then: finger 0 on the box's message with finger 1 tapping OK meanwhile
    // (ignored); finger 1 alone on OK (the box pops).
    const auto where =
        RunGame(Headless(std::string("--at '0.2 push otherui/") + kBox + "' --at '1.2 tap " + kOk + "'"));
    const std::optional<std::string> ok = TapPoint(where, kOk);
    ASSERT_TRUE(ok);
    const int x = std::stoi(ok->substr(0, ok->find(','))), y = std::stoi(ok->substr(ok->find(',') + 1));
    const std::string message = std::to_string(x) + "," + std::to_string(y + 300);
    const auto lines = RunGame(Headless(
        std::string("--at '0.2 push otherui/") + kBox + "' --at '1.5 finger 0 down " + message +
        "' --at '1.6 finger 1 down " + *ok + "' --at '1.7 finger 1 up " + *ok + "' --at '1.8 finger 0 up " +
        message + "' --at '2.3 finger 1 down " + *ok + "' --at '2.4 finger 1 up " + *ok + "'"));
    const std::vector<long> pops = FramesOf(lines, std::string("flow DialogPop ") + kBox);
    ASSERT_EQ(pops.size(), 1u) << "the second finger was not ignored, or the lone finger did nothing";
    EXPECT_GT(pops[0], JourneyFrame(lines, "finger 1 down " + *ok) + 30) << "popped by the ignored finger";
}

engine::Image Load(const std::string& file) {
    const auto bytes = base::ReadFile(file);
    return bytes ? engine::Image::Decode(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())
                 : engine::Image{};
}

const std::uint8_t* Pixel(const engine::Image& image, int x, int y) {
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

class WindowInputPictures : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(POMVALE_BINARY_DIR) / "window_input";
        std::filesystem::create_directories(folder_);
    }
    // A windowed run on the frame clock: SDL's offscreen driver, or a real X window under Xvfb
    // (whose drawing follows a resize; the offscreen driver's keeps its first size). It skips the
    // splash, so its frames are those of the loading screen, which covers the whole window.
    std::vector<std::string> Windowed(const std::string& arguments, int frames, bool x11 = false) {
        const std::string game = "--offline --lang en --scene Main --frame-dt 0.0166666667 --frames " +
                                 std::to_string(frames) + " --trace flow " + HomeProfile().Argument() + " " +
                                 arguments;
        if (!x11) return RunGame(game);
        const std::string command = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 2000x2000x24' " +
                                    std::string(POMVALE_BINARY_DIR) + "/pomvale run " + game +
                                    " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return {};
    }
    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

TEST_F(WindowInputPictures, APressOnAButtonShowsItsPressedScale) {
    const auto where =
        RunGame(Headless(std::string("--at '0.2 push otherui/") + kBox + "' --at '1.2 tap " + kOk + "'"));
    const std::optional<std::string> ok = TapPoint(where, kOk);
    ASSERT_TRUE(ok) << "no OK button on the message box";
    const std::string held = File("ok_held.png"), rest = File("ok_rest.png");
    // Frames of the start-up: the box opens over the loading screen and has settled by frame 40.
    Windowed("--at 'f5 push otherui/Common_Message_Dialog' --at 'f40 shot " + rest + "' --at 'f45 drag " +
                 *ok + " 0,0 1.5' --at 'f95 shot " + held + "'",
             110);
    const engine::Image a = Load(rest), b = Load(held);
    ASSERT_GT(a.width, 0);
    ASSERT_EQ(a.width, b.width);
    // The button's rim moves inwards; the sky at the top stays as it was.
    const int px = std::stoi(ok->substr(0, ok->find(','))) * a.width / 1080;
    const int py = a.height - std::stoi(ok->substr(ok->find(',') + 1)) * a.height / 1920;
    int changed = 0;
    for (int y = py - a.height / 20; y <= py + a.height / 20; ++y)
        for (int x = px - a.width / 4; x <= px + a.width / 4; ++x)
            if (std::abs(Pixel(a, x, y)[1] - Pixel(b, x, y)[1]) > 40) ++changed;
    EXPECT_GT(changed, 200) << "the pressed button looks like the one at rest";
    for (int x = 0; x < a.width; x += 7) EXPECT_EQ(Pixel(a, x, 2)[0], Pixel(b, x, 2)[0]) << "sky at " << x;
}

// No black at any edge of a window of any shape, and with two dialogs open the dim covers every
// corner: each corner is darker than it was with none.
TEST_F(WindowInputPictures, AnyWindowShapeIsCoveredAndDimmedToItsCorners) {
    struct Shape {
        const char* size;
        const char* resizeTo;  // a live resize before the pictures, or none
    };
    for (const Shape shape :
         {Shape{"1080x2400", nullptr}, Shape{"1536x2048", nullptr}, Shape{"1920x1080", nullptr},
          Shape{"540x960", nullptr}, Shape{"540x960", "960x540"}}) {
        const std::string tag =
            std::string(shape.size) + (shape.resizeTo ? std::string("_to_") + shape.resizeTo : "");
        const std::string plain = File("shape_" + tag + "_plain.png"),
                          dimmed = File("shape_" + tag + "_dimmed.png");
        std::string actions = "--size " + std::string(shape.size);
        if (shape.resizeTo) actions += " --at 'f5 resize " + std::string(shape.resizeTo) + "'";
        actions += " --at 'f20 shot " + plain +
                   "' --at 'f25 push otherui/Common_Message_Dialog' --at "
                   "'f28 push otherui/Common_Message_Dialog' --at 'f80 shot " +
                   dimmed + "'";
        if (shape.resizeTo && std::system("command -v xvfb-run >/dev/null") != 0) {
            std::cout << "no xvfb-run: the live resize is not tried\n";
            continue;
        }
        Windowed(actions, 90, shape.resizeTo != nullptr);
        const engine::Image a = Load(plain), b = Load(dimmed);
        ASSERT_GT(a.width, 0) << tag;
        ASSERT_EQ(a.width, b.width) << tag;
        ASSERT_EQ(a.height, b.height) << tag;
        if (shape.resizeTo) {
            EXPECT_EQ(std::to_string(a.width) + "x" + std::to_string(a.height), shape.resizeTo);
        } else {
            EXPECT_EQ(std::to_string(a.width) + "x" + std::to_string(a.height), shape.size);
        }
        int black = 0;
        const auto check = [&](int x, int y) {
            const std::uint8_t* p = Pixel(a, x, y);
            if (p[0] < 8 && p[1] < 8 && p[2] < 8) ++black;
        };
        for (int x = 0; x < a.width; ++x) check(x, 0), check(x, a.height - 1);
        for (int y = 0; y < a.height; ++y) check(0, y), check(a.width - 1, y);
        EXPECT_EQ(black, 0) << tag << ": black pixels at the window's edges";
        for (const auto [x, y] : {std::pair{1, 1}, std::pair{a.width - 2, 1}, std::pair{1, a.height - 2},
                                  std::pair{a.width - 2, a.height - 2}}) {
            const std::uint8_t *before = Pixel(a, x, y), *after = Pixel(b, x, y);
            EXPECT_LT(after[0] + after[1] + after[2], before[0] + before[1] + before[2] - 30)
                << tag << ": corner " << x << "," << y << " is not dimmed";
        }
    }
}

}  // namespace
}  // namespace journeys
