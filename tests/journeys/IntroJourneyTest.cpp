// The first session of a new player: level 1 opens behind the fade with its tutorial, and each of
// the first five levels teaches its piece through the shown move and the typed messages before
// the player comes home at level 6.

#include <gtest/gtest.h>
#include <unistd.h>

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
    script += "expect record _level 6\ntap Main_Dialog/pages/strip/home/play\nwait 3\n";
    const auto lines = Run(script, 40000);
    EXPECT_EQ(KeyEvents(lines), (std::vector<std::string>{
                                    "flow EraseStartGame levelId=1",
                                    "flow FinishOneStepIntro step=l1_swap",
                                    "flow FinishOneStepIntro step=l1_four",
                                    "flow FinishOneStepIntro step=l1_goal",
                                    "flow EndIntroTemp introName=Intro_Level_1",
                                    "play won level 1",
                                    "flow EndIntro introName=Intro_Level_1",
                                    "flow ShowHomeDone",
                                    "flow EraseStartGame levelId=2",
                                    "flow FinishOneStepIntro step=l2_rocket",
                                    "flow FinishOneStepIntro step=l2_fire",
                                    "flow EndIntroTemp introName=Intro_Level_2",
                                    "play won level 2",
                                    "flow EndIntro introName=Intro_Level_2",
                                    "flow ShowHomeDone",
                                    "flow EraseStartGame levelId=3",
                                    "flow FinishOneStepIntro step=l3_bomb",
                                    "flow FinishOneStepIntro step=l3_fire",
                                    "flow EndIntroTemp introName=Intro_Level_3",
                                    "play won level 3",
                                    "flow EndIntro introName=Intro_Level_3",
                                    "flow ShowHomeDone",
                                    "flow EraseStartGame levelId=4",
                                    "flow FinishOneStepIntro step=l4_burst",
                                    "flow FinishOneStepIntro step=l4_fire",
                                    "flow EndIntroTemp introName=Intro_Level_4",
                                    "play won level 4",
                                    "flow EndIntro introName=Intro_Level_4",
                                    "flow ShowHomeDone",
                                    "flow EraseStartGame levelId=5",
                                    "flow FinishOneStepIntro step=l5_square",
                                    "flow FinishOneStepIntro step=l5_fire",
                                    "flow EndIntroTemp introName=Intro_Level_5",
                                    "play won level 5",
                                    "flow EndIntro introName=Intro_Level_5",
                                    "flow ShowHomeDone",
                                    "record _level 6",
                                    "flow FinishOneStepIntro step=home_play",
                                    "flow EndIntro introName=Intro_Level_1_1",
                                    "flow EndIntroTemp introName=Intro_Level_1_1",
                                    "exit=0",
                                }));
}

}  // namespace
}  // namespace journeys
