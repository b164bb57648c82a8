/*
 * Checks the energy account of a user record: recovery by time, spending, unlimited periods, the
 * daily reward and the saved JSON. A test loads a state through Set, moves the fixture's
 * stableTime by hand, calls the account and compares exact numbers. The time has to be set before
 * the call that depends on it.
 */
#include "RecordFixture.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/SaveDataText.h"

#include <nlohmann/json.hpp>

namespace {

using base::Json;

class EnergyData_ : public playerdatatest::RecordFixture {
protected:
    // An account with the given state, as a loaded save would set it.
    void Set(QUserData& record, int cur, int max, int cd, int cdStart, std::int64_t unlimitedEnd = 0) {
        // The full set of keys is given, because FromJson keeps the old value of a missing one; so
        // a second Set on the same record carries nothing over, the daily reward id included.
        record.energyData().FromJson(Json{{"curValue", cur},       {"cdStartBySystemUpTime", cdStart},
                                          {"maxValue", max},       {"recoverCd", cd},
                                          {"dailyRewardId", 0},    {"unlimitedEnergyEndTime", unlimitedEnd}});
    }
};
using EnergyData = EnergyData_;

TEST_F(EnergyData, RecoveryMovesTheCountdownByThePointsGained) {
    struct Case {
        int cur, max, cd, start;
        std::int64_t now;
        int expectCur, expectStart;
    };
    // 4000 elapsed seconds / 1800 give 2 whole points, and the start moves by 2 x 1800 to 13600,
    // so the 400 seconds left over stay counted. In the second row 5 points are due, but the start
    // moves only for the 2 gained.
    const Case cases[] = {
        {3, 5, 1800, 10000, 14000, 5, 13600},  // two points due, both gained
        {3, 5, 1800, 10000, 20000, 5, 13600},  // more due than missing: capped at the maximum
        {3, 5, 1800, 10000, 11799, 3, 10000},  // nothing due yet
        {3, 5, 1800, 10000, 9000, 3, 10000},   // the clock went back
        {5, 5, 1800, 10000, 20000, 5, 10000},  // full: nothing gained, countdown kept
        {7, 5, 1800, 10000, 20000, 7, 10000},  // above the maximum after a grant
        {3, 5, 0, 10000, 20000, 3, 10000},     // no recovery time
    };
    for (const auto& c : cases) {
        QUserData record;
        Set(record, c.cur, c.max, c.cd, c.start);
        stableTime = c.now;
        record.energyData().FixEnergy();
        EXPECT_EQ(record.energyData().curValue(), c.expectCur) << c.now;
        EXPECT_EQ(record.energyData().CdStartByLocalStableTime(), c.expectStart) << c.now;
    }
}

TEST_F(EnergyData, SpendingAndGivingBack) {
    QUserData record;
    Set(record, 5, 5, 1800, 100);
    stableTime = 9000;
    // Spending from full starts the countdown at the current time, 9000; the next spend, at 9500,
    // must leave it there, or each use would delay the coming point.
    record.energyData().DecreaseEnergy(1);
    EXPECT_EQ(record.energyData().curValue(), 4);
    EXPECT_EQ(record.energyData().CdStartByLocalStableTime(), 9000);
    stableTime = 9500;
    record.energyData().DecreaseEnergy(1);
    EXPECT_EQ(record.energyData().curValue(), 3);
    EXPECT_EQ(record.energyData().CdStartByLocalStableTime(), 9000);

    // 7 - 1 is still above the maximum of 5, so no countdown starts and 100 stays. Giving back
    // stops at the maximum: 6 + 1 ends as 5.
    Set(record, 7, 5, 1800, 100);
    record.energyData().DecreaseEnergy(1);
    EXPECT_EQ(record.energyData().curValue(), 6);
    EXPECT_EQ(record.energyData().CdStartByLocalStableTime(), 100);
    record.energyData().TurnBackEnergy(1);
    EXPECT_EQ(record.energyData().curValue(), 5);

    Set(record, 2, 5, 1800, 100);
    // Spending more than there is changes nothing, while this increase may pass the maximum: 2 +
    // 10 = 12.
    record.energyData().DecreaseEnergy(3);
    EXPECT_EQ(record.energyData().curValue(), 2);
    record.energyData().IncreaseEnergy(10, false);
    EXPECT_EQ(record.energyData().curValue(), 12);
}

TEST_F(EnergyData, UnlimitedPeriodIncludesItsEnd) {
    QUserData record;
    Set(record, 5, 5, 1800, 0, 0);
    stableTime = 5000;
    // Zero and negative lengths are ignored; 1800 then counts from the current time, 5000 + 1800 =
    // 6800.
    record.energyData().IncreaseUnlimitedTimeStamp(0, true);
    record.energyData().IncreaseUnlimitedTimeStamp(-5, true);
    EXPECT_EQ(record.energyData().unlimitedEnergyEndTime(), 0);
    record.energyData().IncreaseUnlimitedTimeStamp(1800, true);
    EXPECT_EQ(record.energyData().unlimitedEnergyEndTime(), 6800);
    stableTime = 6800;
    EXPECT_TRUE(record.energyData().isUnlimitedEnergy());
    EXPECT_EQ(record.energyData().GetUnlimitedEnergyRemainTime(), 0);
    stableTime = 6801;
    EXPECT_FALSE(record.energyData().isUnlimitedEnergy());
    // Back at 6000 the period is running again, so 100 is added to its end of 6800, and 6900 -
    // 6000 leaves 900.
    stableTime = 6000;
    record.energyData().IncreaseUnlimitedTimeStamp(100, false);  // still running: extended from its end
    EXPECT_EQ(record.energyData().unlimitedEnergyEndTime(), 6900);
    EXPECT_EQ(record.energyData().GetUnlimitedEnergyRemainTime(), 900);
}

TEST_F(EnergyData, FullTimeRewardAndSavedForm) {
    QUserData record;
    Set(record, 3, 5, 1800, 12345);
    base::DateTime now = playerdata::Environment().localNow();
    // Two missing points at 1800 seconds each make 3600.
    EXPECT_EQ(record.energyData().energyFullDateTime(), now.AddSeconds(3600));
    Set(record, 5, 5, 1800, 0);
    EXPECT_EQ(record.energyData().energyFullDateTime(), now);

    EXPECT_TRUE(record.energyData().HasEnergyReward());
    record.energyData().SetDailyRewardId(20240301);
    EXPECT_FALSE(record.energyData().HasEnergyReward());
    record.energyData().SetDailyRewardId(20240229);
    timeValid = false;
    EXPECT_FALSE(record.energyData().HasEnergyReward());

    // 8589934592 is 2 to the power 33, so a 32-bit end time would lose it. The dump is compared as
    // text, which fixes the order of the keys too.
    Set(record, 3, 5, 1800, 12345, 8589934592LL);
    EXPECT_EQ(record.energyData().ToJson().dump(),
              R"({"curValue":3,"cdStartBySystemUpTime":12345,"maxValue":5,"recoverCd":1800,"dailyRewardId":0,)"
              R"("unlimitedEnergyEndTime":8589934592})");
    // A missing key keeps what the account had; a broken one, or an object of another kind, fails
    // the read (the load then takes the previous save) and changes nothing.
    record.energyData().FromJson(Json::parse(R"({"curValue": 4})"));
    EXPECT_EQ(record.energyData().curValue(), 4);
    EXPECT_EQ(record.energyData().maxValue(), 5);
    EXPECT_THROW(record.energyData().FromJson(Json::parse(R"({"curValue": "3"})")), playerdata::SaveDataError);
    // 3000000000 does not fit a 32-bit int, whose top is 2147483647, and must fail instead of
    // wrapping.
    EXPECT_THROW(record.energyData().FromJson(Json::parse(R"({"maxValue": 3000000000})")), playerdata::SaveDataError);
    EXPECT_THROW(record.energyData().FromJson(Json::array()), playerdata::SaveDataError);
    EXPECT_EQ(record.energyData().curValue(), 4);
    EXPECT_EQ(record.energyData().maxValue(), 5);
    // A null value, unlike the array above, is let through without an exception.
    record.energyData().FromJson(Json());
}

}  // namespace
