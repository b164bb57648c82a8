// A scene of the story over the board at the start of level 11, played through real taps: taps
// while the characters move are ignored, the back key changes nothing, the lines switch language
// with the game, the scene is recorded, and the next start of the level tells nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

long FrameOf(const std::string& line) {
    const std::size_t at = line.rfind(" frame ");
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + 7, nullptr, 10);
}

// The lines that start with `start`, in order.
std::vector<std::string> Lines(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(start)) found.push_back(line);
    return found;
}

class StoryJourney : public ::testing::Test {
protected:
    StoryJourney() : folder(fs::temp_directory_path() / ("pomvale-story-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        RunCommand("playerdata new --level 11 --out " + (folder / "record").string());
    }
    ~StoryJourney() override { fs::remove_all(folder); }

    std::vector<std::string> Run(const std::string& script, int frames) {
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << script;
        return RunCommand("run --offline --lang en --frame-dt 0.0166667 --frames " + std::to_string(frames) +
                          " --trace flow --data-dir " + (folder / "record").string() + " --script " +
                          file.string() + "; echo exit=$?");
    }
    std::string Shot(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

// The level's start dialog opened and played.
const char* kStartLevel = "wait 1\nlevel 11\nwait 1\ntap play\n";

TEST_F(StoryJourney, ASceneOverTheBoardIsToldOnceThroughTaps) {
    std::string script = kStartLevel;
    script += "wait 4.05\nshot " + Shot("arrive.png") + "\nkey escape\n";
    // Three taps while the two arrive, then one that ends the first line's reading time and one
    // that goes on.
    script += "click 540,1200\nwait 0.1\nclick 540,1200\nwait 0.1\nclick 540,1200\nwait 0.3\n";
    script += "click 540,1200\nwait 0.3\nclick 540,1200\nshot " + Shot("turn.png") + "\n";
    script += "wait 1.3\nshot " + Shot("typed_en.png") + "\nlang CHS\nclick 540,1200\nwait 1.2\nshot " +
              Shot("typed_chs.png") + "\n";
    for (int i = 0; i < 12; ++i) script += "click 540,1200\nwait 0.3\n";
    script += "wait 1\nexpect record _storyData._finishedStoryList [\"1\"]\n";
    const auto lines = Run(script, 1500);

    const auto starts = Lines(lines, "flow StartStory ");
    ASSERT_EQ(starts.size(), 1u) << "the scene should start once";
    EXPECT_TRUE(starts[0].starts_with("flow StartStory storyId=1 "));
    const long started = FrameOf(starts[0]);
    ASSERT_EQ(Lines(lines, "flow EraseLevelStart mode=NORMAL").size(), 1u);
    EXPECT_EQ(FrameOf(Lines(lines, "flow EraseLevelStart")[0]), started);

    // Taps during the arrivals (0.417 s, 25 frames) ask for nothing.
    long tapsWhileArriving = 0;
    for (const std::string& line : Lines(lines, "journey "))
        if (line.find(" click ") != std::string::npos && FrameOf(line) >= started &&
            FrameOf(line) < started + 25)
            ++tapsWhileArriving;
    EXPECT_GE(tapsWhileArriving, 2);
    const auto nexts = Lines(lines, "flow TryNextStory ");
    ASSERT_EQ(nexts.size(), 5u);
    EXPECT_GE(FrameOf(nexts[0]), started + 25);
    for (int row = 1; row <= 5; ++row)
        EXPECT_TRUE(
            nexts[row - 1].starts_with("flow TryNextStory mainId=1 thisStepId=" + std::to_string(row) + " "))
            << nexts[row - 1];

    // The back key took nothing down: the only pop of the scene is its end, after the last row.
    const auto ends = Lines(lines, "flow EndStory ");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].starts_with("flow EndStory storyId=1 "));
    EXPECT_EQ(FrameOf(ends[0]), FrameOf(nexts[4]));
    for (const std::string& line : Lines(lines, "flow DialogP"))
        if (FrameOf(line) > started && FrameOf(line) < FrameOf(ends[0]))
            EXPECT_NE(line.find("Story_Dialog"), std::string::npos)
                << "no other dialog during the scene: " << line;
    EXPECT_EQ(Lines(lines, "flow DialogPop Story_Dialog ").size(), 1u);

    for (const char* shot : {"arrive.png", "turn.png", "typed_en.png", "typed_chs.png"})
        EXPECT_EQ(Lines(lines, "shot " + Shot(shot) + " written").size(), 1u) << shot;
    EXPECT_EQ(Lines(lines, "record _storyData._finishedStoryList [\"1\"]").size(), 1u);
    EXPECT_EQ(Lines(lines, "exit=0").size(), 1u);

    // The next start of the level, in a new run on the saved record, tells nothing.
    const auto again = Run(std::string(kStartLevel) + "wait 6\n", 900);
    EXPECT_EQ(Lines(again, "flow EraseLevelStart mode=NORMAL").size(), 1u);
    EXPECT_TRUE(Lines(again, "flow StartStory").empty());
    EXPECT_TRUE(Lines(again, "flow DialogPush Story_Dialog").empty());
    EXPECT_EQ(Lines(again, "exit=0").size(), 1u);
}

// `play win` on a level that opens with a scene taps the scene on before it plays, as a player does.
TEST_F(StoryJourney, PlayWinTapsThroughTheSceneFirst) {
    const fs::path file = folder / "play.txt";
    std::ofstream(file) << kStartLevel << "play win\nexpect record _storyData._finishedStoryList [\"1\"]\n";
    const auto lines =
        RunCommand("run --headless --offline --lang en --seed 7 --frames 20000 --trace flow --data-dir " +
                   (folder / "record").string() + " --script " + file.string() + "; echo exit=$?");
    EXPECT_EQ(Lines(lines, "flow TryNextStory ").size(), 5u);
    EXPECT_EQ(Lines(lines, "flow EndStory storyId=1 ").size(), 1u);
    EXPECT_EQ(Lines(lines, "play won level 11").size(), 1u);
    EXPECT_EQ(Lines(lines, "exit=0").size(), 1u);
}

}  // namespace
}  // namespace journeys
