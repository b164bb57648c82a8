// A level plays to its end on screen: the bot's moves go in as drags and taps through SDL's queue,
// the board's gestures turn them into the flow's operations, and the play's digest is the one
// the headless play of the same level and seed prints.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex expression(pattern);
    for (const std::string& line : lines)
        if (std::regex_search(line, expression)) found.push_back(line);
    return found;
}

std::string Digest(const std::vector<std::string>& lines) {
    const std::vector<std::string> digests = Matching(lines, "^digest: ");
    return digests.size() == 1 ? digests.front() : "(" + std::to_string(digests.size()) + " digest lines)";
}

TEST(BoardJourney, TheBotPlaysALevelToItsEndThroughTheWindowsInput) {
    const std::vector<std::string> screen =
        RunGame("--headless --offline --lang en --level 13 --seed 3 --frames 60000 --at '0 bot' --trace play");
    const std::vector<std::string> moves = Matching(screen, "^move \\d+ (swap|tap) ");
    ASSERT_FALSE(moves.empty()) << "the bot made no move on screen";
    // Every move started as a touch that no UI element caught, which the gestures then read.
    EXPECT_GE(Matching(screen, "^play touch began ").size(), moves.size());
    const std::vector<std::string> ends = Matching(screen, "^end (win|lose) moves \\d+ page \\d+$");
    ASSERT_EQ(ends.size(), 1u) << "the play did not end exactly once";
    EXPECT_NE(ends.front().find("moves " + std::to_string(moves.size()) + " "), std::string::npos)
        << ends.front();
    // The run quits a second after the end, long before its frames run out.
    EXPECT_EQ(std::find(screen.begin(), screen.end(), "frames: 60000"), screen.end());

    const std::vector<std::string> headless = RunCommand("play --headless --level 13 --seed 3 --player bot");
    EXPECT_EQ(Digest(screen), Digest(headless));
}

}  // namespace
}  // namespace journeys
