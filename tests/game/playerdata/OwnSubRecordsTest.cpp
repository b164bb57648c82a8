/*
 * Checks the smaller parts of a player record: item counts, purchases, event states, the endless
 * treasure trail, level chests and invites. The tests change a part through its own methods and
 * then look at its getters and its JSON. Several compare the complete JSON text, so the order of
 * the keys and the writing of numbers as strings are fixed as well. Purchases differ, as their
 * numbers are saved as plain JSON numbers.
 */
#include "RecordFixture.h"
#include "game/playerdata/QEventsData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserEndlessTreasureData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/QUserInviteData.h"
#include "game/playerdata/QUserOtherItemData.h"

#include <nlohmann/json.hpp>

namespace {

using base::Json;

class OwnSubRecords : public playerdatatest::RecordFixture {};

TEST_F(OwnSubRecords, ItemCountsKeepOnlyPositiveEntries) {
    QUserData record;
    auto& items = record.otherItemData();
    items.ModifyItem(7, 3);
    // Item 7 falls back to 0 and its entry goes away, and item 8 would start at -1 and gets none.
    // Only item 9 stays, with 2 + 1 = 3.
    items.ModifyItem(7, -3);
    items.ModifyItem(8, -1);
    items.ModifyItem(9, 2);
    items.ModifyItem(9, 1);
    EXPECT_EQ(items.GetItemCount(7), 0);
    EXPECT_EQ(items.itemDic().size(), 1u);
    EXPECT_EQ(items.ToJson().dump(), R"({"_itemDic":{"9":"3"}})");
    items.ClearItem();
    EXPECT_EQ(items.ToJson().dump(), R"({"_itemDic":{}})");
}

TEST_F(OwnSubRecords, PurchasesAreCappedAndCountedByExactProductId) {
    QUserData record;
    auto& iap = record.iapData();
    // One purchase more than the list holds: the oldest, t1, drops out and t2 becomes the first.
    for (int i = 1; i <= 51; ++i) iap.AddProduct("t" + std::to_string(i), "and.gems.small", i);
    ASSERT_EQ(iap.productList().size(), 50u);
    EXPECT_EQ(iap.productList().front().transactionID, "t2");
    EXPECT_EQ(iap.GetPackageBuyTimes(101), 0) << "no buy limit, no count";

    // A purchase without a transaction id is counted for its package but not added to the list, so
    // t2 is still the first entry afterwards.
    iap.AddProduct("", "ios.starter", 5);
    EXPECT_EQ(iap.productList().size(), 50u);
    EXPECT_EQ(iap.GetPackageBuyTimes(201), 1);
    // This one is listed and pushes t2 out, leaving t3 to t51 and x. That gives the 49 small packs
    // in the sum below and t3 as the first saved product.
    iap.AddProduct("x", "IOS.STARTER", 5);  // counting needs the exact id
    EXPECT_EQ(iap.GetPackageBuyTimes(201), 1);
    // Money compares without case: 49 small packs and the upper-case starter pack.
    EXPECT_NEAR(iap.GetTotalIapMoney(), 49 * 1.99f + 4.99f, 0.01f);
    EXPECT_TRUE(iap.IsPaidUser());

    Json saved = iap.ToJson();
    EXPECT_EQ(saved["_beginnerPackageBuyTimes"], Json::parse(R"([{"iapId":201,"count":1}])"));
    EXPECT_EQ(saved["_productList"][0], Json::parse(R"({"transactionID":"t3","productId":"and.gems.small","timeStamp":3})"));
}

TEST_F(OwnSubRecords, PurchaseReadTakesEveryProductAndValidCounts) {
    QUserData record;
    Json products = Json::array();
    // Reading does not apply the limit of 50 that AddProduct keeps: these 60 and the odd one below
    // all stay, 61 in total.
    for (int i = 0; i < 60; ++i) products.push_back({{"transactionID", "t"}, {"productId", "p"}, {"timeStamp", i}});
    // The product id has the wrong type and the time is missing; the entry is kept with an empty
    // id and a time of 0.
    products.push_back({{"productId", 5}});
    Json saved = {{"_productList", products},
                  {"_beginnerPackageBuyTimes", Json::parse(R"([{"iapId":3,"count":2},{"iapId":-1,"count":2},
                      {"count":4},{"iapId":4,"count":0},{"iapId":5}])")}};
    record.iapData().FromJson(saved);
    EXPECT_EQ(record.iapData().productList().size(), 61u);
    EXPECT_EQ(record.iapData().productList().back().productId, "");
    EXPECT_EQ(record.iapData().productList().back().timeStamp, 0);
    // Only the entry with id 3 and count 2 is taken. A negative or missing id drops an entry, and
    // so does a count that is 0 or missing.
    EXPECT_EQ(record.iapData().packageBuyTimes().size(), 1u);
    EXPECT_EQ(record.iapData().GetPackageBuyTimes(3), 2);
}

TEST_F(OwnSubRecords, EventStatesOnePerEvent) {
    QUserData record;
    auto& events = record.eventsData();
    EXPECT_EQ(events.GetEventData(12), nullptr);
    EventData* first = events.AddEventData(12);
    // Adding a known event gives back the existing entry, so its state is not reset and no second
    // entry appears.
    EXPECT_EQ(events.AddEventData(12), first);
    first->SetState(1);
    first->SetUniqueId(3);
    first->SetStartTime(1709294400);
    // Event 99 has no name to show, so ToString leaves the name empty but still prints the line.
    events.AddEventData(99);
    EXPECT_EQ(events.ToJson().dump(),
              R"({"_eventDataList":[{"_eventId":"12","_state":"1","_uniqueId":"3","_isForNewer":"False",)"
              R"("_startTime":"1709294400"},{"_eventId":"99","_state":"0","_uniqueId":"0","_isForNewer":"False",)"
              R"("_startTime":"0"}]})");
    // The start time counts seconds since 1970 and is printed in UTC: 1709294400 is noon on 1
    // March 2024, and an unset 0 shows as the first moment of 1970.
    EXPECT_EQ(events.ToString(),
              "eventName:endless_treasure, state:1, uniqueId:3, startTime:2024-03-01 12:00:00, isForNew:False\n"
              "eventName:, state:0, uniqueId:0, startTime:1970-01-01 00:00:00, isForNew:False\n");

    QUserData other;
    other.eventsData().FromJson(events.ToJson());
    EXPECT_EQ(other.eventsData().ToJson(), events.ToJson());
    EXPECT_EQ(QUserData().eventsData().ToJson().dump(), R"({"_eventDataList":[]})");
}

TEST_F(OwnSubRecords, EndlessTreasureTrailRepeatsFromChestFour) {
    QUserData record;
    auto& trail = record.endlessTreasureData();
    // Claiming chest 6 sets the claimed id to 3 and not 6. A chest is unlocked up to the claimed
    // id plus one, so 4 is open again and 5 is not.
    trail.ClaimReward(6);
    EXPECT_EQ(trail.claimedChestId(), 3);
    EXPECT_TRUE(trail.IsChestUnlock(3));
    EXPECT_TRUE(trail.IsChestUnlock(4));
    EXPECT_FALSE(trail.IsChestUnlock(5));
    // The claimed id may also go down: after chest 2 it is 2, and chest 3 is the next one open.
    trail.ClaimReward(2);
    EXPECT_EQ(trail.claimedChestId(), 2);
    EXPECT_TRUE(trail.IsChestUnlock(2));
    EXPECT_TRUE(trail.IsChestUnlock(3));
    trail.Open();
    EXPECT_EQ(trail.claimedChestId(), 0);
    EXPECT_EQ(trail.ToJson().dump(), R"({"_claimedChestId":"0"})");
}

TEST_F(OwnSubRecords, LevelChestsMayGoBack) {
    QUserData record;
    auto& chests = record.levelChestData();
    chests.ClaimChest(40);
    chests.ClaimChest(40);
    // The claimed level is that of the last claim and not the highest. After 40 and then 30, level
    // 35 counts as unclaimed again, while the counts per level are kept.
    chests.ClaimChest(30);
    EXPECT_FALSE(chests.IsChestClaimed(35));
    EXPECT_TRUE(chests.IsChestClaimed(30));
    EXPECT_EQ(chests.GetChestClaimedCount(40), 2);
    EXPECT_EQ(chests.ToJson().dump(), R"({"_claimedLevel":"30","_claimedCounts":{"40":"2","30":"1"}})");
    // Empties the counts only; the claimed level stays at 30.
    chests.DebugClear();
    EXPECT_EQ(chests.claimedLevel(), 30);
    EXPECT_EQ(chests.GetChestClaimedCount(40), 0);
}

TEST_F(OwnSubRecords, InviteRecordSavesNothing) {
    QUserInviteData invite(nullptr);
    // An invite is put in first, so that the empty object shows it is left out of the saved data
    // and was not just absent.
    invite.inviteInfo.emplace(1, "friend");
    EXPECT_EQ(invite.ToJson().dump(), "{}");
}

}  // namespace
