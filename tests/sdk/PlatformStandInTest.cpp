// The local notification and analytics services: what they keep, what they drop and what they
// write where the player and the tests read it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/PostQueue.h"
#include "base/Preferences.h"
#include "sdk/analytics/local/LocalAnalytics.h"
#include "sdk/notifications/local/LocalNotifications.h"
#include "sdk/service/ServiceSettings.h"

namespace {

// Gives the file-writing services an empty data folder, default service modes and an empty post
// queue, so what a test reads back was written by that test.
class PlatformStandIns : public ::testing::Test {
protected:
    PlatformStandIns() {
        folder_ =
            std::filesystem::temp_directory_path() / ("pomvale-sdk-platform-" + std::to_string(::getpid()));
        // A folder left by an ended run with the same process id would add its old log lines and
        // schedule to this test. Removing a folder that doesn't exist is not an error.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        base::Preferences::SetDataFolder(folder_);
        sdk::ServiceSettings::ResetForTests();
        base::PostQueue::Main().Clear();
    }
    ~PlatformStandIns() override {
        sdk::ServiceSettings::ResetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Reads the log as one JSON document per line. A missing file gives an empty list, while a
    // malformed line makes parse throw and so fails the test.
    std::vector<nlohmann::json> LogLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(sdk::LocalAnalytics::LogFile());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::filesystem::path folder_;
};

TEST_F(PlatformStandIns, NotificationsNeedTheirChannelAndReplaceByIdAndTheFileFollowsAFrameLater) {
    sdk::LocalNotifications notifications;
    // A notification for an unregistered channel is dropped, not held back: registering the
    // channel afterwards doesn't bring it into the list checked below.
    notifications.Send({1, "PomvaleChannel", "Too early", "", "", "", "", 200});
    EXPECT_TRUE(notifications.Scheduled().empty()) << "no channel yet";
    notifications.RegisterChannel({"PomvaleChannel", "Default Channel", "Generic notifications"});
    notifications.Send({1, "PomvaleChannel", "First", "", "", "", "", 300});
    notifications.Send({2, "PomvaleChannel", "Sooner", "", "", "", "", 100});
    // Id 1 is sent again, so its entry at 300 gives way to the one at 400. With id 2 at 100 that
    // leaves two entries, ordered by the last field and not by the order of sending: "Sooner",
    // then "Replaced".
    notifications.Send({1, "PomvaleChannel", "Replaced", "", "", "", "", 400});
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    EXPECT_EQ(notifications.Scheduled()[0].title, "Sooner");
    EXPECT_EQ(notifications.Scheduled()[1].title, "Replaced");
    EXPECT_FALSE(std::filesystem::exists(sdk::LocalNotifications::ScheduleFile()))
        << "written once, a frame later";
    base::PostQueue::Main().Drain();
    auto file = nlohmann::json::parse(std::ifstream(sdk::LocalNotifications::ScheduleFile()));
    EXPECT_EQ(file["scheduled"].size(), 2u);
    notifications.Cancel(2);
    notifications.CancelAll();
    // Both cancellations come before this one drain, after which the file must show the emptied
    // schedule and not the two entries from before.
    base::PostQueue::Main().Drain();
    file = nlohmann::json::parse(std::ifstream(sdk::LocalNotifications::ScheduleFile()));
    EXPECT_TRUE(file["scheduled"].empty());
}

TEST_F(PlatformStandIns, AnalyticsWritesOnlyOnceEnabledAndKeepsPeopleOutOfTheLog) {
    sdk::LocalAnalytics analytics;
    // Collection is still off here, so this event is lost and not saved up; that is why a single
    // line is expected later.
    analytics.LogEvent("before", {});
    analytics.SetCollectionEnabled(true);
    analytics.SetUserId("player-42");
    analytics.SetUserProperty("fb_id", "1234567");
    analytics.SetUserProperty("user_level", "8");
    // The three parameters cover text, whole number and fraction. The checks below compare with
    // numbers, which would fail if the log held them as strings.
    analytics.LogEvent("login",
                       {{"method", std::string("guest")}, {"count", std::int64_t{2}}, {"value", 1.5}});
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "login");
    EXPECT_EQ(lines[0]["params"]["count"], 2);
    EXPECT_EQ(lines[0]["params"]["value"], 1.5);
    EXPECT_EQ(lines[0]["user"], sdk::LocalAnalytics::Pseudonym("player-42"));
    EXPECT_EQ(lines[0]["properties"]["user_level"], "8");
    // Searching the whole line as text finds a raw user id or fb_id value under any key, including
    // keys not checked above.
    const std::string text = lines[0].dump();
    EXPECT_EQ(text.find("player-42"), std::string::npos);
    EXPECT_EQ(text.find("1234567"), std::string::npos);
    // Two users must stay distinguishable, so a fixed placeholder in place of the id would not
    // pass.
    EXPECT_NE(sdk::LocalAnalytics::Pseudonym("player-42"), sdk::LocalAnalytics::Pseudonym("player-43"));
}

TEST_F(PlatformStandIns, AnalyticsOutOfReachKeepsEventsAndToldToFailDropsThem) {
    sdk::LocalAnalytics analytics;
    analytics.SetCollectionEnabled(true);
    // The mode is changed on a live object, so it has to be looked up when an event is logged.
    // Offline still writes the line, marked as not sent; Fail writes none.
    sdk::ServiceSettings::SetMode("analytics", sdk::ServiceMode::Offline);
    analytics.LogEvent("queued", {});
    sdk::ServiceSettings::SetMode("analytics", sdk::ServiceMode::Fail);
    analytics.LogEvent("dropped", {});
    auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "queued");
    EXPECT_EQ(lines[0]["sent"], false);
}

}  // namespace
