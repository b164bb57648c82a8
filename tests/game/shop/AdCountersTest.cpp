/*
 * Checks the ad counters of QAdData and the interstitial pause from QAdLogic without a running
 * game. Clear acts as the turn of a day: it empties the day's watch counts and, if no gem video
 * was among them, lengthens the streak that gemRvScale turns into a bonus.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/playerdata/records/QAdData.h"
#include "game/shop/ads/QAdLogic.h"

namespace {

TEST(AdCounters, DaysWithoutAGemVideoRaiseItsBonusUntilOneIsWatched) {
    QAdData ads(nullptr);
    // Days 1 and 2 keep the scale at 1, days 3 and 4 double it, and days 5 and 6 give 4.
    const int expected[] = {1, 1, 2, 2, 4, 4};
    for (int day = 0; day < 6; ++day) {
        ads.Clear();
        EXPECT_EQ(ads.noWatchGemRvDays(), day + 1);
        EXPECT_EQ(ads.gemRvScale(), expected[day]) << "after " << day + 1 << " days";
    }
    ads.WatchVideo("gem");
    EXPECT_EQ(ads.gemRvScale(), 1);
    EXPECT_EQ(ads.noWatchGemRvDays(), 0);
    ads.Clear();
    EXPECT_EQ(ads.noWatchGemRvDays(), 0) << "a day with a gem video starts no streak";
    EXPECT_EQ(ads.GetWatchTimes("gem"), 0);
}

TEST(AdCounters, WatchCountsArePerSlotAndClearOneByOne) {
    QAdData ads(nullptr);
    ads.WatchVideo("add_step");
    ads.WatchVideo("add_step");
    ads.WatchVideo("energy");
    EXPECT_EQ(ads.GetWatchTimes("add_step"), 2);
    // The limit is the number of views allowed: one view under a limit of 2 leaves room, two views
    // do not.
    EXPECT_TRUE(ads.CanWatch("energy", 2));
    EXPECT_FALSE(ads.CanWatch("add_step", 2));
    ads.ClearWatchTimes("add_step");
    EXPECT_EQ(ads.GetWatchTimes("add_step"), 0);
    EXPECT_EQ(ads.GetWatchTimes("energy"), 1);
    ads.PlayAd(AdType::REWARDVIDEO);
    ads.PlayAd(AdType::INTERSTITIAL);
    ads.PlayAd(AdType::BANNER);
    EXPECT_EQ(ads.rvCount(), 1);
    EXPECT_EQ(ads.interCount(), 1);

    base::Json json = ads.ToJson();
    EXPECT_TRUE(json["_watchVideoTimes"].contains("energy"));
    QAdData copy(nullptr);
    copy.FromJson(json);
    EXPECT_EQ(copy.GetWatchTimes("energy"), 1);
    EXPECT_EQ(copy.rvCount(), 1);
}

TEST(AdCounters, TheInterstitialCooldownGrowsWithTheTimeTheAdWasOnScreen) {
    struct Case {
        std::int64_t begin, end;
        int cooldown;
    };
    // On screen, 5 or 8 seconds give the base of 70, 16 give 140, and 21 or more give 180. A begin
    // of 0 counts as no start time, so the last-but-one case gives 70 despite its long span, as
    // does an end before the begin.
    for (const Case& c :
         {Case{1000, 1005, 70}, Case{1000, 1008, 70}, Case{1000, 1016, 140}, Case{1000, 1021, 180},
          Case{1000, 1040, 180}, Case{1000, 1000, 70}, Case{0, 1016, 70}, Case{1016, 1000, 70}}) {
        EXPECT_EQ(QAdLogic::AdCooldown(c.begin, c.end), c.cooldown) << c.end - c.begin << " s on screen";
    }
}

}  // namespace
