// The first session of a new player: level 1 opens behind the fade with its tutorial, and each of
// the first five levels teaches its piece through the shown move and the typed messages before
// the player comes home at level 6.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

// The key events of a trace, their frames cut off: the tutorial's ends, the plays' ends and the
// way home.
std::vector<std::string> KeyEvents(const std::vector<std::string>& lines) {
    std::vector<std::string> events;
    for (const std::string& line : lines) {
        const bool key = line.starts_with("flow FinishOneStepIntro ") || line.starts_with("flow EndIntro") ||
                         line.starts_with("play won ") || line.starts_with("flow EraseStartGame ") ||
                         line.starts_with("flow ShowHomeDone") || line.starts_with("record ") ||
                         line.starts_with("exit=");
        if (!key) continue;
        events.push_back(line.substr(0, line.find(" frame ")));
    }
    return events;
}

class IntroJourney : public ::testing::Test {
protected:
    IntroJourney() : folder(fs::temp_directory_path() / ("pomvale-intro-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~IntroJourney() override { fs::remove_all(folder); }

    std::vector<std::string> Run(const std::string& script, int frames) {
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << script;
        return RunCommand("run --headless --offline --lang en --seed 7 --frames " + std::to_string(frames) +
                          " --trace flow --data-dir " + (folder / "record").string() + " --script " +
                          file.string() + "; echo exit=$?");
    }

    fs::path folder;
};

TEST_F(IntroJourney, FirstSessionJourneyTeachesTheFirstFiveLevelsAndRecordsThem) {
    std::string script;
    for (int level = 1; level <= 5; ++level) {
        // Levels past the first three open their start dialog.
        if (level > 1) script += "level " + std::to_string(level) + "\n";
        if (level > 3) script += "wait 2\ntap Game_Level_Start_Dialog/body/play\n";
        script += "play win\nwait 30\n";
    }
    // Home at level 6 points at the play button, which opens level 6's start dialog.
    script +=
        "expect record _level 6\ntap Main_Level_Success/body/continue\nwait 3\ntap "
        "Main_Dialog/pages/strip/home/play\nwait "
        "3\n";
    const auto lines = Run(script, 40000);
    // A cascade of the shown move may win a level at once: the win then comes before the step's end,
    // the later steps never come, and the tutorial stays unrecorded. The rest comes level by level.
    const std::vector<std::string> events = KeyEvents(lines);
    const char* firstSteps[] = {"l1_swap", "l2_rocket", "l3_bomb", "l4_burst", "l5_square"};
    auto from = events.begin();
    for (int level = 1; level <= 5; ++level) {
        from = std::find(from, events.end(), "flow EraseStartGame levelId=" + std::to_string(level));
        ASSERT_NE(from, events.end()) << "level " << level << " did not start in turn";
        const auto next = std::find_if(from + 1, events.end(), [](const std::string& line) {
            return line.starts_with("flow EraseStartGame");
        });
        for (const std::string& line : {"flow FinishOneStepIntro step=" + std::string(firstSteps[level - 1]),
                                        "play won level " + std::to_string(level)})
            EXPECT_NE(std::find(from, next, line), next) << line << " is missing on level " << level;
    }
    auto at = from;
    for (const std::string& line : {"record _level 6", "flow FinishOneStepIntro step=home_play",
                                    "flow EndIntro introName=Intro_Level_1_1",
                                    "flow EndIntroTemp introName=Intro_Level_1_1", "exit=0"}) {
        at = std::find(at, events.end(), line);
        ASSERT_NE(at, events.end()) << line << " is missing or out of order";
    }
    // A tutorial whose steps all ran was recorded with its level's win, after it.
    for (int level = 1; level <= 5; ++level) {
        const std::string intro = "Intro_Level_" + std::to_string(level);
        const auto temp = std::find(events.begin(), events.end(), "flow EndIntroTemp introName=" + intro);
        if (temp == events.end()) continue;
        const auto won = std::find(temp, events.end(), "play won level " + std::to_string(level));
        const auto recorded = std::find(won, events.end(), "flow EndIntro introName=" + intro);
        EXPECT_NE(recorded, events.end()) << intro << " ran to its end but was not recorded after the win";
    }
}

}  // namespace
}  // namespace journeys
