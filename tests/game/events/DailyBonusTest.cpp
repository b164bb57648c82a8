// The daily bonus: its saved record, the rows of each A/B group, the unlock, the once-a-day pop-up,
// the claim through the shipped dialog and the next day at 05:00 UTC.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DailyFixture.h"
#include "base/Preferences.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/events/daily_bonus/QDailyBonusHelper.h"
#include "game/events/daily_bonus/QDailyBonusLogic.h"
#include "game/events/daily_bonus/QMainDailyBonusDialog.h"
#include "game/home/QGameLogic.h"
#include "game/home/QPopDialogLogic.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDailyBonusData.h"
#include "game/ui/dialogs/QUIManager.h"

namespace dailytest {
namespace {

// 2024-01-01 04:59:58 UTC: two seconds before the game day turns.
constexpr std::int64_t kBeforeFive = 1'704'085'198;

// Runs the bonus logic on the shipped reward table. Level 5 leaves the feature locked, and tests
// open it by raising the level to 8. There is no server time at first, so tests that need the
// pop-up set it themselves.
class DailyBonus : public DailyFixture {
protected:
    DailyBonus() {
        LoadTable("daily_bonus",
                  ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/daily_bonus.json"));
        Player().SetLevel(5);
        logic_ = &QGameRuntime::Instance()->AddLogicActive<QDailyBonusLogic>();
    }

    QDailyBonusData& Data() { return Player().dailyBonusData(); }
    static QMenuButtonManager::ButtonState& Button() {
        return QMenuButtonManager::Instance().GetState(MenuButtonId::Daily_Bonus);
    }
    // Offers the pop-up row; "unanswered", or the name of the dialog handed back ("none" for null).
    std::string Offer() {
        // The starting value survives only if nobody calls back, which keeps a declined offer
        // apart from one answered with a null dialog.
        std::string answer = "unanswered";
        Send(GameEvents::TryPopDialog::Create(PopCondition::game_start, PopEvent::daily_bonus, 0,
                                              [&answer](engine::Ref<QGameDialogBase> dialog) {
                                                  answer = dialog ? dialog->dialogName() : "none";
                                              },
                                              {}));
        return answer;
    }

    QDailyBonusLogic* logic_ = nullptr;
};

TEST_F(DailyBonus, TheRecordOffersTheNextDayOnlyAfterAClaimAndStopsAtTheEighth) {
    EXPECT_EQ(Data().ToJson().dump(), R"({"_currentDay":"0","_rewardDay":"0"})");
    // The key carries the current day's number and marks its pop-up as shown. RefreshReward
    // removes it before moving on from that day.
    base::Preferences::Shared().SetInt("dailybonusKey0", 1);
    Data().RefreshReward();
    EXPECT_FALSE(base::Preferences::Shared().HasKey("dailybonusKey0")) << "the ending day's mark goes";
    EXPECT_EQ(Data().currentDay(), 1);
    EXPECT_TRUE(Data().HasNewReward());
    // An unclaimed day stays offered through any number of day changes.
    Data().RefreshReward();
    Data().RefreshReward();
    EXPECT_EQ(Data().ToJson().dump(), R"({"_currentDay":"1","_rewardDay":"0"})");
    // A day change moves currentDay on only when rewardDay has caught up with it. Each pass claims
    // and then refreshes, going from 1/0 to 1/1 to 2/1. On the eighth pass the refresh has no
    // further day to offer and the record stays at 8/8.
    for (int day = 1; day <= 8; ++day) {
        ASSERT_EQ(Data().currentDay(), day);
        Data().GetReward();
        EXPECT_FALSE(Data().HasNewReward());
        Data().RefreshReward();
    }
    EXPECT_TRUE(Data().IsClaimAllReward());
    EXPECT_EQ(Data().ToJson().dump(), R"({"_currentDay":"8","_rewardDay":"8"})");

    // A record with only one of its keys must still load, as saved data may lack the other.
    QDailyBonusData loaded(nullptr);
    loaded.FromJson(nlohmann::json::parse(R"({"_rewardDay":"3"})"));
    EXPECT_EQ(loaded.currentDay(), 0) << "a missing key leaves 0";
    EXPECT_EQ(loaded.rewardDay(), 3);
}

TEST_F(DailyBonus, AGroupWithoutARowForADayGetsTheDefaultGroupsRow) {
    // Group 9 has its own rows for days 3 and 8 but none for day 4, so it gets row 4. Group 5
    // falls back to row 7 for day 7. Day 9 has no row in either place, which the 0 stands for.
    const struct {
        int group, day, row;
    } cases[] = {{1, 1, 1}, {1, 8, 8}, {9, 3, 103}, {9, 4, 4}, {9, 8, 108}, {5, 7, 7}, {1, 9, 0}};
    for (const auto& c : cases) {
        Player().SetAbTestGroup(c.group);
        auto row = QDailyBonusHelper::GetDailyBonusCfg(c.day);
        EXPECT_EQ(row ? row->Id() : 0, c.row) << "group " << c.group << " day " << c.day;
    }
}

TEST_F(DailyBonus, TheBonusLevelOpensDayOneAndThePopUpShowsOncePerBonusDay) {
    EXPECT_FALSE(Button().visible);
    EXPECT_EQ(Offer(), "unanswered") << "locked";
    // Reaching the level is enough to open day 1; no day change has to come first.
    Player().SetLevel(8);
    EXPECT_EQ(Data().currentDay(), 1);
    EXPECT_EQ(Data().rewardDay(), 0);
    EXPECT_TRUE(Button().visible);
    EXPECT_TRUE(Button().notify);
    EXPECT_TRUE(QDailyBonusHelper::IsFeatureValid());

    EXPECT_EQ(Offer(), "unanswered") << "no server time yet";
    // The pop-up needs a valid server time. Without one the offer goes unanswered, although the
    // bonus is already unlocked and its button visible.
    SetServerTime(kBeforeFive);
    EXPECT_EQ(Offer(), "Main_Daily_Bonus");
    EXPECT_EQ(Offer(), "unanswered") << "once a bonus day";
    // An unclaimed day is offered again after the day changes, and no day is skipped.
    Send(GameEvents::NormalDayRefresh::Create());
    EXPECT_EQ(Data().currentDay(), 1);
    EXPECT_EQ(Offer(), "Main_Daily_Bonus");
    // Claimed: nothing is waiting, so nothing pops.
    Data().GetReward();
    Send(GameEvents::NormalDayNotRefresh::Create());
    // With day 1 claimed the button stays but loses its mark, because later days are still to
    // come.
    EXPECT_FALSE(Button().notify);
    EXPECT_TRUE(Button().visible);
    EXPECT_EQ(Offer(), "unanswered");
}

// Follows one claim from the dialog to the next day. The last refresh is dated 31 December and the
// clock stands two seconds before 05:00 UTC on 1 January, so the same game day is still running
// when the claim is made.
TEST_F(DailyBonus, AClaimGrantsOnceAndTheNextDayComesAtFiveUtc) {
    Player().SetLastRefreshTime(20231231);
    // This logic turns the day from the clock; the other tests send the day events by hand.
    auto& game = QGameRuntime::Instance()->AddLogicActive<QGameLogic>();
    (void)game;
    Player().SetLevel(8);
    SetServerTime(kBeforeFive);
    Send(TimeProps::TimeState::Create(true, "backend"));
    Canvas().SetActive(true);
    // The cast also checks that the template carries the expected dialog class. The frames that
    // follow let it start and draw before its cells are read.
    auto* dialog = dynamic_cast<QMainDailyBonusDialog*>(Manager().PushDialog("otherui", "Main_Daily_Bonus"));
    ASSERT_NE(dialog, nullptr);
    RunFrames(2);
    ASSERT_NE(dialog->Cell(1), nullptr);
    EXPECT_TRUE(dialog->Cell(1)->light->ActiveSelf());
    EXPECT_TRUE(dialog->claimBtn->ActiveSelf());
    // Day 8 has no ordinary cell but uses the second of the large ones.
    EXPECT_EQ(dialog->Cell(8), dialog->bigDayRewards[1].Get());

    const auto coins = Player().GetCoins();
    dialog->OnClaim();
    // Day 1 pays 100 to 200 coins and an energy.
    EXPECT_GE(Player().GetCoins() - coins, 100);
    EXPECT_LE(Player().GetCoins() - coins, 200);
    EXPECT_TRUE(Shows("Main_Get_Reward"));
    EXPECT_EQ(Data().rewardDay(), 1);
    // The reward screen appears at once, while the dialog's own buttons and check mark are read
    // only after some frames.
    RunFrames(10);
    EXPECT_TRUE(dialog->claimedBtn->ActiveSelf());
    EXPECT_TRUE(dialog->Cell(1)->check->ActiveSelf());
    // A second claim the same day only tells the player it was taken.
    const auto after = Player().GetCoins();
    dialog->OnClaim();
    EXPECT_EQ(Player().GetCoins(), after);
    EXPECT_EQ(Data().rewardDay(), 1);

    // 240 steps of a thirtieth of a second cover 8 seconds, well past the 2 needed. Day 2 can come
    // only because day 1 was claimed above; unclaimed, the record would stay at day 1.
    ASSERT_TRUE(RunUntil([&] { return Data().currentDay() == 2; }, 240, 1.0 / 30.0)) << "the day turned";
    EXPECT_GE(QNewTimeUtils::GetServerTime(), kBeforeFive + 2);
    EXPECT_TRUE(QMenuButtonManager::Instance().GetState(MenuButtonId::Daily_Bonus).notify);
    RunFrames(2);
    EXPECT_TRUE(dialog->Cell(2)->light->ActiveSelf()) << "the open dialog redrew";
}

TEST_F(DailyBonus, ADayWithoutARowCountsAsClaimedAndTheEighthHidesTheButton) {
    // Only day 1 keeps a row. From day 2 on a claim has nothing to pay but must still count, since
    // an unclaimed day would hold the record there for good.
    LoadTable("daily_bonus", R"([{"id": 1, "note": "", "day": 1, "drop_id": 4001, "ab_group": 1}])");
    Player().SetLevel(8);
    Data().GetReward();
    Data().RefreshReward();
    ASSERT_EQ(Data().currentDay(), 2);
    const auto coins = Player().GetCoins();
    Send(GameEvents::GetDailyBonus::Create());
    EXPECT_EQ(Player().GetCoins(), coins);
    EXPECT_EQ(Data().rewardDay(), 2);
    EXPECT_FALSE(Shows("Main_Get_Reward")) << "no reward screen";

    for (int day = 3; day <= 8; ++day) {
        Data().RefreshReward();
        Send(GameEvents::GetDailyBonus::Create());
    }
    EXPECT_TRUE(Data().IsClaimAllReward());
    EXPECT_FALSE(QDailyBonusHelper::IsFeatureValid());
    // After the eighth claim a further day change leaves the record at 8 and takes the button
    // away.
    Send(GameEvents::NormalDayRefresh::Create());
    EXPECT_EQ(Data().currentDay(), 8);
    EXPECT_FALSE(Button().visible);
}

TEST_F(DailyBonus, TheShippedQueueShowsTheBonusOnHomeOnceAFreshDayBegins) {
    // The queue's table is loaded before its logic is added. Level and server time must be in
    // place before the condition is sent, or the bonus would leave the offer unanswered.
    LoadTable("pop_dialog", ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/pop_dialog.json"));
    QGameRuntime::Instance()->AddLogicActive<QPopDialogLogic>();
    Canvas().SetActive(true);
    Player().SetLevel(8);
    SetServerTime(kBeforeFive);
    Send(GameEvents::PopCondition::Create(PopCondition::game_start));
    RunFrames(30);
    ASSERT_TRUE(Shows("Main_Daily_Bonus"));
    // The first dialog has to be gone from the stack, or the last check would find it instead of a
    // new one.
    Manager().ClearDialogs();
    RunFrames(2);
    // The same bonus day after a level: not again.
    Send(GameEvents::PopCondition::Create(PopCondition::m3_pass));
    RunFrames(30);
    EXPECT_FALSE(Shows("Main_Daily_Bonus"));
}

}  // namespace
}  // namespace dailytest
