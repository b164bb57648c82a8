// Binding the social network's login in the running game, on two devices (two save folders) that
// share one simulated backend: the first links its login to its own account; the second is offered
// the first's saved game with its level and loads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

TEST(SocialJourney, ASecondDeviceIsOfferedTheFirstDevicesGameAndLoadsIt) {
    Profile first(17);
    Profile second(3);
    const std::string server = first.Folder() + "-server";
    std::filesystem::remove_all(server);
    const std::string shared = " --backend-dir " + server + " --trace flow ";

    // The first device links the login and stays long enough for its record to be uploaded.
    std::vector<std::string> lines =
        RunGame("--headless --frames 6000 " + first.Argument() + shared +
                "--at '1 social login' --at '2 wait event SocialConfirmLogIn' --at '64 quit'");
    EXPECT_TRUE(Has(lines, "flow SocialConfirmLogIn confirmUse=true success=true"));
    EXPECT_FALSE(Has(lines, "flow DialogPush Main_FB_Login_Confirm_Dialog"));

    lines = RunGame("--headless --frames 6000 " + second.Argument() + shared +
                    "--at '1 social login' --at '2 wait dialog Main_FB_Login_Confirm_Dialog' "
                    "--at '3 read Main_FB_Login_Confirm_Dialog/body/record/level' "
                    "--at '4 tap Main_FB_Login_Confirm_Dialog/body/confirm' "
                    "--at '5 wait event SocialConfirmLogIn' --at '6 expect record _level 17' --at '7 quit'");
    EXPECT_TRUE(Has(lines, "read Main_FB_Login_Confirm_Dialog/body/record/level: 17"));
    EXPECT_TRUE(Has(lines, "flow SocialConfirmLogIn confirmUse=true success=true"));
    EXPECT_TRUE(Has(lines, "record _level 17"));
    std::filesystem::remove_all(server);
}

}  // namespace
}  // namespace journeys
