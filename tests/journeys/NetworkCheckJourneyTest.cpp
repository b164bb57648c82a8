// The network check a dialog makes before it goes to the server, in the running game: offline, the
// waiting overlay stands for a few seconds and then the tip says why nothing happened; online, the
// answer comes at once and nothing shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/render/Texture.h"
#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

struct Seen {
    double time = -1.0;
    long frame = -1;
    std::string detail;
};

struct NetworkCheck {
    std::optional<Seen> waitingShown, waitingHidden, tipShown, callback;
    int waitingShows = 0;
    int waitingHides = 0;
};

NetworkCheck ReadCheck(const std::vector<std::string>& lines) {
    NetworkCheck check;
    const std::regex event(
        R"((waiting shown|waiting hidden|tip shown|network callback (\w+)) time ([\d.]+) frame (\d+)\t?(.*))");
    std::smatch match;
    for (const std::string& line : lines) {
        if (!std::regex_match(line, match, event)) continue;
        const std::string what = match[1];
        Seen seen{std::stod(match[3]), std::stol(match[4]), match[5]};
        if (what == "waiting shown") {
            ++check.waitingShows;
            check.waitingShown = seen;
        } else if (what == "waiting hidden") {
            ++check.waitingHides;
            check.waitingHidden = seen;
        } else if (what == "tip shown") {
            check.tipShown = seen;
        } else {
            seen.detail = match[2];
            check.callback = seen;
        }
    }
    return check;
}

std::string EnglishText(const std::string& key) {
    std::ifstream in(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/strings.json");
    for (const auto& row : nlohmann::json::parse(in))
        if (row.value("id", "") == key) return row.value("EN", "");
    return {};
}

// The checks run on the home screen of a player past the first level.
std::string OnHome(const Profile& profile) { return profile.Argument() + " --trace flow "; }

TEST(NetworkCheckJourney, OfflineWaitsTwoToFiveSecondsThenTipsAndAnswersFalse) {
    const Profile profile;
    const std::vector<std::string> lines = RunGame("--headless --offline --lang en --frames 750 " +
                                                   OnHome(profile) + "--at '0.5 network check'");
    ASSERT_LT(HomeShownAt(lines), 0.5);
    const NetworkCheck check = ReadCheck(lines);
    ASSERT_TRUE(check.callback) << "the check never answered";
    ASSERT_TRUE(check.waitingShown && check.waitingHidden && check.tipShown);
    EXPECT_EQ(check.waitingShows, 1);
    EXPECT_EQ(check.waitingHides, 1);
    EXPECT_NEAR(check.waitingShown->time, 0.5, 0.02);
    const double waited = check.waitingHidden->time - check.waitingShown->time;
    EXPECT_GE(waited, 2.0 - 0.02);
    EXPECT_LE(waited, 5.0 + 0.02);
    EXPECT_GE(check.tipShown->frame, check.waitingHidden->frame);
    EXPECT_EQ(check.tipShown->detail, EnglishText("TID_CODE_FB_NET_ERROR"));
    EXPECT_EQ(check.callback->detail, "false");
    EXPECT_EQ(check.callback->frame, check.waitingHidden->frame);
}

TEST(NetworkCheckJourney, OnlineAnswersTrueAtOnceWithNothingShown) {
    const Profile profile;
    const NetworkCheck check = ReadCheck(
        RunGame("--headless --lang en --frames 420 " + OnHome(profile) + "--at '0.5 network check'"));
    ASSERT_TRUE(check.callback) << "the check never answered";
    EXPECT_EQ(check.callback->detail, "true");
    EXPECT_NEAR(check.callback->time, 0.5, 0.02);
    EXPECT_EQ(check.waitingShows, 0);
    EXPECT_FALSE(check.tipShown);
}

// The picture of the tip, drawn offscreen at the moment the offline check gives up.
TEST(NetworkCheckJourney, PictureIsTakenWhileTheOfflineTipShows) {
    const std::string out = std::string(POMVALE_BINARY_DIR) + "/journey_network_tip.png";
    std::filesystem::remove(out);
    // The run's seed fixes the wait; a first headless run finds when the tip shows. The splash and
    // the start-up take a few seconds of frames before the journey's clock starts.
    const Profile profile;
    const NetworkCheck check = ReadCheck(RunGame("--headless --offline --lang en --seed 7 --frames 750 " +
                                                 OnHome(profile) + "--at '0.5 network check'"));
    ASSERT_TRUE(check.tipShown);
    const double at = check.tipShown->time + 0.5;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::vector<std::string> lines =
        RunGame("--offline --lang en --seed 7 --frame-dt 0.0166666667 --frames " +
                std::to_string(static_cast<int>((at + 9.0) * 60)) + " " + OnHome(profile) +
                "--at '0.5 network check' --at '" + std::to_string(at) + " shot " + out + "'");
    unsetenv("SDL_VIDEODRIVER");
    const NetworkCheck drawn = ReadCheck(lines);
    ASSERT_TRUE(drawn.tipShown);
    EXPECT_NEAR(drawn.tipShown->time, check.tipShown->time, 0.02) << "the windowed run waited otherwise";
    EXPECT_TRUE(std::filesystem::exists(out)) << "no picture at " << out;
}

// The waiting overlay lies over the home screen: away from its plate, every pixel of the screen is
// the one before the check under the overlay's dim colour (#1A0F08 at 0x99).
TEST(NetworkCheckJourney, WaitingOverlayDimsTheHomeScreen) {
    const std::string before = std::string(POMVALE_BINARY_DIR) + "/journey_network_before.png";
    const std::string during = std::string(POMVALE_BINARY_DIR) + "/journey_network_waiting.png";
    std::filesystem::remove(before);
    std::filesystem::remove(during);
    const Profile profile;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::vector<std::string> lines =
        RunGame("--offline --lang en --seed 7 --frame-dt 0.0166666667 --frames 660 " + OnHome(profile) +
                "--at '1.3 shot " + before + "' --at '1.5 network check' --at '2.5 shot " + during + "'");
    // The home screen has opened and settled before the first picture.
    ASSERT_LT(HomeShownAt(lines), 0.3);
    const NetworkCheck check = ReadCheck(lines);
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(check.waitingShown);
    ASSERT_FALSE(check.waitingHidden && check.waitingHidden->time < 2.5)
        << "the overlay left before the picture";
    auto load = [](const std::string& file) {
        const auto bytes = base::ReadFile(file);
        return bytes ? engine::Image::Decode(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                             bytes->size())
                     : engine::Image{};
    };
    const engine::Image plain = load(before), dimmed = load(during);
    ASSERT_GT(plain.width, 0) << before;
    ASSERT_EQ(dimmed.width, plain.width);
    ASSERT_EQ(dimmed.height, plain.height);
    const float alpha = 0x99 / 255.0f;
    const int dim[3] = {0x1A, 0x0F, 0x08};
    // Near the top, beside the middle and near the bottom of the screen.
    for (const auto [fx, fy] : {std::pair{0.5f, 0.02f}, std::pair{0.04f, 0.7f}, std::pair{0.5f, 0.985f}}) {
        const int x = static_cast<int>(fx * plain.width), y = static_cast<int>(fy * plain.height);
        const std::size_t at = (static_cast<std::size_t>(y) * plain.width + x) * 4;
        for (int c = 0; c < 3; ++c) {
            const float expected = plain.pixels[at + c] * (1.0f - alpha) + dim[c] * alpha;
            EXPECT_NEAR(dimmed.pixels[at + c], expected, 6.0f)
                << "pixel " << x << "," << y << " channel " << c;
        }
    }
}

}  // namespace
}  // namespace journeys
