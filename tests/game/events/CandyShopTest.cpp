// The candy shop: candies of won levels, the reward track and its laps, the period's prices and the
// opening pop-up.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EventsFixture.h"
#include "game/config/QTableManager.h"
#include "game/core/events/catalogue/CandyShopEvents.h"
#include "game/core/events/catalogue/LiveEventEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/events/davi_shop/QDaviShopHelper.h"
#include "game/events/davi_shop/QEventDaviShopLogic.h"
#include "game/events/live/QEventControlLogic.h"
#include "game/gametools/QGameTools.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace eventstest {
namespace {

using base::DateTime;
using Log = std::vector<std::string>;

// Runs a one-day shop event with rewards at 30 and 50 candies, so a full lap costs 80. The fixture
// leaves the shop running but not yet open; tests call OpenShop to pass that step without the
// dialog.
class CandyShop : public EventsFixture {
protected:
    CandyShop() {
        LoadTable("event",
                  R"([{"id": 4, "name": "shop", "type": "DaviShop", "need_level": 1, "min_interval": 0,
                               "period_type": "day", "isfornewer": 0, "open_param": 0, "duration": 1}])");
        LoadTable("event_davi_shop", R"([{"id": 1, "name": "coins", "drop": 3101, "candy_count": 30},
                                         {"id": 2, "name": "coins and gems", "drop": 3102, "candy_count": 50}])");
        // The shop logic is added before the clock is set and the scheduler started, so that it is
        // there to answer when the period opens.
        Adds<QEventDaviShopLogic>();
        At(DateTime::FromCivil(2024, 3, 5, 10, 0, 0));
        Scheduler();
        AddDialog("otherui", "Main_Davi_Shop_Open_Dialog");
    }
    QDaviShopData& Shop() { return Player().DaviShopData(); }
    // The shop is running and its pop-up was shown.
    void OpenShop() { Shop().SetIsPopStart(true); }
    // Claims through the shop logic; "none" when the callback never came.
    std::string Claim(int rewardId) {
        // Three outcomes stay distinct: accepted, refused and never answered. The callback writes
        // to this local by reference, so it has to run before Send returns.
        std::string answer = "none";
        Send(GameEvents::DaviShopClaimedReward::Create(rewardId,
                                                       [&](bool ok) { answer = ok ? "yes" : "no"; }));
        return answer;
    }
    bool RedDot() { return QMenuButtonManager::Instance().GetState(MenuButtonId::DaviShop).notify; }
};

TEST_F(CandyShop, ANewPeriodResetsTheShopAndTheFamilyAnswers) {
    // The test has sent nothing yet, so both entries come from setting up the fixture. The period
    // is named after its date, 5 March 2024. Take also empties the log.
    EXPECT_EQ(Take(), (Log{"done 4", "open 4 new 20240305"})) << "the family answers inside the send";
    EXPECT_TRUE(QMenuButtonManager::Instance().GetState(MenuButtonId::DaviShop).visible);
    EXPECT_TRUE(QDaviShopHelper::IsEventRunning());
    EXPECT_FALSE(QDaviShopHelper::IsEventOpen(false)) << "not before its opening pop-up";
    OpenShop();
    EXPECT_TRUE(QDaviShopHelper::IsEventOpen(true));
    // The offline check applies only when the argument is true, so the same state gives false here
    // and true two lines below.
    QGameTools::disableCount = 30;
    EXPECT_FALSE(QDaviShopHelper::IsEventOpen(true)) << "long offline";
    EXPECT_TRUE(QDaviShopHelper::IsEventOpen(false));
}

TEST_F(CandyShop, CandiesCountOnlyWhileTheShopIsOpenAndOnlyTheLastLevelAnimates) {
    Send(GameEvents::CandyAdd::Create(40, true));
    EXPECT_EQ(Shop().CandyCount(), 0) << "before the opening pop-up the candies are ignored";
    OpenShop();
    Send(GameEvents::CandyAdd::Create(20, true));
    EXPECT_FALSE(RedDot());
    Send(GameEvents::CandyAdd::Create(15, true));
    // 15 is the latest addition alone, not the sum of 20 and 15; the end of the pop-ups after a
    // level sets it back to 0.
    EXPECT_EQ(QDaviShopHelper::candyAddCount, 15);
    EXPECT_EQ(Shop().CandyCount(), 35);
    EXPECT_EQ(Shop().CandyTotalCount(), 35);
    EXPECT_TRUE(RedDot()) << "35 candies reach the first reward's 30";
    Send(GameEvents::PopDialogsFinish::Create(PopCondition::m3_pass));
    EXPECT_EQ(QDaviShopHelper::candyAddCount, 0);
}

TEST_F(CandyShop, ClaimingTheLastRewardStartsANewLapAndKeepsTheCandiesSpent) {
    OpenShop();
    // 100 candies pay for 30 and then 50, which leaves 20 for the next lap. The total counts what
    // was earned and does not fall when candies are spent.
    Shop().AddCandyCount(100);
    Take();
    EXPECT_EQ(Claim(1), "yes");
    EXPECT_EQ(QDaviShopHelper::GetNoClaimedReward(), 2);
    EXPECT_EQ(Take(), (Log{"add 1 x50", "bi reward DaviShop 20240305"}));
    EXPECT_EQ(Claim(2), "yes");
    EXPECT_EQ(Take(), (Log{"add 1 x50", "add 2 x3", "bi reward DaviShop 20240305"}));
    // Reward 2 is the last row, so claiming it empties the list and makes reward 1 the next one
    // again.
    EXPECT_TRUE(Shop().claimedRewards().empty());
    EXPECT_EQ(QDaviShopHelper::GetNoClaimedReward(), 1);
    EXPECT_EQ(Shop().CandyCount(), 20);
    EXPECT_EQ(Shop().CandyTotalCount(), 100);

    EXPECT_EQ(Claim(1), "no") << "20 candies do not reach 30";
    EXPECT_EQ(Shop().CandyCount(), 20);
    EXPECT_EQ(Claim(9), "none") << "an unknown reward is not answered";
    EXPECT_EQ(Take(), Log{});
}

TEST_F(CandyShop, ReducedGemGroupsPayThePeriodsLevelPriceAllPeriodLong) {
    SetGroupAndLevel(9, 99);
    // The group and level must be set before Open. Reward 1 then costs 60 instead of the table's
    // 30, and keeps that price when the level rises to 150 during the period.
    Shop().Open();
    auto row = QTableManager::Instance().GetEventDaviShopByID(1);
    EXPECT_EQ(QGameTools::GetDaviShopCandyCount(*row), 60);
    SetGroupAndLevel(9, 150);
    EXPECT_EQ(QGameTools::GetDaviShopCandyCount(*row), 60);
    // One candy short of the price is refused and spends nothing, so a single further candy is
    // enough and the claim leaves 0.
    Shop().AddCandyCount(59);
    EXPECT_FALSE(Shop().ClaimedReward(1));
    Shop().AddCandyCount(1);
    EXPECT_TRUE(Shop().ClaimedReward(1));
    EXPECT_EQ(Shop().CandyCount(), 0);
}

TEST_F(CandyShop, TheOpeningPopUpShowsOncePerPeriodAndReportsItsClose) {
    engine::Ref<QGameDialogBase> shown;
    int answers = 0;
    // Counting the answers separates a callback that hands over no dialog from one that never
    // came.
    auto offer = [&] {
        Send(GameEvents::TryPopDialog::Create(PopCondition::game_start, PopEvent::davi_shop_start, 0,
                                              [&](engine::Ref<QGameDialogBase> dialog) {
                                                  shown = dialog;
                                                  ++answers;
                                              },
                                              {}));
    };
    offer();
    ASSERT_TRUE(shown);
    // The period is marked as shown when the dialog is handed over, not when it closes. The log is
    // then emptied so that only the report of the close remains.
    EXPECT_TRUE(Shop().isPopStart());
    Take();
    Manager().PopDialog(shown.Get());
    RunFrames(2);
    EXPECT_EQ(Take(), (Log{"bi open DaviShop 20240305"}));
    EXPECT_TRUE(QDaviShopHelper::IsEventOpen(true));
    offer();
    // The second offer is still answered, but with a null dialog.
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(shown) << "shown once a period";
}

TEST_F(CandyShop, TheRecordKeepsItsKeysInOrderAndReadsThemBack) {
    OpenShop();
    Shop().AddCandyCount(70);
    Shop().ClaimedReward(1);
    const base::Json saved = Shop().ToJson();
    // Comparing the text pins the key names, their order and the storing of values as strings. 70
    // candies less the 30 spent leave 40, while the total stays 70.
    EXPECT_EQ(
        saved.dump(),
        R"({"_candyCount":"40","_candyTotalCount":"70","_claimedRewards":["1"],"_isPopStart":"True","_levelWhenStart":"1"})");
    QDaviShopData copy(nullptr);
    copy.FromJson(saved);
    EXPECT_EQ(copy.ToJson(), saved);
    // Loading a null document must leave the earlier values alone and not reset them.
    copy.FromJson(base::Json());
    EXPECT_EQ(copy.CandyCount(), 40) << "a missing document keeps the record";
}

}  // namespace
}  // namespace eventstest
