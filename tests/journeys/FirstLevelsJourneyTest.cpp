// A new player's first twelve levels, in the A/B group that new records join and in the default
// one: level 1 opens without home, the levels up to the straight-on limit lead from the complete
// dialog into the next, the later ones go through home's play button and the start dialog; a
// lost play is played again as a player would, and the journey ends on the home screen at level
// 13. On the way every text on screen is translated, and the log names no level, table, message
// or swap rule that the data lacks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

constexpr int kLastLevel = 12;
// The levels a win leads straight into the next from; the later ones go home (game_config's
// m3_direct_enter_next).
constexpr int kStraightOn = 5;

// Every screen's labels are printed as a language switch draws them: the board, the complete
// dialog, home and the start dialog. Level 7 teaches the spade: its button first, then the cell
// that `play` taps. Level 8's start dialog explains the line booster; a tap on its message box
// goes on.
std::string Script() {
    std::ostringstream script;
    for (int level = 1; level <= kLastLevel; ++level) {
        if (level > kStraightOn) {
            script << "wait event ShowHomeDone 60\nwait 2\nlang en\ntap Main_Dialog/pages/strip/home/play\n"
                      "wait dialog Game_Level_Start_Dialog 30\nlang en\n";
            if (level == 8) script << "wait 5\nclick 540,1500\nwait 1\n";
            script << "tap Game_Level_Start_Dialog/body/play\n";
        }
        script << "wait event EraseLevelStart 60\nlang en\n";
        if (level == 7) script << "wait 3\ntap Game_Dialog/root/content/bottom/boosters/booster\n";
        script << "play win again\nwait dialog Main_Level_Win 60\ntap Main_Level_Win\n"
                  "wait dialog Main_Level_Success 60\nlang en\ntap Main_Level_Success/body/continue\n";
    }
    script << "wait event ShowHomeDone 60\nwait 2\nlang en\nread Main_Dialog/top/gem\n"
              "expect record _level 13\nquit\n";
    return script.str();
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(start)) found.push_back(line);
    return found;
}

std::string Cut(const std::string& line) { return line.substr(0, line.find(" frame ")); }

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class FirstLevelsJourney : public ::testing::TestWithParam<int> {
protected:
    FirstLevelsJourney()
        : folder(fs::temp_directory_path() /
                 ("pomvale-first-levels-" + std::to_string(GetParam()) + "-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        RunCommand("playerdata new --ab-group " + std::to_string(GetParam()) + " --out " +
                   (folder / "record").string());
    }
    ~FirstLevelsJourney() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_P(FirstLevelsJourney, AFreshRecordPlaysTheFirstTwelveLevelsAndComesHome) {
    const fs::path script = folder / "script.txt";
    const fs::path log = folder / "log.txt";
    std::ofstream(script) << Script();
    // Headless: the same SDL input path as a window's, the frames at full speed; a window under the
    // offscreen driver plays the same frames to the same end, several times slower.
    const auto lines = RunCommand(
        "run --headless --offline --lang en --seed 4 --frames 60000 --trace flow "
        "--trace-labels --data-dir " +
        (folder / "record").string() + " --script " + script.string() + " 2>" + log.string() +
        "; echo exit=$?");
    ASSERT_FALSE(lines.empty());
    const auto failed = Starting(lines, "journey failed");
    ASSERT_EQ(Starting(lines, "exit=0").size(), 1u) << (failed.empty() ? lines.back() : failed.front());
    EXPECT_EQ(Starting(lines, "record _level 13").size(), 1u);

    // Each level starts once it is the player's and is won; level 1 straight from the start, the
    // next few straight from the complete dialog, the rest from home.
    std::vector<std::string> events;
    for (const std::string& line : lines)
        if (line.starts_with("flow GameStart") || line.starts_with("flow ShowHomeDone") ||
            line.starts_with("flow EraseDirectlyStart") || line.starts_with("flow EraseStartGame") ||
            line.starts_with("play won"))
            events.push_back(Cut(line.substr(0, line.find(" time "))));
    std::vector<std::string> expected{"flow GameStart"};
    for (int level = 1; level <= kLastLevel; ++level) {
        const std::string id = std::to_string(level);
        if (level > kStraightOn) {
            expected.push_back("flow ShowHomeDone");
        } else {
            expected.push_back("flow EraseDirectlyStart levelId=" + id);
        }
        expected.push_back("flow EraseStartGame levelId=" + id);
        // A play lost and played again starts the level once more.
        while (events.size() > expected.size() && events[expected.size()] == expected.back())
            expected.push_back(expected.back());
        expected.push_back("play won level " + id);
    }
    expected.push_back("flow ShowHomeDone");
    EXPECT_EQ(events, expected);

    // No label shows a text key in place of its text; every switch printed the screen's labels.
    const auto dumps = Starting(lines, "labels frame ");
    const auto switches = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("journey ") && line.find(" lang en frame ") != std::string::npos;
    });
    EXPECT_EQ(dumps.size(), static_cast<std::size_t>(switches));
    const auto labels = Starting(lines, "label ");
    EXPECT_GT(labels.size(), dumps.size() * 3) << "each screen has several labels";
    for (const std::string& label : labels) {
        const std::size_t tab = label.find('\t');
        ASSERT_NE(tab, std::string::npos) << label;
        EXPECT_FALSE(label.compare(tab + 1, 4, "TID_") == 0) << label;
    }

    // The log: nothing the data lacks, and no error but the home pages this build does not ship.
    const std::regex unshippedPage(R"(can't load Main_\w+_Dialog\.prefab asset from home)");
    for (const std::string& line : ReadLines(log)) {
        for (const char* missing :
             {"No msg action", "No swap action", "can't find m3 level", "Table not found"})
            EXPECT_EQ(line.find(missing), std::string::npos) << line;
        if (line.find("[error]") != std::string::npos) {
            EXPECT_TRUE(std::regex_search(line, unshippedPage)) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, FirstLevelsJourney, ::testing::Values(11, 1),
                         [](const ::testing::TestParamInfo<int>& group) {
                             return "Group" + std::to_string(group.param);
                         });

}  // namespace
}  // namespace journeys
