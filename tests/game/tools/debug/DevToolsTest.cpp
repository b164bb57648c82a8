// The developer panel's commands reaching the player record and the clock, its read-out table and
// error line, the robot's stop, and the debug log buffer's bounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/records/QSuperSaleData.h"
#include "game/tools/debug/QCommonDebugDialog.h"
#include "game/tools/debug/QDebugLogger.h"
#include "game/tools/debug/QEditorAd.h"
#include "game/tools/debug/QRobotPlayer.h"
#include "game/ui/dialogs/QDialogAssets.h"

namespace devtoolstest {
namespace {

// Tests press the panel's items through their own callbacks and then look at the player record,
// the clock or the panel's texts, so the path from button label to effect is covered without any
// drawing.
class DeveloperPanel : public gametoolstest::GameToolsFixture {
protected:
    // The player data logic is made active before the panel is added, so the record that the
    // commands change is in place once the first button is pressed.
    DeveloperPanel() {
        QGameRuntime::Instance()->AddLogicActive<QUserDataLogic>();
        panel_ = &engine::GameObject::Create("Common_Debug_Dialog").AddComponent<QCommonDebugDialog>();
    }

    // Presses a tab's button after typing `first` and `second` into the control's text fields.
    void Press(GMGroupKind kind, const std::string& button, const std::string& first = "",
               const std::string& second = "") {
        // A label that is missing from the tab fails here. ASSERT_NE leaves only this helper, so
        // the calling test goes on and may report follow-up failures.
        const GMUIItem* item = panel_->FindItem(kind, button);
        ASSERT_NE(item, nullptr) << button;
        // Three kinds of press share this helper. A plain button ignores both texts. An input item
        // can answer to two labels: its btnName runs inputCallback1, and the other label under
        // which FindItem returned it runs inputCallback2.
        if (item->type == GMUIType::BUTTON)
            item->btnCallback();
        else if (item->btnName == button)
            item->inputCallback1(first, second);
        else
            item->inputCallback2(first, second);
    }
    std::string Line(const std::string& key) const {
        auto it = panel_->logDict().find(key);
        return it == panel_->logDict().end() ? "<none>" : it->second;
    }

    // Looks at the scene's root objects only, and counts one when both the name and the robot
    // component match.
    int Robots() {
        int count = 0;
        for (engine::GameObject* root : World().Roots())
            if (root->Name() == "RobotPlayer" && root->GetComponent<robot::QRobotPlayer>()) ++count;
        return count;
    }

    QCommonDebugDialog* panel_ = nullptr;
};

// The group names are collected in the order in which gmGroups() iterates, so index 0 of
// currentGroup() means the INPUT tab.
TEST_F(DeveloperPanel, TabsComeInTheirOrderWithTheFirstOpen) {
    std::vector<std::string> names;
    for (const auto& [kind, group] : panel_->gmGroups()) names.push_back(group.groupName);
    EXPECT_EQ(names, (std::vector<std::string>{"INPUT", "COMMON", "MATCH3", "EVENT"}));
    EXPECT_EQ(panel_->currentGroup(), 0);
    EXPECT_FALSE(panel_->PanelShown());
}

TEST_F(DeveloperPanel, ResourceCommandsReachTheRecord) {
    QUserData& player = Player();
    // Starting from zero coins lets the next checks use absolute numbers: 500000 after adding, 0
    // after taking the same amount away.
    player.SetCoins(0);
    Press(GMGroupKind::COMMON, "加金币");
    EXPECT_EQ(player.GetCoins(), 500000);
    Press(GMGroupKind::COMMON, "减金币");
    EXPECT_EQ(player.GetCoins(), 0);
    // The gem balance is left as the fixture set it up, so the gem checks are written relative to
    // this reading.
    const std::int64_t gems = player.GetGems();
    Press(GMGroupKind::COMMON, "加钻石");
    EXPECT_EQ(player.GetGems(), gems + 10000);

    // Item id 2 is the gem; a count or id that is not a positive number changes nothing.
    Press(GMGroupKind::INPUT, "添加item", "2", "5");
    EXPECT_EQ(player.GetGems(), gems + 10005);
    // The rows are a zero count, a zero id, an id that is no number, an empty count and a negative
    // count. Each one goes through both the adding and the reducing button.
    for (const auto& [id, count] : std::vector<std::pair<std::string, std::string>>{
             {"2", "0"}, {"0", "5"}, {"x", "5"}, {"2", ""}, {"2", "-3"}}) {
        Press(GMGroupKind::INPUT, "添加item", id, count);
        Press(GMGroupKind::INPUT, "减少item", id, count);
        EXPECT_EQ(player.GetGems(), gems + 10005) << id << " " << count;
    }
    Press(GMGroupKind::INPUT, "减少item", "2", "5");
    EXPECT_EQ(player.GetGems(), gems + 10000);
}

TEST_F(DeveloperPanel, LevelCommandsSetTheLevelAndForgetFailedPlays) {
    QUserData& player = Player();
    // A failure is recorded in both modes first. Without them the zero counts checked below would
    // hold even if the command cleared nothing.
    player.m3UserData().RecordFailed(QGameMode::NORMAL);
    player.m3UserData().RecordFailed(QGameMode::MASTER);
    Press(GMGroupKind::INPUT, "设置等级", "12");
    EXPECT_EQ(player.GetLevel(), 12);
    // The level set is the one to be played next, so setting 12 leaves 11 as the last finished
    // level.
    EXPECT_EQ(player.GetFinishedLevel(), 11);
    EXPECT_EQ(player.m3UserData().GetFailedCount(QGameMode::NORMAL), 0);
    EXPECT_EQ(player.m3UserData().GetFailedCount(QGameMode::MASTER), 0);
    // Zero, a negative number, a word and an empty text are turned down, and the level stays at
    // the 12 set above.
    for (const char* bad : {"0", "-2", "twelve", ""}) {
        Press(GMGroupKind::INPUT, "设置等级", bad);
        EXPECT_EQ(player.GetLevel(), 12) << bad;
    }
    // This button steps on from the current level, 12 to 13, rather than setting a fixed one.
    Press(GMGroupKind::COMMON, "加等级");
    EXPECT_EQ(player.GetLevel(), 13);
    Press(GMGroupKind::INPUT, "设置分组", "7");
    EXPECT_EQ(player.abTestGroup(), 7);
}

TEST_F(DeveloperPanel, LevelChestsUpToALevelAreSpentTwice) {
    QLevelChestData& chests = Player().levelChestData();
    // The limit 30 lies between the two chest levels: the chest at 20 is reached and gets a
    // claimed count of 2, while the one at 40 keeps 0.
    Press(GMGroupKind::INPUT, "打开关卡宝箱", "30");
    EXPECT_EQ(chests.GetChestClaimedCount(20), 2);  // the fixture's chest levels are 20 and 40
    EXPECT_EQ(chests.GetChestClaimedCount(40), 0);
    Press(GMGroupKind::COMMON, "清宝箱数据");
    EXPECT_EQ(chests.GetChestClaimedCount(20), 0);
}

TEST_F(DeveloperPanel, SaleLadderAndShortageCountsChangeInTheRecord) {
    QSuperSaleData& sale = Player().superSaleData();
    Press(GMGroupKind::INPUT, "设置促销", "2", "3");
    EXPECT_EQ(sale.group(), 2);
    EXPECT_EQ(sale.tier(), 3);
    // Group 0 is refused, so the group stays at the 2 set before.
    Press(GMGroupKind::INPUT, "设置促销", "0", "1");
    EXPECT_EQ(sale.group(), 2);
    // Two presses show that the count adds up, which one press could not tell from a count that is
    // set to 1.
    Press(GMGroupKind::EVENT, "钻石短缺次数+1");
    Press(GMGroupKind::EVENT, "钻石短缺次数+1");
    EXPECT_EQ(sale.needGemTimes(), 2);
    Press(GMGroupKind::EVENT, "钻石短缺次数归0");
    EXPECT_EQ(sale.needGemTimes(), 0);
}

TEST_F(DeveloperPanel, ClockShiftsMoveGameTime) {
    // The clock is synchronised to a fixed moment first, so both shifts are measured from a known
    // start.
    QNewTimeUtils::SyncServerTime(1'700'000'000);
    const std::int64_t before = QNewTimeUtils::GetServerTime();
    Press(GMGroupKind::COMMON, "加一天");
    // The clock may run on while the test executes, hence the tolerance of two seconds instead of
    // equality.
    EXPECT_NEAR(QNewTimeUtils::GetServerTime() - before, 86400, 2);
    Press(GMGroupKind::INPUT, "调秒数", "-3600");
    // Shifts add up and may be negative: one day forward and one hour back leave 86400 - 3600 =
    // 82800 seconds from the start.
    EXPECT_NEAR(QNewTimeUtils::GetServerTime() - before, 86400 - 3600, 2);
}

// A seconds text that is not a number fails loudly: it reaches the log as an exception, which
// opens the panel on its "error" line, and the clock stays.
TEST_F(DeveloperPanel, AnExceptionOpensThePanelOnItsErrorLine) {
    QNewTimeUtils::SyncServerTime(1'700'000'000);
    const std::int64_t before = QNewTimeUtils::GetServerTime();
    Press(GMGroupKind::INPUT, "调秒数", "soon");
    RunFrames(1);
    // The failed text must not shift the clock, not even to zero, so the time is compared with the
    // reading taken before the press.
    EXPECT_NEAR(QNewTimeUtils::GetServerTime(), before, 2);
    EXPECT_TRUE(panel_->PanelShown());
    EXPECT_NE(Line("error").find("soon"), std::string::npos) << Line("error");

    panel_->OnShow();
    // An exception logged by code outside the panel has the same effect as one raised by a
    // command, and its text takes the "error" line.
    base::Log::Exception("somewhere else", std::runtime_error("boom"));
    RunFrames(1);
    EXPECT_TRUE(panel_->PanelShown());
    EXPECT_NE(Line("error").find("boom"), std::string::npos) << Line("error");
}

TEST_F(DeveloperPanel, ReadOutsFillTheTableAndComeBackAfterAClear) {
    // A value sent as an event lands in the table under its key, and the label shows it as one
    // "key: value" line.
    QEventManager::Instance()->Send(GameEvents::DebugSetValue::Create("speed", "fast"));
    EXPECT_EQ(Line("speed"), "fast");
    EXPECT_NE(panel_->logLabel().find("speed: fast\n"), std::string::npos);
    Press(GMGroupKind::COMMON, "清除游戏日志");
    EXPECT_TRUE(panel_->logDict().empty());
    EXPECT_TRUE(panel_->logLabel().empty());
    // Clearing empties the table but does not stop the read-outs: the next UpdateHandle writes the
    // panel's own values again, here the test group of the player.
    panel_->UpdateHandle();
    EXPECT_EQ(Line("abTestGroup"), std::to_string(Player().abTestGroup()));

    // Log texts are appended in sending order, each closed by a line break. They are kept apart
    // from the key table and have a clear button of their own.
    QEventManager::Instance()->Send(GameEvents::DebugLog::Create("first"));
    QEventManager::Instance()->Send(GameEvents::DebugLog::Create("second"));
    EXPECT_EQ(panel_->logText(), "first\nsecond\n");
    Press(GMGroupKind::COMMON, "清除堆栈日志");
    EXPECT_EQ(panel_->logText(), "");
}

TEST_F(DeveloperPanel, StopRemovesEveryRobotAndTheirPendingSteps) {
    EXPECT_EQ(Robots(), 0);
    // Every press adds another robot, so the stop button has more than one to remove. The frame in
    // between lets each start before the next press.
    for (int i = 0; i < 2; ++i) {
        Press(GMGroupKind::MATCH3, "自动玩");
        RunFrames(1);
    }
    EXPECT_EQ(Robots(), 2);
    // Once robots are playing, the player record reports ads as removed.
    EXPECT_TRUE(Player().removeAds());
    Press(GMGroupKind::MATCH3, "自停止动玩");
    // One frame would be enough to see the objects go. The long run also gives a timed step that
    // outlived its robot the chance to fire before the count is taken.
    RunFrames(120);  // past the robots' one-second waits
    EXPECT_EQ(Robots(), 0);
}

class DebugLogger : public gametoolstest::GameToolsFixture {};

TEST_F(DebugLogger, KeepsTheNewestSixtyLines) {
    QDebugLogger& logger = *QDebugLogger::Instance();
    for (int i = 1; i <= 61; ++i) logger.HandleLog("line " + std::to_string(i), "", base::LogLevel::Info);
    ASSERT_EQ(logger.log().size(), QDebugLogger::kMaxLines);
    EXPECT_EQ(logger.log().front(), "line 2");
    EXPECT_EQ(logger.log().back(), "line 61");

    engine::GameObject& label = engine::GameObject::Create("log text");
    label.AddComponent<engine::RectTransform>();
    auto& text = label.AddComponent<engine::UiText>();
    // Switch toggles the text object and returns whether it is now shown. The first call shows it
    // and fills in the buffered lines, the second hides it.
    EXPECT_TRUE(logger.Switch(&text));
    EXPECT_TRUE(label.ActiveSelf());
    // rfind with position 0 can match only at the very start, so this checks that the text begins
    // with these two lines.
    EXPECT_EQ(text.GetText().rfind("line 2\nline 3\n", 0), 0u);
    EXPECT_NE(text.GetText().find("line 61\n"), std::string::npos);
    EXPECT_FALSE(logger.Switch(&text));
    EXPECT_FALSE(label.ActiveSelf());
}

TEST_F(DebugLogger, LinesOfTheGameLogJoinInTheNextFrame) {
    // Init comes before the line is logged, since the test relies on the logger taking part in the
    // game log from here on.
    QDebugLogger::Init();
    base::Log::Info("a line of the game");
    RunFrames(1);
    // Reading back() of an empty container is undefined, so an empty log has to end the test here.
    ASSERT_FALSE(QDebugLogger::Instance()->log().empty());
    // The message is searched for inside the stored line, so text added around it does not matter.
    EXPECT_NE(QDebugLogger::Instance()->log().back().find("a line of the game"), std::string::npos);
}

// The simulated ad page, from the built bundle, with a trace of the ad events it sends.
class SimulatedAd : public gametoolstest::GameToolsFixture {
protected:
    SimulatedAd() {
        QDialogAssets::Reset();  // the shipped templates, from the built bundles
        auto* bus = QEventManager::Instance();
        // All listeners write into one list, so a single comparison covers which events were sent,
        // how often and in what order.
        auto say = [this](std::string line) { sent_.push_back(std::move(line)); };
        listeners_.push_back(
            bus->Listen<GameEvents::OpenRewardVideoAdSuccess>([say](auto*) { say("open video"); }));
        listeners_.push_back(
            bus->Listen<GameEvents::OpenInterstitialAdSuccess>([say](auto*) { say("open inter"); }));
        listeners_.push_back(bus->Listen<GameEvents::UserEarnedReward>([say](auto*) { say("reward"); }));
        listeners_.push_back(
            bus->Listen<GameEvents::CloseRewardVideoAd>([say](auto*) { say("close video"); }));
        listeners_.push_back(
            bus->Listen<GameEvents::CloseInterstitialAd>([say](auto*) { say("close inter"); }));
    }
    // Opens a page and lets one frame pass before a test looks at it. The check is an EXPECT
    // because gtest's ASSERT macros need a function that returns void.
    QEditorAd& Open(AdType type) {
        QEditorAd* ad = QEditorAd::Open(type);
        EXPECT_NE(ad, nullptr);
        RunFrames(1);
        return *ad;
    }
    // An empty reference counts as not shown, and so does an object whose own flag is on while a
    // parent is switched off.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }

    std::vector<std::string> sent_;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(SimulatedAd, AVideoPaysOnlyWhenFinishedWithItsReward) {
    QEditorAd& closed = Open(AdType::REWARDVIDEO);
    EXPECT_TRUE(Shown(closed.rvReward));
    EXPECT_TRUE(Shown(closed.rvClose));
    EXPECT_FALSE(Shown(closed.interstitialClose));
    EXPECT_FALSE(Shown(closed.bannerRoot));
    // Closing early sends the close event without a reward before it.
    closed.OnRvClose();
    EXPECT_EQ(sent_, (std::vector<std::string>{"open video", "close video"}));

    sent_.clear();
    // The reward has to go out before the close event, and finishing sends both from one call.
    Open(AdType::REWARDVIDEO).OnRvReward();
    EXPECT_EQ(sent_, (std::vector<std::string>{"open video", "reward", "close video"}));

    sent_.clear();
    QEditorAd& inter = Open(AdType::INTERSTITIAL);
    // The reference turns false once the page is destroyed, which the plain C++ reference above
    // could not show.
    engine::Ref<QEditorAd> page(&inter);
    EXPECT_TRUE(Shown(inter.interstitialClose));
    EXPECT_FALSE(Shown(inter.rvReward));
    inter.OnInterClose();
    // Both presses fall into the same frame, while the page still exists; it is gone after the
    // frame that follows.
    inter.OnInterClose();  // a second press of a closing page sends nothing more
    EXPECT_EQ(sent_, (std::vector<std::string>{"open inter", "close inter"}));
    RunFrames(1);
    EXPECT_FALSE(page);
}

TEST_F(SimulatedAd, HidingTheBannerLeavesOtherAdsOpen) {
    // Both pages are held by Ref, because the banner is destroyed during the test and must still
    // be open to a check afterwards.
    engine::Ref<QEditorAd> banner(&Open(AdType::BANNER));
    engine::Ref<QEditorAd> video(&Open(AdType::REWARDVIDEO));
    EXPECT_TRUE(Shown(banner->bannerRoot));
    EXPECT_FALSE(Shown(banner->interAndRvRoot));
    // The event reaches the bus while two pages are open, and only the banner page may act on it.
    QEventManager::Instance()->Send(GameEvents::HideBannerAd::Create());
    RunFrames(1);
    EXPECT_FALSE(banner);
    EXPECT_TRUE(video);
}

TEST_F(SimulatedAd, ASurveyAnswersItsCallbackInsteadOfEvents) {
    std::vector<std::pair<bool, float>> answers;
    for (bool finish : {true, false}) {
        QEditorAd& page = Open(AdType::REWARDVIDEO);
        // Opening the page has already sent "open video", before the survey callback is set. The
        // list is emptied here so that it shows only what the answer sends.
        sent_.clear();
        page.InitBySurvey([&answers](bool done, float share) { answers.emplace_back(done, share); });
        finish ? page.OnRvReward() : page.OnRvClose();
        EXPECT_TRUE(sent_.empty());
    }
    // Finishing answers true with a share of 1, closing answers false with a share of 0, one
    // answer for each page.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, float>>{{true, 1.0f}, {false, 0.0f}}));
}

}  // namespace
}  // namespace devtoolstest
