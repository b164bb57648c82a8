// The settings page in the running game, through the same input as a player's: a switched-off music
// switch is still off after a restart, the language list switches the home screen's texts at once,
// and an avatar chosen and a name typed in the profile are saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

// Compares the whole line, not its start, so a label that reads "Starting" would not pass for
// "Start".
bool Printed(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& printed : lines)
        if (printed == line) return true;
    return false;
}

// Each call is one full start and end of the game. Two calls with the same profile share its
// folder, which is how a test restarts the game on saved data; the script file is simply
// overwritten. The shell's echo turns the exit status into a printed line such as "exit=0", which
// the tests look for.
std::vector<std::string> Play(const Profile& profile, const std::string& script) {
    const std::string file = profile.Folder() + "/journey.txt";
    std::ofstream(file) << script;
    return RunGame("--headless --offline --lang en --seed 5 --frames 3000 " + profile.Argument() +
                   " --script '" + file + "'; echo exit=$?");
}

// The stored switch: 0 for off, 1 for on, and -1 when nothing usable is there. Parsing with
// exceptions turned off gives a discarded value for a missing or broken file, which is not an
// object and so ends as -1. The key is one flat name with a dot in it, not a path into nested
// objects.
int StoredMusic(const Profile& profile) {
    std::ifstream in(profile.Folder() + "/preferences.json");
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    return stored.is_object() ? stored.value("settings.music", -1) : -1;
}

// The common start of the scripts that go through the settings page. Callers wrap it in
// std::string first, because two plain character pointers cannot be joined with +.
constexpr const char* kOpenSettings =
    "wait 1\n"
    "tap Main_Dialog/bottom/menu/setting\n"
    "wait 1.2\n";

// The preference file is read after each run, so the value goes to 0 and then back to 1; the
// second value shows that the tap on the slash really reached the switch.
TEST(SettingsJourney, MusicSwitchedOffStaysOffAfterARestart) {
    const Profile profile;
    auto lines =
        Play(profile, std::string(kOpenSettings) + "tap Main_Setting_Dialog/panel/music\nwait 0.5\nquit\n");
    ASSERT_TRUE(Printed(lines, "exit=0")) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(StoredMusic(profile), 0);
    // After the restart the slash shows (a tap on a hidden object fails the run), and turns it back on.
    lines = Play(profile,
                 std::string(kOpenSettings) + "tap Main_Setting_Dialog/panel/music/off\nwait 0.5\nquit\n");
    ASSERT_TRUE(Printed(lines, "exit=0")) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(StoredMusic(profile), 1);
}

// Reads the same home label before and after the choice within one run, so the change from "Home"
// to "Start" cannot come from a restart.
TEST(SettingsJourney, TheLanguageListSwitchesTheHomeScreenAtOnce) {
    const Profile profile;
    const auto lines = Play(profile,
                            "wait 1\n"
                            "read Main_Dialog/bottom/menu/home/label\n"
                            "push otherui/Game_Language\n"
                            "wait dialog Game_Language\n"
                            "tap Game_Language/body/grid/DE\n"
                            "wait 1\n"
                            "read Main_Dialog/bottom/menu/home/label\n"
                            "read Main_Dialog/bottom/menu/setting/label\n"
                            "quit\n");
    ASSERT_TRUE(Printed(lines, "exit=0")) << (lines.empty() ? "" : lines.back());
    EXPECT_TRUE(Printed(lines, "read Main_Dialog/bottom/menu/home/label: Home"));
    EXPECT_TRUE(Printed(lines, "read Main_Dialog/bottom/menu/home/label: Start"));
    EXPECT_TRUE(Printed(lines, "read Main_Dialog/bottom/menu/setting/label: Optionen"));
}

// The four escaped bytes in the typed name are one emoji in UTF-8, and the saved name must come
// out without it. The last escape ends at the T only because T is no hex digit; a letter from A to
// F there would be read as part of it.
TEST(SettingsJourney, AChosenAvatarAndATypedNameAreSaved) {
    const Profile profile;
    const auto lines = Play(profile, std::string(kOpenSettings) +
                                         "tap Main_Setting_Dialog/panel/menu/profile\n"
                                         "wait dialog Main_Edit_Profile_Dialog\n"
                                         "tap Main_Edit_Profile_Dialog/body/list/viewport/content/avatar9\n"
                                         "wait 0.3\n"
                                         "tap Main_Edit_Profile_Dialog/body/ok\n"
                                         "wait 1\n"
                                         "tap Main_Setting_Dialog/panel/avatar\n"
                                         "wait dialog Main_Edit_Profile_Dialog\n"
                                         "tap Main_Edit_Profile_Dialog/body/name/edit\n"
                                         "wait dialog Main_ChangeName_Dialog\n"
                                         "tap Main_ChangeName_Dialog/body/top/row/input\n"
                                         "type Plum\xF0\x9F\x8D\x91Tree\n"
                                         "wait 0.3\n"
                                         "tap Main_ChangeName_Dialog/body/ok\n"
                                         "wait 1\n"
                                         "read Main_Edit_Profile_Dialog/body/name/label\n"
                                         "expect record _userAvatarId 9\n"
                                         "expect record _userName PlumTree\n"
                                         "expect record _changeNameTimes 1\n"
                                         "quit\n");
    // Exit 0 also stands for the avatar and the rename count, which are checked only by the
    // script's expect lines: one that does not hold ends the run with 1.
    ASSERT_TRUE(Printed(lines, "exit=0")) << (lines.empty() ? "" : lines.back());
    EXPECT_TRUE(Printed(lines, "read Main_Edit_Profile_Dialog/body/name/label: PlumTree"))
        << "the emoji went";
    EXPECT_TRUE(Printed(lines, "record _userName PlumTree"));
}

}  // namespace
}  // namespace journeys
