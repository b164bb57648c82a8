// From the home screen through a won level and back: the play button opens the level's start
// dialog, the level is won, the complete dialog goes home, and home shows the next level and the
// gems won. The pop-up queue of a won level runs on the way home and asks for a rating. The script
// takes pictures of the screens it passes; POMVALE_JOURNEY_SHOTS names a folder that keeps them.

#include <gtest/gtest.h>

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

// The lines that start with `start`, in order.
std::vector<std::string> Lines(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.starts_with(start)) found.push_back(line);
    return found;
}

// The index of the first line starting with start at or after from; lines.size() when none.
std::size_t Find(const std::vector<std::string>& lines, const std::string& start, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].starts_with(start)) return i;
    return lines.size();
}

// What `read PATH` printed for each reading of PATH, in order.
std::vector<std::string> Readings(const std::vector<std::string>& lines, const std::string& path) {
    std::vector<std::string> texts;
    for (const std::string& line : Lines(lines, "read " + path + ": "))
        texts.push_back(line.substr(path.size() + 7));
    return texts;
}

long Number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// The number after "KEY=" in a line, -1 when there is none.
long Field(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(key + "=");
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + key.size() + 1, nullptr, 10);
}

class HomeJourney : public ::testing::Test {
protected:
    HomeJourney() {
        const char* keep = std::getenv("POMVALE_JOURNEY_SHOTS");
        shots_ = keep && *keep ? fs::path(keep) : fs::path(profile_.Folder()) / "shots";
        fs::create_directories(shots_);
    }

    std::string Shot(const std::string& name) const { return (shots_ / (name + ".png")).string(); }

    // The built bundles with the won level's pop-up queue given more rows, out of order: a kind no
    // owner answers (rate), one whose owner answers only when every level is cleared (m3_clear),
    // one answered with nothing to show (greedy_cave, no cave at level 18) and the shipped row.
    std::string AssetsWithPopRows() {
        const fs::path data = fs::path(profile_.Folder()) / "assets";
        const fs::path bundles = data / "AssetBundles_android";
        fs::create_directories(bundles);
        const fs::path built = fs::path(POMVALE_BINARY_DIR) / "AssetBundles_android";
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "tables.ab")
                fs::create_symlink(entry.path(), bundles / entry.path().filename());
        fs::copy_file(built / "tables.ab", bundles / "tables.ab");
        const fs::path rows = fs::path(profile_.Folder()) / "rows";
        fs::create_directories(rows);
        std::ofstream(rows / "pop_dialog.json") << R"([
  {"id": 1, "note": "", "condition": "game_start", "event": "returnReward", "eat": 0, "order": 1},
  {"id": 2, "note": "", "condition": "m3_fail", "event": "returnReward", "eat": 0, "order": 1},
  {"id": 3, "note": "", "condition": "m3_pass", "event": "returnReward", "eat": 0, "order": 4},
  {"id": 4, "note": "", "condition": "m3_pass", "event": "rate", "eat": 0, "order": 2},
  {"id": 5, "note": "", "condition": "m3_pass", "event": "greedy_cave", "eat": 0, "order": 3},
  {"id": 6, "note": "", "condition": "m3_pass", "event": "m3_clear", "eat": 0, "order": 1}
]
)";
        const std::string zip =
            "cd '" + rows.string() + "' && zip -q '" + (bundles / "tables.ab").string() + "' pop_dialog.json";
        EXPECT_EQ(std::system(zip.c_str()), 0) << zip;
        return data.string();
    }

    Profile profile_{17};
    fs::path shots_;
};

TEST_F(HomeJourney, PlayFromHomeWinAndComeBackToTheNextLevel) {
    const std::string assets = AssetsWithPopRows();
    const fs::path script = fs::path(profile_.Folder()) / "home.txt";
    std::ofstream(script) << "wait event ShowHomeDone 60\n"
                             "sleep 1\n"
                             "shot " +
                                 Shot("home_before") +
                                 "\n"
                                 "read Main_Dialog/pages/strip/home/play/label\n"
                                 "read Main_Dialog/top/gem\n"
                                 "tap Main_Dialog/pages/strip/home/play\n"
                                 "wait dialog Game_Level_Start_Dialog\n"
                                 "sleep 2\n"
                                 "shot " +
                                 Shot("home_start") +
                                 "\n"
                                 "read Game_Level_Start_Dialog/ribbon/title\n"
                                 "tap Game_Level_Start_Dialog/body/play\n"
                                 "play win again\n"
                                 "wait dialog Main_Level_Win 60\n"
                                 "tap Main_Level_Win/skipRoot\n"
                                 "wait dialog Main_Level_Success 60\n"
                                 "shot " +
                                 Shot("home_complete") +
                                 "\n"
                                 "tap Main_Level_Success/body/continue\n"
                                 "wait event ShowHomeDone 30\n"
                                 // Past level 15 a win asks for a rating; a no lets the queue go on.
                                 "wait dialog Main_Rate_A_Dialog\n"
                                 "tap Main_Rate_A_Dialog/body/not_really\n"
                                 // The gems won count up once the home screen shows.
                                 "sleep 2\n"
                                 "shot " +
                                 Shot("home_after") +
                                 "\n"
                                 "read Main_Dialog/pages/strip/home/play/label\n"
                                 "read Main_Dialog/top/gem\n"
                                 "quit\n";
    // Seeded, so that the boards (and the bot's win) are the same on every run.
    const auto lines =
        RunGame("--offline --lang en --seed 3 --frame-dt 0.0166666667 --frames 12000 --trace flow " +
                profile_.Argument() + " --assets-dir '" + assets + "' --script '" + script.string() +
                "'; echo exit=$?");
    ASSERT_EQ(Lines(lines, "exit=0").size(), 1u) << (lines.empty() ? "" : lines.back());
    for (const char* shot : {"home_before", "home_start", "home_complete", "home_after"})
        EXPECT_EQ(Lines(lines, "shot " + Shot(shot) + " written").size(), 1u) << shot;

    // The play button names the level and opens its start dialog; that play is the one won.
    EXPECT_EQ(Readings(lines, "Main_Dialog/pages/strip/home/play/label"),
              (std::vector<std::string>{"Level 17", "Level 18"}));
    const std::size_t tapped = Find(lines, "tap Main_Dialog/pages/strip/home/play at ");
    ASSERT_LT(tapped, lines.size());
    EXPECT_LT(Find(lines, "flow DialogPush Game_Level_Start_Dialog ", tapped), lines.size());
    EXPECT_EQ(Readings(lines, "Game_Level_Start_Dialog/ribbon/title"),
              (std::vector<std::string>{"Level 17"}));
    // A lost play is played again from its start dialog: one start more than the losses.
    EXPECT_EQ(Lines(lines, "flow EraseLevelStart mode=NORMAL ").size(),
              Lines(lines, "flow EraseGameFinish success=false").size() + 1);
    EXPECT_EQ(Lines(lines, "flow FinishM3Level level=17 ").size(), 1u);

    // Home again, its gem bar showing the old count and the level's reward.
    const auto homeward = Lines(lines, "flow GameToHome reason=m3_success gems=");
    ASSERT_EQ(homeward.size(), 1u);
    const long won = Field(homeward[0], "gems");
    EXPECT_GE(won, 5) << "the level's 5 gems at least";
    const auto gems = Readings(lines, "Main_Dialog/top/gem");
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(Number(gems[1]), Number(gems[0]) + won) << gems[0] << " then " << gems[1];

    // The won level's queue: its rows by their order, past the kinds nobody answers, to its end.
    std::vector<std::string> queue;
    for (const std::string& line : lines)
        if (line.find("condition=m3_pass") != std::string::npos)
            queue.push_back(line.substr(0, line.find(" frame ")));
    EXPECT_EQ(queue, (std::vector<std::string>{
                         "flow PopEnterOrExitCondition condition=m3_pass isEnter=true",
                         "flow TryPopDialog condition=m3_pass eventType=m3_clear index=0",
                         "flow TryPopDialog condition=m3_pass eventType=rate index=1",
                         "flow TryPopDialog condition=m3_pass eventType=greedy_cave index=2",
                         "flow TryPopDialog condition=m3_pass eventType=returnReward index=3",
                         "flow PopEnterOrExitCondition condition=m3_pass isEnter=false",
                         "flow PopDialogsFinish condition=m3_pass",
                     }));
    // Only the rating question had a dialog to show: the way home pushes the home screen and it.
    const std::size_t home = Find(lines, "flow GameToHome reason=m3_success");
    for (const std::string& line :
         Lines(std::vector<std::string>(lines.begin() + home, lines.end()), "flow DialogPush "))
        EXPECT_TRUE(line.starts_with("flow DialogPush Main_Dialog ") ||
                    line.starts_with("flow DialogPush Main_Rate_A_Dialog "))
            << line;
    EXPECT_EQ(Lines(lines, "flow DialogPush Main_Rate_A_Dialog ").size(), 1u);
}

// Reading where nothing shows text fails the run, naming its line; the home's texts read as shown.
TEST_F(HomeJourney, ReadingTextThatIsNotOnScreenFailsTheRun) {
    const fs::path script = fs::path(profile_.Folder()) / "read.txt";
    std::ofstream(script) << "wait event ShowHomeDone 60\n"
                             "read Main_Dialog/top/coin\n"
                             "read Main_Dialog/pages/strip/home/play/nothing\n"
                             "wait 1\n";
    const auto lines = RunGame("--offline --headless --frames 600 --trace flow " + profile_.Argument() +
                               " --script '" + script.string() + "'; echo exit=$?");
    EXPECT_EQ(Readings(lines, "Main_Dialog/top/coin"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Lines(lines,
                    "journey failed at line 3: read Main_Dialog/pages/strip/home/play/nothing: read: no "
                    "text on screen at Main_Dialog/pages/strip/home/play/nothing")
                  .size(),
              1u);
    EXPECT_EQ(Lines(lines, "exit=1").size(), 1u);
}

}  // namespace
}  // namespace journeys
