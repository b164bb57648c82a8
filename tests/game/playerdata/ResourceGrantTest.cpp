/*
 * Drives the record's grant, cost, energy, level and return reward handlers by sending game
 * events, then compares the record and the events sent in reply. The fixture turns those replies
 * into short strings in one list, so a test checks kind, amount and order together. Item
 * animations are held back until a test lands them, because some effects must wait for that
 * moment. Clocks are set by hand, which lets the time limits be tested to the second.
 */
#include "PersistFixture.h"

#include "base/Preferences.h"
#include "engine/TestLog.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/GameToolsCalls.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataLogic.h"
#include "game/playerdata/QUserVersionMap.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace persisttest {
namespace {

// What the grant handlers sent, in order.
class ResourceGrant : public PersistFixture {
public:
    ResourceGrant() {
        StartLogic();
        auto* bus = QEventManager::Instance();
        listeners_.push_back(bus->Listen<GameEvents::BI_AddItem>([this](GameEvents::BI_AddItem* e) {
            sent.push_back("BI_AddItem " + std::to_string(e->itemId) + " " + std::to_string(e->itemCount));
        }));
        listeners_.push_back(bus->Listen<GameEvents::BI_CostItem>([this](GameEvents::BI_CostItem* e) {
            sent.push_back("BI_CostItem " + std::to_string(e->itemId) + " " + std::to_string(e->itemCount));
        }));
        listeners_.push_back(bus->Listen<GameEvents::UserResSyncPause>([this](GameEvents::UserResSyncPause* e) {
            sent.push_back("pause " + std::string(base::EnumName(e->type)));
        }));
        listeners_.push_back(bus->Listen<GameEvents::UserResSyncAnim>([this](GameEvents::UserResSyncAnim* e) {
            sent.push_back("count-up " + std::string(base::EnumName(e->type)));
        }));
        listeners_.push_back(bus->Listen<GameEvents::ItemChanged>([this](auto*) { sent.push_back("ItemChanged"); }));
        listeners_.push_back(bus->Listen<GameEvents::PlayAddItemsAnimation>([this](GameEvents::PlayAddItemsAnimation* e) {
            // The overlay's double: every item arrives once, in a later frame.
            flights.push_back({e->items, e->onFinish});
        }));
        // Takes the place of opening the shop, so a refusal shows up in the list among the events.
        playerdata::GameTools().handleGemNotEnough = [this](ResourceSlot slot) {
            sent.push_back("gem shop " + std::string(base::EnumName(slot)));
        };
        // A fixed price of 90 keeps the energy sums independent of the tables.
        playerdata::GameTools().getEnergyRefillPrice = [] { return 90; };
        // Starting the logic may send events of its own; one frame lets them pass before the list
        // is cleared.
        RunFrames(1);
        sent.clear();
    }

    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    // Ends every waiting animation, calling onFinish once per item. The list is moved out first,
    // so a flight started by a callback goes into the emptied list and waits for the next call
    // instead of changing the one being walked.
    void LandFlights() {
        auto pending = std::move(flights);
        flights.clear();
        for (auto& [items, onFinish] : pending)
            for (const auto& item : items) onFinish(item.itemId);
    }
    // Sets the energy state directly. The countdown start is on the same clock as stableTime, in
    // seconds.
    void SetEnergy(int current, int max, int recoverCd, int cdStart) {
        Record().energyData().FromJson(base::Json{{"curValue", current}, {"maxValue", max}, {"recoverCd", recoverCd},
                                                  {"cdStartBySystemUpTime", cdStart}});
    }

    std::vector<std::string> sent;
    std::vector<std::pair<std::vector<ItemData>, std::function<void(int)>>> flights;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(ResourceGrant, GrantsAndCosts) {
    using Sent = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(ResourceGrant&)> act;
        // The balance expected afterwards; each case begins with 100 coins and 300 gems.
        std::int64_t coins;
        Sent expected;
    };
    // The last argument of UserAddItem chooses the display event: true sends a count-up after the
    // grant, false a pause before it. ItemChanged comes once and last, even when coins and gems
    // both changed.
    const Case cases[] = {
        {"coins by kind, synced", [](ResourceGrant& t) { t.Send(GameEvents::UserAddItem::Create(ItemType::COIN, 30, ResourceSlot::Debug, true)); },
         130, {"BI_AddItem 1 30", "count-up COIN", "ItemChanged"}},
        {"coins by id, flying", [](ResourceGrant& t) { t.Send(GameEvents::UserAddItem::Create(1, 30, ResourceSlot::Debug, false)); },
         130, {"pause COIN", "BI_AddItem 1 30", "ItemChanged"}},
        {"count 0 changes nothing but still pauses", [](ResourceGrant& t) { t.Send(GameEvents::UserAddItem::Create(ItemType::COIN, 0, ResourceSlot::Debug, false)); },
         100, {"pause COIN"}},
        {"negative coins clamp at 0 and report the count", [](ResourceGrant& t) {
             // The balance is 20 here, so taking 50 stops at 0, yet the report still says -50 and
             // not the 20 really taken.
             t.Record().SetCoins(20);
             t.sent.clear();
             t.Send(GameEvents::UserAddItem::Create(ItemType::COIN, -50, ResourceSlot::Debug, true));
         }, 0, {"BI_AddItem 1 -50", "count-up COIN", "ItemChanged"}},
        {"paying exactly what the player has", [](ResourceGrant& t) {
             // Starts as the opposite of the expected answer, so a callback that is never called
             // fails the check.
             bool answer = false;
             t.Send(GameEvents::UserCheckAndCostItem::Create(ItemType::COIN, 100, [&answer](bool ok) { answer = ok; }, ResourceSlot::Debug));
             EXPECT_TRUE(answer);
         }, 0, {"BI_CostItem 1 100", "ItemChanged"}},
        {"too few gems open the gem shop", [](ResourceGrant& t) {
             bool answered = true;
             t.Send(GameEvents::UserCheckAndCostItem::Create(ItemType::GEM, 5000, [&answered](bool ok) { answered = ok; }, ResourceSlot::BuyBooster));
             EXPECT_FALSE(answered);
         }, 100, {"gem shop BuyBooster"}},
        {"a piece without its drop entry only reports", [](ResourceGrant& t) { t.Send(GameEvents::UserAddItem::Create(34, 1, ResourceSlot::Puzzle, true)); },
         100, {"BI_AddItem 34 1", "count-up AVATAR_F", "ItemChanged"}},
        {"an unknown id among several is skipped", [](ResourceGrant& t) {
             // Coins and gems are in the record and reported before the animation lands; only the
             // count-ups wait for it. Id 999 leaves no trace, and the items after it are still
             // granted.
             t.Send(GameEvents::UserAddItemsWithAnim::Create(std::vector<ItemData>{{1, 5}, {999, 3}, {2, 4}}, ResourceSlot::Debug, glm::vec3(0.0f), {}));
             t.LandFlights();
         }, 105, {"pause COIN", "BI_AddItem 1 5", "pause GEM", "BI_AddItem 2 4", "count-up COIN", "count-up GEM", "ItemChanged"}},
        {"an unsupported kind answers no", [](ResourceGrant& t) {
             bool answered = true;
             t.Send(GameEvents::UserCheckAndCostItem::Create(ItemType::CANDY, 1, [&answered](bool ok) { answered = ok; }, ResourceSlot::Debug));
             EXPECT_FALSE(answered);
         }, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().SetCoins(100);
        Record().SetGems(300);
        // Lets the events of the two setters pass, so that the cleared list holds only what the
        // case causes.
        RunFrames(1);
        sent.clear();
        c.act(*this);
        RunFrames(1);
        EXPECT_EQ(Record().GetCoins(), c.coins);
        EXPECT_EQ(sent, c.expected);
    }
}

TEST_F(ResourceGrant, EnergyTickAndRefill) {
    stableTime = 10000;
    // 1300 seconds have passed at 600 per point, which gives two whole points and 100 seconds
    // over: 3 + 2 reaches the maximum of 5.
    SetEnergy(3, 5, 600, 10000 - 1300);
    RunFrames(3, 0.3);
    EXPECT_EQ(Record().energyData().curValue(), 5);
    // A countdown start from a damaged copy, ages ago, fills the bar rather than wrapping around.
    SetEnergy(1, 5, 1, std::numeric_limits<int>::min());
    // From the smallest int to 10000 is 2147493648 seconds, more than a 32-bit int can hold.
    RunFrames(3, 0.3);
    EXPECT_EQ(Record().energyData().curValue(), 5);

    // A refill with too few gems offers the shop and leaves energy alone.
    SetEnergy(1, 5, 600, 10000);
    Record().SetGems(10);
    Send(GameEvents::FillEnergy::Create());
    ASSERT_EQ(flights.size(), 1u);
    // The flight carries energy (id 3) with count 0: only the icon flies, and the price is checked
    // when it lands.
    EXPECT_EQ(flights[0].first, (std::vector<ItemData>{{3, 0}}));
    LandFlights();
    EXPECT_EQ(Record().energyData().curValue(), 1);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "gem shop BuyEnergy"), sent.end());
    // Enough gems: the price is paid when the icon lands, and the bar fills.
    Record().SetGems(100);
    Send(GameEvents::FillEnergy::Create());
    LandFlights();
    // 100 gems less the price of 90.
    EXPECT_EQ(Record().GetGems(), 10);
    EXPECT_EQ(Record().energyData().curValue(), 5);
}

TEST_F(ResourceGrant, TheFacadeAnswersTheRefillPriceAndTheMissingGems) {
    // Drops the hooks set by the fixture, so the built-in answers are tested and not the price of
    // 90.
    playerdata::ResetGameTools();
    // The less-gem rule of groups above 10 (every new player's) fixes the price.
    Record().SetAbTestGroup(12);
    EXPECT_EQ(playerdata::GameTools().getEnergyRefillPrice(), 600);
    Record().SetAbTestGroup(1);
    EXPECT_NE(playerdata::GameTools().getEnergyRefillPrice(), 600);
    // Without a shop to open the refusal still comes back to the caller.
    enginetest::TestLog log;
    EXPECT_NO_THROW(playerdata::GameTools().handleGemNotEnough(ResourceSlot::BuyEnergy));
}

TEST_F(ResourceGrant, LevelProgressAndPostLoadFix) {
    Record().SetLevel(10);
    // Level 10 is counted as finished, but the player's level does not move on to 11.
    Send(GameEvents::FinishM3Level::Create(10, 3));
    EXPECT_EQ(Record().GetLevel(), 10);
    EXPECT_EQ(Record().GetFinishedLevel(), 10);
    Record().SetLevel(12);
    Record().SetFinishedLevel(11);
    Record().SetIsSendLevelRank(true);
    // Replaying level 8 after 11 are finished must neither lower the progress nor clear the sent
    // rank flag.
    Send(GameEvents::FinishM3Level::Create(8, 3));
    EXPECT_EQ(Record().GetLevel(), 12);
    EXPECT_EQ(Record().GetFinishedLevel(), 11);
    EXPECT_TRUE(Record().isSendLevelRank());
    Record().SetLevel(3);
    // Finishing the current level moves on to 4 and clears the flag, so the rank can be sent again
    // for the new progress.
    Send(GameEvents::FinishM3Level::Create(3, 1));
    EXPECT_EQ(Record().GetLevel(), 4);
    EXPECT_FALSE(Record().isSendLevelRank());

    // A settled document's load counts what the post-load step always does; a level past the
    // table's end and an old build's version add one change each.
    QUserDataLogic::PostUserDataLoaded(Record());
    base::Json settled = Record().ToJson();
    int start = Record().versionMap().GetVersion(clientId);
    Record().Load(settled);
    // Loading may count changes even when nothing needs repair. Measuring that share first lets
    // the check below look at the two repairs alone.
    const int always = Record().versionMap().GetVersion(clientId) - start;
    base::Json document = Record().ToJson();
    // Level 12 with only 3 finished is brought back to 4, the level after the last finished one.
    document["_level"] = "12";
    document["_finishedLevel"] = "3";
    document["_dataNowVersion"] = "20";
    int loaded = 0;
    auto listener = QEventManager::Instance()->Listen<GameEvents::UserDataLoaded>([&](auto*) { ++loaded; });
    int before = Record().versionMap().GetVersion(clientId);
    Record().Load(document);
    EXPECT_EQ(Record().GetLevel(), 4);
    EXPECT_GE(Record().dataNowVersion(), 21);
    // One change for the corrected level and one for the raised data version, on top of the
    // measured share.
    EXPECT_EQ(Record().versionMap().GetVersion(clientId), before + always + 2);
    EXPECT_EQ(loaded, 1);
    // A newer build's version is never lowered.
    document["_dataNowVersion"] = "99999";
    Record().Load(document);
    EXPECT_EQ(Record().dataNowVersion(), 99999);
}

TEST_F(ResourceGrant, ReturnRewardBoundaries) {
    // Every time in the cases is counted back from this moment. Two billion still fits an int,
    // which the casts below and the stored times need.
    QNewTimeUtils::SyncServerTime(2'000'000'000);
    const std::int64_t now = QNewTimeUtils::GetServerTime();
    // Asks for the return reward dialog as the game start does. The callback must be answered
    // whether or not a reward is due, or the caller would wait on it.
    auto offer = [this] {
        bool answered = false;
        Send(GameEvents::TryPopDialog::Create(PopCondition::game_start, PopEvent::returnReward, 0,
                                              [&answered](engine::Ref<QGameDialogBase>) { answered = true; }, {}));
        EXPECT_TRUE(answered);
    };
    struct Case {
        const char* name;
        // The two quit times are absolute, with 0 for not set, while claimedAgo is in seconds
        // before now.
        int preferencesQuit, recordQuit, returnReward, claimedAgo;
        int expectedDay;
    };
    // Three days are 259200 seconds, and that exact value already starts day 1. The step to the
    // next day is stricter: 86400 seconds after the claim it is still day 1, and only 86401 gives
    // day 2. From day 2 the same step goes back to 0.
    const Case cases[] = {
        {"one second short of three days", static_cast<int>(now - 259199), 0, 0, 0, 0},
        {"exactly three days", static_cast<int>(now - 259200), 0, 0, 0, 1},
        {"the preferences beat the record", static_cast<int>(now - 10), static_cast<int>(now - 400000), 0, 0, 0},
        {"the record when the preferences hold 0", 0, static_cast<int>(now - 400000), 0, 0, 1},
        {"day 1 granted 86400 s ago", 0, 0, 1, 86400, 1},
        {"day 1 granted 86401 s ago", 0, 0, 1, 86401, 2},
        {"the third day resets", 0, 0, 2, 86401, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences and the record live on between cases, so all four inputs are written
        // anew each time.
        base::Preferences::Shared().SetInt(QUserDataLogic::kLastQuitKey, c.preferencesQuit);
        Record().SetLastQuitGameTime(c.recordQuit);
        Record().SetReturnReward(c.returnReward);
        Record().SetClaimReturnRewardTime(static_cast<int>(now - c.claimedAgo));
        offer();
        EXPECT_EQ(Record().returnReward(), c.expectedDay);
    }
}

}  // namespace
}  // namespace persisttest
