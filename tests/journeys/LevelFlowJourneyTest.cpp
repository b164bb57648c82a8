// A level started as the play button starts it, played to a win through real gestures, and its end
// checked in the flow trace and in the saved record; a failed expectation ends the run with 1.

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

long Count(const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(start); });
}

// The first line whose frame ("... frame N") is below the frame of a line printed before it; the
// trace prints each line as it happens, so every line's frame counts on one clock. Empty when none.
std::string FrameGoingBack(const std::vector<std::string>& lines) {
    long last = -1;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(" frame ");
        if (at == std::string::npos) continue;
        const long frame = std::strtol(line.c_str() + at + 7, nullptr, 10);
        if (frame < last) return line;
        last = frame;
    }
    return {};
}

class LevelFlowJourney : public ::testing::Test {
protected:
    LevelFlowJourney()
        : folder(fs::temp_directory_path() / ("pomvale-levelflow-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        RunCommand("playerdata new --level 2 --out " + (folder / "record").string());
    }
    ~LevelFlowJourney() override { fs::remove_all(folder); }

    std::vector<std::string> Run(const std::string& script) {
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << script;
        return RunCommand("run --headless --offline --lang en --frames 6000 --trace flow --data-dir " +
                          (folder / "record").string() + " --script " + file.string() + "; echo exit=$?");
    }

    fs::path folder;
};

TEST_F(LevelFlowJourney, ALevelWonThroughGesturesEndsOnceAndMovesTheRecordOn) {
    const auto lines =
        Run("wait 1\nlevel 2\nplay win\nwait 30\nexpect record _level 3\nexpect record _failLevel 0\n");
    EXPECT_EQ(Count(lines, "play won level 2"), 1);
    EXPECT_EQ(Count(lines, "flow EraseLevelStart mode=NORMAL "), 1);
    EXPECT_EQ(Count(lines, "flow EraseGameFinish success=true option=NULL "), 1);
    EXPECT_EQ(Count(lines, "flow FinishM3Level level=2 "), 1);
    EXPECT_EQ(Count(lines, "record _level 3"), 1);
    EXPECT_EQ(Count(lines, "exit=0"), 1);
    EXPECT_EQ(FrameGoingBack(lines), "");
}

TEST_F(LevelFlowJourney, AnExpectationThatDoesNotHoldFailsTheRunNamingItsLine) {
    const auto lines = Run("expect record _level 9\nwait 1\n");
    EXPECT_EQ(
        Count(lines, "journey failed at line 1: expect record _level 9: record _level is 2, expected 9"), 1);
    EXPECT_EQ(Count(lines, "exit=1"), 1);
}

}  // namespace
}  // namespace journeys
