/*
 * Plays out the life of one super sale record: gem shortages open a window, ticks settle what
 * follows an ended window, purchases let the ladder climb, and JSON carries the record over. The
 * tests hand in the time and the player's level with each step, so they can stand one second to
 * either side of a limit. What a call does depends on the calls before it, so the order of steps
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/playerdata/records/QSuperSaleData.h"

namespace {

constexpr std::int64_t kStart = 1'700'000'000;

using Moment = QSuperSaleData::Moment;

// Three gem shortages at one moment and level: the third one is the one that may open a sale.
bool ThreeShortages(QSuperSaleData& sale, const Moment& at) {
    bool opened = false;
    // The trigger stands left of || so that it runs on each pass; the other way round, a sale
    // opened early would skip the shortages still to come.
    for (int i = 0; i < 3; ++i) opened = sale.TriggerSuperSale(at) || opened;
    return opened;
}

TEST(SuperSaleLadder, TheThirdShortageFromLevel25OpensGroup1Tier2ForTwoHours) {
    QSuperSaleData low(nullptr);
    EXPECT_FALSE(ThreeShortages(low, {kStart, 24, false}));
    EXPECT_EQ(low.needGemTimes(), 0) << "below level 25 a shortage is not even counted";

    QSuperSaleData sale(nullptr);
    EXPECT_FALSE(sale.TriggerSuperSale({kStart, 25, false}));
    EXPECT_FALSE(sale.TriggerSuperSale({kStart, 25, false}));
    EXPECT_TRUE(sale.TriggerSuperSale({kStart, 25, false}));
    EXPECT_EQ(sale.group(), 1);
    EXPECT_EQ(sale.tier(), 2);
    // The window is 7200 s long with its end left out: second 7199 is inside, second 7200 is not.
    EXPECT_TRUE(sale.IsOpen(kStart + 7199));
    EXPECT_FALSE(sale.IsOpen(kStart + 7200));
    EXPECT_EQ(sale.RemainingSeconds(kStart + 7200), 0);
}

TEST(SuperSaleLadder, AnUnboughtTier2WindowFallsBackToTier1UnlessTier1WasEverBought) {
    QSuperSaleData sale(nullptr);
    ASSERT_TRUE(ThreeShortages(sale, {kStart, 30, false}));
    // At exactly 7200 s the window is no longer open, yet the tick picks no next step until second
    // 7201.
    EXPECT_FALSE(sale.Tick({kStart + 7200, 30, false}));
    EXPECT_EQ(sale.nextTier(), 0) << "the window has not ended yet";
    sale.Tick({kStart + 7201, 30, false});
    EXPECT_EQ(sale.nextGroup(), 1);
    EXPECT_EQ(sale.nextTier(), 1);
}

TEST(SuperSaleLadder, ABoughtLowTierClosesAndClimbsOnlyAfterFiveMinutes) {
    QSuperSaleData sale(nullptr);
    sale.DebugOpenSale(1, 1, {kStart, 30, false});
    const std::int64_t bought = kStart + 100;
    sale.BuySuperSale({bought, 30, false});
    EXPECT_FALSE(sale.IsOpen(bought + 1));
    // The first purchase has closed the window, so this one must change nothing.
    sale.BuySuperSale({bought + 2, 30, false});
    EXPECT_EQ(sale.GetBuyTime(1), 1) << "a low tier is sold once per window";
    // The wait runs from the purchase and has to exceed 300 s: the tick at 300 opens nothing, the
    // one at 301 opens tier 2.
    EXPECT_FALSE(sale.Tick({bought + 300, 30, false}));
    EXPECT_TRUE(sale.Tick({bought + 301, 31, false}));
    EXPECT_EQ(sale.tier(), 2);
    EXPECT_TRUE(sale.IsOpen(bought + 301));
}

TEST(SuperSaleLadder, ARetriggerWithinADayNeedsTheLevelGainAndIsNotCounted) {
    QSuperSaleData sale(nullptr);
    sale.DebugOpenSale(1, 3, {kStart, 100, false});
    sale.SetNextTierAndGroup(1, 3);
    const int before = sale.needGemTimes();
    // From level 100 to 169 is a gain of 69, too little at this age of the sale.
    EXPECT_FALSE(sale.TriggerSuperSale({kStart + 86000, 169, false}));
    EXPECT_EQ(sale.needGemTimes(), before);
    // After 86000 s the third counted shortage opens the sale whatever the gain.
    EXPECT_TRUE(ThreeShortages(sale, {kStart + 86001, 101, false}));
    EXPECT_EQ(sale.tier(), 3);
}

TEST(SuperSaleLadder, HighTiersCycleAndAWeekMovesToTheNextGroupUpToGroup3) {
    struct Case {
        int group, tier;
        std::int64_t groupAge;  // seconds since the group began when the window ends
        int nextGroup, nextTier;
    };
    for (const Case& c : {Case{1, 6, 3600 * 3, 1, 4}, Case{1, 4, 3600 * 3, 1, 5}, Case{2, 6, 8 * 86400, 3, 2},
                          Case{3, 6, 8 * 86400, 3, 4}, Case{2, 3, 8 * 86400, 2, 3}}) {
        QSuperSaleData sale(nullptr);
        // The first call starts the group, the second only moves the window inside it. With a
        // group age of 10800 s the window begins at kStart + 3500, so the tick comes 7300 s later,
        // past the 7200 s.
        sale.DebugOpenSale(c.group, c.tier, {kStart, 60, false});
        const std::int64_t windowStart = kStart + c.groupAge - 7300;
        sale.DebugOpenSale(c.group, c.tier, {windowStart, 60, false});
        // The group began at kStart; the last window began 7300 s before the look.
        sale.Tick({kStart + c.groupAge, 60, false});
        EXPECT_EQ(sale.nextGroup(), c.nextGroup) << c.group << "/" << c.tier;
        EXPECT_EQ(sale.nextTier(), c.nextTier) << c.group << "/" << c.tier;
    }
}

TEST(SuperSaleLadder, TheRecordKeepsItsKeysAndNestedPurchases) {
    QSuperSaleData sale(nullptr);
    sale.DebugOpenSale(2, 5, {kStart, 60, false});
    sale.BuySuperSale({kStart + 5, 60, false});
    sale.BuySuperSale({kStart + 6, 60, false});
    base::Json json = sale.ToJson();
    ASSERT_TRUE(json["_buyInfo"].contains("2"));
    EXPECT_TRUE(json["_buyInfo"]["2"].contains("5"));
    EXPECT_EQ(json.begin().key(), "_buyInfo");
    QSuperSaleData copy(nullptr);
    copy.FromJson(json);
    // Both purchases of tier 5 count although they share a window, unlike those of a low tier.
    EXPECT_EQ(copy.GetBuyTime(5), 2);
    EXPECT_EQ(copy.tier(), 5);
    copy.FromJson(nullptr);
    EXPECT_EQ(copy.group(), 2) << "a missing object leaves the record as it is";
}

}  // namespace
