// A level won through the real game, then the app leaving: the analytics the play sent reach the
// local service's log, and the notification plan of the pause reaches the local schedule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

// Reads one JSON value per line. A file that cannot be opened gives an empty list, so the first
// lookup in the test finds nothing; a line that is not valid JSON makes parse throw, which
// GoogleTest reports as a failure.
std::vector<nlohmann::json> JsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(PlatformJourney, AWonLevelIsRecordedAndTheLeavingPlansTheReminders) {
    Profile profile(17);
    const fs::path script = fs::path(profile.Folder()) / "platform.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts. The booster tapped here is what the useBooster check below relies
    // on.
    std::ofstream(script) << "wait event ShowHomeDone 60\n"
                             "level 17\n"
                             "wait dialog Game_Level_Start_Dialog\n"
                             "sleep 2\n"
                             "tap Game_Level_Start_Dialog/body/boosters/grid/booster/button\n"
                             "sleep 0.5\n"
                             "tap Game_Level_Start_Dialog/body/play\n"
                             "play win\n"
                             "wait dialog Main_Level_Win 60\n"
                             "tap Main_Level_Win/skipRoot\n"
                             "wait dialog Main_Level_Success 60\n"
                             "tap Main_Level_Success/body/continue\n"
                             "wait event ShowHomeDone 30\n"
                             "focus lost\n"
                             "sleep 1\n"
                             "quit\n";
    const auto lines =
        RunGame("--offline --lang en --seed 3 --frame-dt 0.0166666667 --frames 30000 --trace flow " +
                profile.Argument() + " --script " + script.string() + "; echo exit=$?");
    ASSERT_NE(std::find(lines.begin(), lines.end(), "exit=0"), lines.end());

    const auto events = JsonLines(fs::path(profile.Folder()) / "analytics.log");
    // Gives the first event of that name, or null. The loop must go by reference: the pointer
    // returned points into events, which outlives every use of it.
    auto find = [&](const std::string& name) -> const nlohmann::json* {
        for (const auto& line : events)
            if (line["event"] == name) return &line;
        return nullptr;
    };
    const nlohmann::json* play = find("PlayLevel");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ((*play)["params"]["result"], "True");
    EXPECT_EQ((*play)["params"]["useBooster"], "True");
    EXPECT_EQ((*play)["params"]["playLevel"], 17);
    bool gemsWon = false;
    // Goes through all events instead of using find, since find stops at the first resource event
    // and that one may be for another slot or currency.
    for (const auto& line : events) {
        if (line["event"] == "resource" && line["params"]["slot"] == "CompleteLevel" &&
            line["params"]["currencyName"] == "GEM")
            gemsWon = true;
    }
    EXPECT_TRUE(gemsWon) << "the complete dialog's gems";
    EXPECT_NE(find("complete_loading"), nullptr);
    EXPECT_EQ(find("login")->at("params")["success"], "False") << "offline";

    const auto schedule =
        nlohmann::json::parse(std::ifstream(fs::path(profile.Folder()) / "notifications.json"));
    ASSERT_EQ(schedule["channels"].size(), 1u);
    EXPECT_EQ(schedule["channels"][0]["id"], "PomvaleChannel");
    ASSERT_GE(schedule["scheduled"].size(), 10u) << "a daily reminder for most of the next 12 days";
    for (const auto& entry : schedule["scheduled"]) {
        // Skips the ten characters of the date and one separator, leaving the clock. With two
        // digits in each part, text order is time order: "09:30:00" sorts after "08:00:00" and
        // passes, while exactly "08:00:00" or "22:00:00" fails.
        const std::string clock = entry["fireTimeLocal"].get<std::string>().substr(11);
        EXPECT_TRUE(clock > "08:00:00" && clock < "22:00:00") << clock;
        EXPECT_FALSE(entry["title"].get<std::string>().starts_with("TID_")) << "translated";
    }
}

}  // namespace
}  // namespace journeys
