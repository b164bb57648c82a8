/*
 * Checks the prices QGameTools works out: the candy count in the shop, an avatar's price less its
 * collected pieces, and the energy refill. The player's test group chooses between the adjusted
 * price and the table's. For the candy shop, the start level kept in the player's shop record then
 * sets the factor, so a test that needs a fresh shop has to put that record back to 0 first.
 */
#include "GameToolsFixture.h"

#include "game/config/QTableManager.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/playerdata/QUserData.h"

#include <gtest/gtest.h>

namespace gametoolstest {
namespace {

using GameTools_Prices = GameToolsFixture;

const QTableEventDaviShop::Entry& FivePrize() { return *QTableManager::Instance().GetEventDaviShopByID(1); }

TEST_F(GameTools_Prices, CandyShopScalesByTheLevelTheShopStartedAtForLessGemGroups) {
    // 5 candies: doubled below 100, x1.5 up to 499 (7.5 rounds to even 8), x1.2 from 500.
    struct Case {
        int group, level, candies;
    };
    // 499 and 500 pin the edge between two factors: 5 x 1.5 = 7.5 becomes 8, while 5 x 1.2 = 6.
    for (const Case& c : {Case{9, 50, 10}, Case{9, 300, 8}, Case{11, 600, 6}, Case{12, 499, 8},
                          Case{12, 500, 6}, Case{3, 50, 5}, Case{10, 300, 5}, Case{4, 600, 5}}) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", level " << c.level);
        // A start level of 0 means none is recorded. Left at the first case's 50, the second case
        // would be doubled to 10 instead of giving 8.
        Player().DaviShopData().SetLevelWhenStart(0);
        SetGroupAndLevel(c.group, c.level);
        EXPECT_EQ(QGameTools::GetDaviShopCandyCount(FivePrize()), c.candies);
    }
}

TEST_F(GameTools_Prices, CandyShopRecordsItsStartLevelOnceAndKeepsIt) {
    SetGroupAndLevel(12, 300);
    EXPECT_EQ(QGameTools::GetDaviShopCandyCount(FivePrize()), 8);
    EXPECT_EQ(Player().DaviShopData().levelWhenStart(), 300);
    // Level 40 on its own would double the count to 10, so the 8 below shows that the recorded 300
    // still decides.
    Player().SetLevel(40);  // the player's level moves on within the same shop period
    EXPECT_EQ(QGameTools::GetDaviShopCandyCount(FivePrize()), 8);
    EXPECT_EQ(Player().DaviShopData().levelWhenStart(), 300);
    // 12 x 1.5 = 18 exactly.
    EXPECT_EQ(QGameTools::GetDaviShopCandyCount(*QTableManager::Instance().GetEventDaviShopByID(2)), 18);

    SetGroupAndLevel(3, 77);  // other groups pay the table price and record nothing
    Player().DaviShopData().SetLevelWhenStart(0);
    EXPECT_EQ(QGameTools::GetDaviShopCandyCount(FivePrize()), 5);
    EXPECT_EQ(Player().DaviShopData().levelWhenStart(), 0);
}

// The price falls by the share collected / pieces and is then rounded. 1 of 8 and 3 of 8 both land
// on an exact half, and one goes up and the other down.
TEST_F(GameTools_Prices, AvatarPriceLessTheCollectedShareHalvesToEven) {
    struct Case {
        int collected, pieces, price;
    };
    // 66.67 -> 67; 87.5 -> 88; 62.5 -> 62; all pieces -> 0; more pieces than needed never goes below 0.
    for (const Case& c :
         {Case{1, 3, 67}, Case{1, 8, 88}, Case{3, 8, 62}, Case{3, 3, 0}, Case{0, 8, 100}, Case{9, 8, 0}}) {
        SCOPED_TRACE(testing::Message() << c.collected << " of " << c.pieces);
        EXPECT_EQ(QGameTools::AvatarPrice(100, c.collected, c.pieces), c.price);
    }
    // An avatar that has no pieces costs its price.
    EXPECT_EQ(QGameTools::AvatarPrice(40, 0, 0), 40);
}

TEST_F(GameTools_Prices, AvatarPriceReadsTheAvatarRow) {
    EXPECT_EQ(QGameTools::GetAvatarPrice(1), 100);  // nothing collected yet
    EXPECT_EQ(QGameTools::GetAvatarPrice(3), 40);
    EXPECT_EQ(QGameTools::GetAvatarPrice(77), 0);
}

TEST_F(GameTools_Prices, RefillCosts600ForLessGemGroupsElseTheTablePrice) {
    // The same three groups have their candy count scaled.
    for (int group : {9, 11, 12}) {
        Player().SetAbTestGroup(group);
        EXPECT_EQ(QGameTools::GetEnergyRefillPrice(), 600) << "group " << group;
    }
    for (int group : {3, 4, 10}) {
        Player().SetAbTestGroup(group);
        EXPECT_EQ(QGameTools::GetEnergyRefillPrice(), 90) << "group " << group;
    }
}

}  // namespace
}  // namespace gametoolstest
