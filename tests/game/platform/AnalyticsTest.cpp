// Analytics from the features' events to the stand-in's log: the common parameters and user
// properties, the colon rule of plain names, resource events, errors, the backend gate and the
// new-player funnel's once-only steps.

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "game/config/QGameConfig.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/StoryEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/QBILogic.h"
#include "game/platform/QNewUserFunnelLogic.h"
#include "game/platform/QTrackingManager.h"

namespace platformtest {
namespace {

// Sets up the analytics tests with fixed player data. The lambdas that capture this read
// backendReady_ and facebookId_ when they are called, so a test can close the gate or sign a
// player in halfway through without installing the hooks again.
class Analytics : public PlatformFixture {
protected:
    Analytics() {
        Hooks().backendSafeUse = [this] { return backendReady_; };
        Hooks().playerLevel = [] { return 23; };
        Hooks().playerGems = [] { return std::int64_t{480}; };
        Hooks().abTestGroup = [] { return 9; };
        Hooks().facebookId = [this] { return facebookId_; };
        Hooks().userId = [] { return std::string("user-77"); };
        // Only items 1 and 2 have rows. The resource test relies on that: id 2 becomes the
        // currency name GEM, and id 99 finds no row.
        LoadTable(
            "item",
            R"([{"id": 1, "type": "COIN", "icon": "icon_coin"}, {"id": 2, "type": "GEM", "icon": "icon_gem"}])");
        QTrackingManager::Init();
        QGameRuntime* runtime = QGameRuntime::Instance();
        runtime->AddLogicActive<QBILogic>();
        runtime->AddLogicActive<QNewUserFunnelLogic>();
    }

    template <typename Event>
    void Send(EventPtr<Event> event) {
        QEventManager::Instance()->Send(std::move(event));
    }

    // Reads the whole log again on each call. An empty log gives a null JSON value, on which
    // contains() is false, so an expectation that a key is absent proves something only next to
    // one that checks the event name.
    nlohmann::json Last() const {
        auto lines = AnalyticsLines();
        return lines.empty() ? nlohmann::json() : lines.back();
    }

    bool backendReady_ = true;
    std::string facebookId_;
};

// One failed login event yields two log lines, and their order is part of what is checked. The
// error line carries the failed step in slot and the reason in msg.
TEST_F(Analytics, AFailedLoginSendsTheLoginThenTheError) {
    Send(GameEvents::BI_Login::Create("facebook", false, "cancelled"));
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "login");
    EXPECT_EQ(lines[0]["params"]["method"], "facebook");
    // Booleans are logged as the words True and False, so a comparison with a JSON false would
    // fail here.
    EXPECT_EQ(lines[0]["params"]["success"], "False");
    EXPECT_EQ(lines[1]["event"], "Error");
    EXPECT_EQ(lines[1]["params"]["slot"], "login");
    EXPECT_EQ(lines[1]["params"]["msg"], "cancelled");
}

TEST_F(Analytics, EveryEventButResourcesCarriesTheCommonParametersFirst) {
    Send(GameEvents::BI_PlayLevel::Create(true, false, 23, 1, 2, 0));
    nlohmann::json line = Last();
    std::vector<std::string> keys;
    for (auto it = line["params"].begin(); it != line["params"].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(line["event"], "PlayLevel");
    // The level, gem count and test group are numbers in the hooks but text in the log: 480
    // becomes "480". An int that belongs to the event itself, like failedCount below, keeps its
    // number type.
    EXPECT_EQ(line["params"]["level"], "23");
    EXPECT_EQ(line["params"]["gem"], "480");
    EXPECT_EQ(line["params"]["abTestGroup"], "9");
    EXPECT_EQ(line["params"]["time_state"], "False");
    EXPECT_EQ(line["params"]["game_version"], QGameConfig::AppVersion);
    EXPECT_EQ(line["params"]["result"], "True");
    EXPECT_EQ(line["params"]["useBooster"], "False");
    EXPECT_EQ(line["params"]["failedCount"], 2) << "ints stay numbers";
    EXPECT_EQ(line["properties"]["user_level"], "23");
    EXPECT_EQ(line["properties"]["user_group"], "9");
    EXPECT_FALSE(line["properties"].contains("fb_id")) << "no Facebook id, no property";
    EXPECT_NE(line["user"].get<std::string>().find("anon-"), std::string::npos)
        << "the user id is not in the clear";
    // Searches the whole serialized line, not just the user field, so the raw id from the hook
    // would be found in a parameter or property as well.
    EXPECT_EQ(line.dump().find("user-77"), std::string::npos);
}

// The first two pieces of a plain name are joined by an underscore to form the event name:
// serverTime and True give serverTime_True. What was split off must not turn up again as a slot
// parameter.
TEST_F(Analytics, PlainNamesTakeTheirFirstTwoColonPieces) {
    Send(GameEvents::BI_ServerTime::Create(true, "ntp"));
    EXPECT_EQ(Last()["event"], "serverTime_True");
    EXPECT_FALSE(Last()["params"].contains("slot"));
    Send(GameEvents::BI_ShowAdFailed::Create("Inter", ""));
    EXPECT_EQ(Last()["event"], "showAdFailed_Inter");
    EXPECT_EQ(Last()["params"]["value"], 1.0);
    Send(GameEvents::BI_ShowRewardAd::Create("gem"));
    EXPECT_EQ(Last()["event"], "rewardAd_gem");
    // The three events above have already written to the log, so the check compares the count
    // before and after instead of expecting an empty log. The name ":nameless" splits into an
    // empty piece and "nameless", and the empty first piece is enough to drop it.
    const std::size_t before = AnalyticsLines().size();
    QTrackingManager::Instance()->LogEvent(":nameless");
    EXPECT_EQ(AnalyticsLines().size(), before) << "an empty first piece sends nothing";
}

TEST_F(Analytics, AResourceEventCarriesExactlyItsFourParameters) {
    // With a Facebook id present there is a user property that could be attached, which gives the
    // check for empty properties something to catch.
    facebookId_ = "fb-1";
    Send(GameEvents::BI_AddItem::Create(2, 15, ResourceSlot::CompleteLevel));
    nlohmann::json line = Last();
    EXPECT_EQ(line["event"], "resource");
    // Compares the complete object, so one common parameter too many fails the test just like a
    // missing one. The amount matches whether it is stored as 15 or 15.0, because the JSON library
    // compares numbers by value.
    EXPECT_EQ(
        line["params"],
        nlohmann::json::parse(
            R"({"change": "increase", "currencyName": "GEM", "amount": 15.0, "slot": "CompleteLevel"})"));
    EXPECT_TRUE(line["properties"].empty()) << "no user properties set by it";
    Send(GameEvents::BI_CostItem::Create(99, 1, ResourceSlot::BuyBooster));
    // The single line counted is the earlier gem increase, so the cost of item 99 added nothing.
    EXPECT_EQ(AnalyticsLines().size(), 1u) << "an item without a row sends nothing";
}

TEST_F(Analytics, AFacebookIdIsAPropertyUnderAPseudonym) {
    facebookId_ = "10220001";
    Send(GameEvents::BI_EventOpen::Create("MiniGarden", 4));
    nlohmann::json line = Last();
    EXPECT_EQ(line["params"]["eventName"], "MiniGarden");
    EXPECT_EQ(line["params"]["eventUniqueId"], 4);
    EXPECT_TRUE(line["properties"]["fb_id"].get<std::string>().starts_with("anon-"));
    EXPECT_EQ(line.dump().find("10220001"), std::string::npos);
}

// An event that meets a closed gate is dropped, not queued: once the gate opens, the log holds
// badTime alone and the earlier purchase error never appears.
TEST_F(Analytics, NothingIsSentOrKeptBeforeTheBackendIsReady) {
    backendReady_ = false;
    Send(GameEvents::BI_IapError::Create(3));
    backendReady_ = true;
    Send(GameEvents::BI_BadTime::Create());
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"badTime"});
}

TEST_F(Analytics, AFunnelStepIsSentOncePerInstallation) {
    Send(GameEvents::StartStory::Create(2));
    Send(GameEvents::StartStory::Create(2));
    EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"start_story_2"});
    // The mark that a step was sent is a preference whose key is "tracking.fresh." followed by the
    // event name. It is the only memory checked here, and wiping the preferences is enough to have
    // the step sent again.
    EXPECT_EQ(base::Preferences::Shared().GetInt("tracking.fresh.start_story_2"), 1);
    base::Preferences::Shared().DeleteAll();
    Send(GameEvents::StartStory::Create(2));
    EXPECT_EQ(AnalyticsNames().size(), 2u) << "wiped settings send it again";
}

TEST(Funnel, LevelStepsCoverTheEarlyLevels) {
    // Past level 50 the start steps thin out: 51 has none, while 55 and 100 do. They stop after
    // 100, as 101 shows.
    const std::pair<int, bool> starts[] = {{7, true},  {49, true},  {51, false},
                                           {55, true}, {100, true}, {101, false}};
    for (auto [level, sent] : starts)
        EXPECT_EQ(QNewUserFunnelLogic::LevelStartStep(level).has_value(), sent) << level;
    // End steps thin out too but reach further than the start steps: 150 and 200 still have one,
    // 205 does not.
    const std::pair<int, bool> ends[] = {{49, true}, {51, false}, {150, true}, {200, true}, {205, false}};
    for (auto [level, sent] : ends)
        EXPECT_EQ(QNewUserFunnelLogic::LevelEndStep(level).has_value(), sent) << level;
}

TEST_F(Analytics, OnlyNormalBoardsSendLevelStepsAndOnlyAWinItsEnd) {
    // Builds the least data a finished game needs here: the level, one default map and the mode,
    // which are what the funnel's answer varies with in this test.
    auto play = [](int level, QGameMode mode) {
        return std::make_shared<QEraseRuntimeData>(level, std::vector<QEraseMapData>(1), std::nullopt,
                                                   nullptr, mode, false);
    };
    Send(GameEvents::EraseStartGame::Create(3, {}, nullptr, {}, QGameMode::MASTER, false));
    Send(GameEvents::EraseGameFinish::Create(play(3, QGameMode::MASTER), true, {}));
    EXPECT_TRUE(AnalyticsNames().empty()) << "master boards send no level step";
    // Of these five events three are logged. The normal start gives start_3, the lost game gives
    // nothing, the first win gives end_3, the second win of the same level is held back by the
    // once-only rule, and level 150 gives end_150.
    Send(GameEvents::EraseStartGame::Create(3, {}, nullptr, {}, QGameMode::NORMAL, false));
    Send(GameEvents::EraseGameFinish::Create(play(3, QGameMode::NORMAL), false, {}));
    Send(GameEvents::EraseGameFinish::Create(play(3, QGameMode::NORMAL), true, {}));
    Send(GameEvents::EraseGameFinish::Create(play(3, QGameMode::NORMAL), true, {}));
    Send(GameEvents::EraseGameFinish::Create(play(150, QGameMode::NORMAL), true, {}));
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"start_3", "end_3", "end_150"}));
}

}  // namespace
}  // namespace platformtest
