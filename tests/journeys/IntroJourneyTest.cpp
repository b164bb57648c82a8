// The tutorials played through the real game: the first session of a new player, from level 1
// behind the fade through the first five levels to home at level 6; a failed first level whose
// tutorial comes back on the retry; and the booster tutorials of levels 7 and 8.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = POMVALE_SOURCE_DIR;

// The lines of a trace that say what the player saw and what the game recorded: the dialogs
// pushed, the level starts and ends, the tutorial's starts and ends, the way home, what the
// journey read and checked, and the run's end; frames and times cut off, since they are no part of
// what must happen. Shots are named without their folder.
std::vector<std::string> KeyEvents(const std::vector<std::string>& lines) {
    static const char* const kKeys[] = {"flow DialogPush ",
                                        "flow EraseDirectlyStart ",
                                        "flow EraseStartGame ",
                                        "flow EraseGameFinish ",
                                        "flow StartIntro ",
                                        "flow StartOneStepIntro ",
                                        "flow FinishOneStepIntro ",
                                        "flow EndIntroTemp ",
                                        "flow EndIntro ",
                                        "flow GameToHome ",
                                        "flow ShowHomeDone",
                                        "flow PopDialogsFinish ",
                                        "flow UseBoosterItemDone ",
                                        "play ",
                                        "read ",
                                        "record ",
                                        "shot ",
                                        "exit="};
    std::vector<std::string> events;
    for (const std::string& line : lines) {
        if (std::none_of(std::begin(kKeys), std::end(kKeys),
                         [&](const char* key) { return line.starts_with(key); }))
            continue;
        std::string event = line.substr(0, line.find(" frame "));
        if (event.starts_with("shot ")) event = "shot " + fs::path(event.substr(5)).filename().string();
        events.push_back(event);
    }
    return events;
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
    return lines;
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& start) {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.starts_with(start); }));
}

// Each of `expected` among `events` in that order, other events allowed between them.
::testing::AssertionResult InOrder(const std::vector<std::string>& events,
                                   const std::vector<std::string>& expected) {
    auto at = events.begin();
    for (const std::string& event : expected) {
        at = std::find(at, events.end(), event);
        if (at == events.end())
            return ::testing::AssertionFailure() << event << " is missing or out of order";
        ++at;
    }
    return ::testing::AssertionSuccess();
}

class IntroJourney : public ::testing::Test {
protected:
    IntroJourney() : folder(fs::temp_directory_path() / ("pomvale-intro-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~IntroJourney() override { fs::remove_all(folder); }

    // A run on the seeded frame clock over the save folder `record`: in a window (SDL's offscreen
    // driver under ctest) when it takes shots, headless otherwise.
    std::vector<std::string> Run(const std::string& script, bool window,
                                 const std::string& record = "record") {
        const fs::path file = folder / "script.txt";
        std::ofstream(file) << script;
        const std::string mode = window ? "--frame-dt 0.0166666667" : "--headless";
        return RunCommand("run " + mode +
                          " --offline --lang en --seed 7 --frames 40000 --trace flow --data-dir " +
                          (folder / record).string() + " --script " + file.string() + "; echo exit=$?");
    }
    std::string Shot(const std::string& name) const { return (folder / (name + ".png")).string(); }

    // A save folder of a player at `level` whose record is edited first: `edit` rewrites the decoded
    // record's text.
    void MakeRecord(const std::string& record, int level,
                    const std::function<std::string(std::string)>& edit) {
        const fs::path made = folder / (record + "-new");
        RunCommand("playerdata new --level " + std::to_string(level) + " --out " + made.string());
        fs::create_directories(folder / record);
        for (const auto& entry : fs::directory_iterator(made)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("userData") && entry.path().extension().empty()) {
                const auto decoded = RunCommand("playerdata decode " + entry.path().string());
                std::string text;
                for (const std::string& line : decoded) text += line + "\n";
                std::ofstream(folder / "edited.json") << edit(text);
                RunCommand("playerdata encode " + (folder / "edited.json").string() + " " +
                           (folder / record / name).string());
            } else if (entry.path().extension() == ".json") {
                fs::copy_file(entry.path(), folder / record / name);
            }
        }
    }

    fs::path folder;
};

// The steps after l1_swap, typed and ended by taps. The first tap on l1_goal comes while its text
// is still typing and only completes it; the next, half a second later, ends the step. Shots, when
// named, show l1_four typed and l1_goal completed by the tap.
std::string FirstLevelSteps(const std::string& fourShot = "", const std::string& goalShot = "") {
    std::string script =
        "wait event FinishOneStepIntro\n"
        "wait 2.5\n";
    if (!fourShot.empty()) script += "shot " + fourShot + "\n";
    script +=
        "click 540,1500\n"
        "wait event StartOneStepIntro\n"
        "wait 0.1\n"
        "click 540,1500\n"
        "wait 0.2\n";
    if (!goalShot.empty()) script += "shot " + goalShot + "\n";
    script +=
        "wait 0.35\n"
        "click 540,1500\n"
        "wait event EndIntroTemp\n";
    return script;
}

long FrameOf(const std::string& line) {
    const std::size_t at = line.rfind(" frame ");
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + 7, nullptr, 10);
}

// A fresh profile: level 1 comes behind the fade, its goals, then the first swap shown through a
// hole in the mask; a drag outside the hole is refused, though it would match three (the moves stay at 15),
// the one inside ends the step once the board settles. Levels 2 to 5 follow straight from each win, each with
// its tutorial; then home, where the play button is shown, and level 6's start dialog.
TEST_F(IntroJourney, FirstSessionJourney) {
    std::string script =
        "wait event StartIntro\n"
        "shot " +
        Shot("l1_swap_typing") +
        "\n"
        "wait 2.5\n"
        "shot " +
        Shot("l1_swap_typed") +
        "\n"
        "swap 2,2 down\n"
        "wait 1\n"
        "read Game_Dialog/root/content/top/moves/count\n"
        "swap 4,3 right\n" +
        FirstLevelSteps(Shot("l1_four"), Shot("l1_goal")) +
        "read Game_Dialog/root/content/top/moves/count\n"
        "play win\n";
    for (int level = 2; level <= 5; ++level)
        script += "wait dialog Main_Level_Success\ntap Main_Level_Success/body/continue\nplay win\n";
    script +=
        "wait dialog Main_Level_Success\n"
        "tap Main_Level_Success/body/continue\n"
        "wait event ShowHomeDone\n"
        "shot " +
        Shot("home") +
        "\n"
        "wait 2.5\n"
        "shot " +
        Shot("home_play") +
        "\n"
        "tap Main_Dialog/pages/strip/home/play\n"
        "wait dialog Game_Level_Start_Dialog\n"
        "expect record _introData._finishedIntroList "
        "[\"Intro_Level_1\",\"Intro_Level_2\",\"Intro_Level_3\",\"Intro_Level_4\",\"Intro_Level_5\",\"Intro_"
        "Level_1_1\"]\n"
        "expect record _level 6\n"
        "expect record _gems 412\n"
        "expect record _energy.curValue 5\n"
        "quit\n";
    const auto lines = Run(script, true);
    const auto events = KeyEvents(lines);
    const auto expected = ReadLines(kSource / "tests/journeys/first_session_events.txt");
    EXPECT_EQ(events, expected);
    // The lists are long: name the first line where they part.
    const auto parted = std::mismatch(events.begin(), events.end(), expected.begin(), expected.end());
    if (parted.first != events.end() || parted.second != expected.end()) {
        // The whole trace goes beside the build, to compare with the list or to replace it.
        const fs::path actual = fs::path(POMVALE_BINARY_DIR) / "first_session_events.actual.txt";
        std::ofstream out(actual);
        for (const std::string& event : events) out << event << "\n";
        ADD_FAILURE() << "the trace (in " << actual.string() << ") parts from the list at its entry "
                      << (parted.second - expected.begin()) + 1 << ": got \""
                      << (parted.first != events.end() ? *parted.first : "(end)") << "\", listed \""
                      << (parted.second != expected.end() ? *parted.second : "(end)") << "\"";
    }
    // l1_goal outlived the tap that completed its text and ended with the one after it.
    std::vector<long> taps;
    long goalShown = -1, goalEnded = -1;
    for (const std::string& line : lines) {
        if (line.starts_with("flow StartOneStepIntro step=l1_goal ")) goalShown = FrameOf(line);
        if (line.starts_with("flow FinishOneStepIntro step=l1_goal ")) goalEnded = FrameOf(line);
        if (goalShown >= 0 && goalEnded < 0 && line.starts_with("journey ") &&
            line.find(" click 540,1500 ") != std::string::npos)
            taps.push_back(FrameOf(line));
    }
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_GE(goalEnded, taps[1]) << "the tap that completed the text ended the step";
    EXPECT_GE(taps[1] - taps[0], 30) << "the taps were less than half a second apart";
    // The shots were taken where the journey says, each of them once.
    for (const char* shot : {"l1_swap_typing", "l1_swap_typed", "l1_four", "l1_goal", "home", "home_play"})
        EXPECT_EQ(Count(events, std::string("shot ") + shot + ".png written"), 1u) << shot;
}

// The first level given up by a restart once its tutorial has run: the tutorial waited for the
// win, so it is not recorded and runs again on the retry, and the retry's win records it.
TEST_F(IntroJourney, AFailedFirstLevelTeachesAgainOnTheRetry) {
    const std::string swap = "wait event StartIntro 60\nwait 2.5\nswap 4,3 right\n";
    const auto lines = Run(swap + FirstLevelSteps() +
                               "sleep 1\n"
                               "tap Game_Dialog/root/content/bottom/settings\n"
                               "wait dialog Game_Settings_Dialog\n"
                               "tap Game_Settings_Dialog/root/frame/body/restart\n"
                               "wait dialog Main_Level_Exit_Notice\n"
                               "tap Main_Level_Exit_Notice/body/yes\n"
                               "wait dialog Game_Level_Start_Dialog 30\n"
                               "expect record _introData._finishedIntroList []\n"
                               "tap Game_Level_Start_Dialog/body/play\n" +
                               swap + FirstLevelSteps() +
                               "play win\n"
                               "wait dialog Main_Level_Success\n"
                               "expect record _introData._finishedIntroList [\"Intro_Level_1\"]\n"
                               "quit\n",
                           false);
    const auto events = KeyEvents(lines);
    const std::vector<std::string> expected{"flow EraseStartGame levelId=1",
                                            "flow StartIntro introName=Intro_Level_1",
                                            "flow FinishOneStepIntro step=l1_swap",
                                            "flow FinishOneStepIntro step=l1_goal",
                                            "flow EndIntroTemp introName=Intro_Level_1",
                                            "flow EraseGameFinish success=false option=RESTART",
                                            "record _introData._finishedIntroList []",
                                            "flow EraseStartGame levelId=1",
                                            "flow StartIntro introName=Intro_Level_1",
                                            "flow FinishOneStepIntro step=l1_swap",
                                            "flow FinishOneStepIntro step=l1_goal",
                                            "flow EndIntroTemp introName=Intro_Level_1",
                                            "play won level 1",
                                            "flow EndIntro introName=Intro_Level_1",
                                            "flow EraseGameFinish success=true option=NULL",
                                            "record _introData._finishedIntroList [\"Intro_Level_1\"]",
                                            "exit=0"};
    EXPECT_TRUE(InOrder(events, expected));
    EXPECT_EQ(Count(events, "flow EndIntro introName="), 1u) << "recorded only by the retry's win";
}

// Level 7 with the spades unlocked and all spent: the tutorial lends one spade, kept out of the
// record, so that a start of the program after quitting finds none and the level lends one again.
// The button is lit through the mask, then its guide page and the shown cell, where the spade goes.
// With spades of one's own nothing is lent. Level 8 lights the start dialog's booster grid.
TEST_F(IntroJourney, BoosterIntroJourney) {
    const auto spent = [](std::string text) {
        text = std::regex_replace(text, std::regex("\"_booster\": \\{[^}]*\\}"),
                                  "\"_booster\": {\"in_one_erase\": \"0\"}");
        return std::regex_replace(text, std::regex("\"_boosterUnlock\": \\{[^}]*\\}"),
                                  "\"_boosterUnlock\": {\"in_one_erase\": \"True\"}");
    };
    MakeRecord("spent", 7, spent);
    const std::string start =
        "wait event ShowHomeDone 60\n"
        "level 7\n"
        "wait dialog Game_Level_Start_Dialog\n"
        "tap Game_Level_Start_Dialog/body/play\n"
        "wait event StartIntro 60\n"
        "wait 2.5\n"
        "read Game_Dialog/root/content/bottom/boosters/booster/badge/num\n";
    const auto lent = KeyEvents(Run(start + "quit\n", false, "spent"));
    EXPECT_EQ(Count(lent, "read Game_Dialog/root/content/bottom/boosters/booster/badge/num: x1"), 1u);

    const auto again =
        KeyEvents(Run("wait event ShowHomeDone 60\n"
                      "expect record _m3UserData._booster.in_one_erase 0\n" +
                          start.substr(start.find('\n') + 1) + "shot " + Shot("l7_button") +
                          "\n"
                          "tap Game_Dialog/root/content/bottom/boosters/booster\n"
                          "wait event StartOneStepIntro\n"
                          "wait 2.5\n"
                          "shot " +
                          Shot("l7_cell") +
                          "\n"
                          "play win\n"
                          "wait dialog Main_Level_Success\n"
                          "expect record _m3UserData._booster.in_one_erase 0\n"
                          "quit\n",
                      true, "spent"));
    const std::vector<std::string> expected{
        "record _m3UserData._booster.in_one_erase 0",
        "flow EraseStartGame levelId=7",
        "flow StartIntro introName=Intro_Level_7",
        "read Game_Dialog/root/content/bottom/boosters/booster/badge/num: x1",
        "shot l7_button.png written",
        "flow FinishOneStepIntro step=l7_spade_btn",
        "flow StartOneStepIntro step=l7_spade_cell",
        "shot l7_cell.png written",
        "flow UseBoosterItemDone success=true booster=in_one_erase",
        "flow FinishOneStepIntro step=l7_spade_cell",
        "flow EndIntroTemp introName=Intro_Level_7",
        "play won level 7",
        "flow EndIntro introName=Intro_Level_7",
        "record _m3UserData._booster.in_one_erase 0",
        "exit=0"};
    EXPECT_TRUE(InOrder(again, expected));
    EXPECT_EQ(Count(again, "flow UseBoosterItemDone success=true booster=in_one_erase"), 1u);

    // Two spades of one's own: the tutorial runs, and lends none.
    MakeRecord("owned", 7, [&spent](std::string text) {
        return std::regex_replace(spent(std::move(text)), std::regex("\"in_one_erase\": \"0\""),
                                  "\"in_one_erase\": \"2\"");
    });
    const auto owned = KeyEvents(Run(start + "quit\n", false, "owned"));
    EXPECT_EQ(Count(owned, "flow StartIntro introName=Intro_Level_7"), 1u);
    EXPECT_EQ(Count(owned, "read Game_Dialog/root/content/bottom/boosters/booster/badge/num: x2"), 1u);

    // Level 8: the booster grid of the start dialog, lit until a tap once the text is typed.
    RunCommand("playerdata new --level 8 --out " + (folder / "eight").string());
    const auto eight =
        KeyEvents(Run("wait event ShowHomeDone 60\n"
                      "level 8\n"
                      "wait event StartIntro\n"
                      "wait 3\n"
                      "shot " +
                          Shot("l8_grid") +
                          "\n"
                          "click 540,1500\n"
                          "wait event FinishOneStepIntro\n"
                          "quit\n",
                      true, "eight"));
    const std::vector<std::string> grid{"flow DialogPush Game_Level_Start_Dialog",
                                        "flow StartIntro introName=Intro_Level_8", "shot l8_grid.png written",
                                        "flow FinishOneStepIntro step=l8_pre_line", "exit=0"};
    EXPECT_TRUE(InOrder(eight, grid));
}

}  // namespace
}  // namespace journeys
