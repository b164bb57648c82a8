// The ends of a level played through the real game: a win with its banner, skip and complete
// dialog; a loss with the continue offer, a bought continue and giving up; leaving a running level
// by the settings (restart, quit, cancel) and the hint switch kept across levels and restarts.
// Each script takes pictures of the screens it passes; POMVALE_JOURNEY_SHOTS names a folder that
// keeps them, to be looked at.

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

long Count(const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(start); });
}

// The index of the first line starting with start at or after from; lines.size() when none.
std::size_t Find(const std::vector<std::string>& lines, const std::string& start, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].starts_with(start)) return i;
    return lines.size();
}

// The number after "KEY=" in a line, -1 when there is none.
long Field(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(key + "=");
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + key.size() + 1, nullptr, 10);
}

class LevelEndJourney : public ::testing::Test {
protected:
    LevelEndJourney() {
        const char* keep = std::getenv("POMVALE_JOURNEY_SHOTS");
        shots_ = keep && *keep ? fs::path(keep) : fs::path(profile_.Folder()) / "shots";
        fs::create_directories(shots_);
    }

    std::string Shot(const std::string& name) const { return (shots_ / (name + ".png")).string(); }

    // The game in a window (SDL's offscreen driver under ctest) on the frame clock, from the home
    // screen of a player at level 17. Seeded, so the bot's play is the same on every run; the frame
    // bound leaves room for a level's preload on a busy machine (the script quits long before it).
    std::vector<std::string> Play(const std::string& script, const std::string& name) {
        const fs::path file = fs::path(profile_.Folder()) / (name + ".txt");
        std::ofstream(file) << script;
        return RunGame("--offline --lang en --seed 3 --frame-dt 0.0166666667 --frames 30000 --trace flow " +
                       profile_.Argument() + " --script " + file.string() + "; echo exit=$?");
    }

    // The player's gems in the saved record.
    long SavedGems() {
        const auto lines =
            RunGame("--offline --headless --frames 400 --trace flow " + profile_.Argument() + " --script " +
                    WriteScript("gems", "wait event ShowHomeDone 60\nexpect record _gems -1\n"));
        for (const std::string& line : lines) {
            const std::size_t at = line.find("record _gems is ");
            if (at != std::string::npos) return std::strtol(line.c_str() + at + 16, nullptr, 10);
        }
        return -1;
    }

    std::string WriteScript(const std::string& name, const std::string& text) {
        const fs::path file = fs::path(profile_.Folder()) / (name + ".txt");
        std::ofstream(file) << text;
        return file.string();
    }

    Profile profile_{17};
    fs::path shots_;
};

// Start dialog, a pre-booster chosen, a won play, the banner skipped by a tap, the complete
// dialog with its gems and jigsaw piece, continue home; the end is reported once.
TEST_F(LevelEndJourney, LevelWinJourney) {
    const auto lines = Play(
        "wait event ShowHomeDone 60\n"
        "level 17\n"
        "wait dialog Game_Level_Start_Dialog\n"
        // The boosters just unlocked play their unlock clip first.
        "sleep 2\n"
        "tap Game_Level_Start_Dialog/body/boosters/grid/booster/button\n"
        "sleep 0.5\n"
        "shot " +
            Shot("win_start") +
            "\n"
            "tap Game_Level_Start_Dialog/body/play\n"
            "play win\n"
            "wait dialog Main_Level_Win 60\n"
            "shot " +
            Shot("win_banner") +
            "\n"
            "tap Main_Level_Win/skipRoot\n"
            "wait dialog Main_Level_Success 60\n"
            "shot " +
            Shot("win_complete") +
            "\n"
            "tap Main_Level_Success/body/continue\n"
            "wait event ShowHomeDone 30\n"
            "expect record _level 18\n"
            "expect record _energy.curValue 5\n"
            "expect record _m3UserData._failedRecordDictionary.NORMAL (absent)\n"
            "expect record _m3UserData._booster.pre_line_erase 1\n"
            "quit\n",
        "win");
    EXPECT_EQ(Count(lines, "exit=0"), 1);
    EXPECT_EQ(Count(lines, "flow EraseLevelStart mode=NORMAL "), 1);
    EXPECT_EQ(Count(lines, "flow UseBoosterItemDone success=true booster=pre_line_erase "), 1);
    EXPECT_EQ(Count(lines, "flow EraseGameFinish success=true option=NULL "), 1);
    EXPECT_EQ(Count(lines, "flow EraseGameFinish "), 1);
    EXPECT_EQ(Count(lines, "flow FinishM3Level level=17 "), 1);
    EXPECT_EQ(Count(lines, "flow PlayAudio ui_level_win "), 1);
    EXPECT_LT(Find(lines, "flow DialogPushFinish Main_Level_Win "), Find(lines, "flow EraseGameFinish "));
    const std::size_t home = Find(lines, "flow GameToHome reason=m3_success gems=");
    ASSERT_LT(home, lines.size());
    const long won = Field(lines[home], "gems");
    // The level's 5 gems and the bonus of the moves left.
    EXPECT_GE(won, 5);
    EXPECT_EQ(SavedGems(), 300 + won);
}

// Out of moves: the offer at price row 1, a purchase that gives 5 moves, a second offer at row 2,
// giving up, and the start dialog again with the retry sound; closing it goes home.
TEST_F(LevelEndJourney, LevelLoseJourney) {
    const auto lines = Play(
        "wait event ShowHomeDone 60\n"
        "level 17\n"
        "wait dialog Game_Level_Start_Dialog\n"
        "sleep 2\n"
        "tap Game_Level_Start_Dialog/body/play\n"
        "play lose\n"
        "wait dialog Main_Level_No_Move 60\n"
        "shot " +
            Shot("lose_offer_1") +
            "\n"
            "tap Main_Level_No_Move/body/offer/buy\n"
            "wait event PurchaseContinue 10\n"
            "play lose\n"
            "wait dialog Main_Level_No_Move 60\n"
            "shot " +
            Shot("lose_offer_2") +
            "\n"
            "tap Main_Level_No_Move/close\n"
            "wait dialog Game_Level_Start_Dialog 60\n"
            "shot " +
            Shot("lose_retry") +
            "\n"
            "tap Game_Level_Start_Dialog/close\n"
            "wait event ShowHomeDone 30\n"
            "expect record _m3UserData._failLevel 17\n"
            "expect record _m3UserData._constantWinCount 0\n"
            "expect record _gems 210\n"
            "quit\n",
        "lose");
    EXPECT_EQ(Count(lines, "exit=0"), 1);
    EXPECT_EQ(Count(lines, "flow PurchaseContinue row=1 cost=90 "), 1);
    EXPECT_EQ(Count(lines, "flow PurchaseContinue "), 1);
    EXPECT_EQ(Count(lines, "flow EraseIncreaseMove move=5 "), 1);
    EXPECT_EQ(Count(lines, "flow EraseTryContinueGame "), 2);
    EXPECT_EQ(Count(lines, "flow PlayAudio ui_failed "), 2);
    EXPECT_EQ(Count(lines, "flow EraseGameFinish success=false option=NULL "), 1);
    EXPECT_EQ(Count(lines, "flow PlayAudio ui_failed_restart "), 1);
    EXPECT_EQ(Count(lines, "flow GameToHome reason=m3_fail "), 1);
}

// Settings: restart asks, then reports the restart and brings the start dialog back; cancel keeps
// the level running; quit asks, then goes home. The hint switched off stays off in the next level
// and after the program is started again.
TEST_F(LevelEndJourney, LevelExitJourney) {
    const std::string settings =
        "tap Game_Dialog/root/content/bottom/settings\n"
        "wait dialog Game_Settings_Dialog\n";
    const auto lines = Play(
        "wait event ShowHomeDone 60\n"
        "level 17\n"
        "wait dialog Game_Level_Start_Dialog\n"
        "sleep 2\n"
        "tap Game_Level_Start_Dialog/body/play\n"
        "wait event EraseLevelStart 60\n"
        "sleep 1\n" +
            settings +
            "tap Game_Settings_Dialog/root/frame/body/hint/on\n"
            // The tip that says so goes after two seconds.
            "sleep 2.5\n"
            "shot " +
            Shot("exit_settings") +
            "\n"
            "tap Game_Settings_Dialog/root/frame/body/restart\n"
            "wait dialog Main_Level_Exit_Notice\n"
            "shot " +
            Shot("exit_confirm") +
            "\n"
            "tap Main_Level_Exit_Notice/body/yes\n"
            "wait dialog Game_Level_Start_Dialog 30\n"
            "tap Game_Level_Start_Dialog/body/play\n"
            "wait event EraseLevelStart 60\n"
            "sleep 1\n" +
            settings +
            "tap Game_Settings_Dialog/root/frame/body/quit\n"
            "wait dialog Main_Level_Exit_Notice\n"
            "tap Main_Level_Exit_Notice/body/no\n"
            "sleep 1\n" +
            settings +
            "tap Game_Settings_Dialog/root/frame/body/quit\n"
            "wait dialog Main_Level_Exit_Notice\n"
            "tap Main_Level_Exit_Notice/body/yes\n"
            "wait event ShowHomeDone 30\n"
            "expect record _m3UserData._isHintEnable False\n"
            "quit\n",
        "exit");
    EXPECT_EQ(Count(lines, "exit=0"), 1);
    const std::size_t restart = Find(lines, "flow EraseGameFinish success=false option=RESTART ");
    ASSERT_LT(restart, lines.size());
    EXPECT_LT(restart, Find(lines, "flow DialogPush Game_Level_Start_Dialog ", restart));
    EXPECT_EQ(Count(lines, "flow EraseLevelStart mode=NORMAL "), 2);
    EXPECT_EQ(Count(lines, "flow EraseGameFinish success=false option=MANUALLY_EXIT "), 1);
    EXPECT_EQ(Count(lines, "flow EraseGameFinish "), 2);
    EXPECT_EQ(Count(lines, "flow GameToHome reason=m3_fail "), 1);

    // A new start of the program reads the hint switch back off.
    const auto again =
        RunGame("--offline --headless --frames 400 --trace flow " + profile_.Argument() + " --script " +
                WriteScript("again",
                            "wait event ShowHomeDone 60\n"
                            "expect record _m3UserData._isHintEnable False\n"
                            "quit\n") +
                "; echo exit=$?");
    EXPECT_EQ(Count(again, "record _m3UserData._isHintEnable False"), 1);
    EXPECT_EQ(Count(again, "exit=0"), 1);
}

}  // namespace
}  // namespace journeys
