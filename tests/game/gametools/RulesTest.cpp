/*
 * Checks rules that QGameTools answers from remote values, the player record, the tables and its
 * own static marks: ad levels, the version check, energy, gift boosters and what a gem shortage
 * opens. Remote values enter through a reader function handed to QGameToolsServices, while dialogs
 * and sale offers are observed through returned dialogs and bus events. The marks disableCount and
 * lastSuperSaleTriggerTime are static, so the tests can write them directly to stand in for the
 * code that keeps them.
 */
#include "GameToolsFixture.h"

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameTools.h"
#include "game/gametools/QGameToolsServices.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QGameDialogBase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace gametoolstest {
namespace {

// The backend client's values as a test sets them.
class GameTools_RemoteConfig : public GameToolsFixture {
protected:
    // Stores one value, replacing an earlier one under the same key, and installs the reader. The
    // reader looks into values_ at the time it is asked, so the answer follows the latest Serve.
    void Serve(std::string key, std::string text, RemoteValueSource source) {
        values_[std::move(key)] = RemoteConfigValue{std::move(text), source};
        QGameToolsServices::SetRemoteConfigReader(
            [this](std::string_view key) -> std::optional<RemoteConfigValue> {
                // The map's default comparison takes only std::string keys, so the view has to be
                // copied for the lookup.
                auto found = values_.find(std::string(key));
                // No value at all is reported apart from a value that carries a source, so callers
                // can tell the two cases from each other.
                if (found == values_.end()) return std::nullopt;
                return found->second;
            });
    }
    std::map<std::string, RemoteConfigValue> values_;
};

TEST_F(GameTools_RemoteConfig, OnlyAValueFetchedFromTheServerMovesTheAdLevel) {
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), 12);  // nothing served: the table
    Serve("ShowAdLevel", "30", RemoteValueSource::RemoteValue);
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), 30);
    // The text stays "30" from here on, so only the source can explain why the table's 12 comes
    // back.
    Serve("ShowAdLevel", "30", RemoteValueSource::DefaultValue);
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), 12);
    Serve("ShowAdLevel", "30", RemoteValueSource::StaticValue);
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), 12);
    Serve("ShowAdLevel", "30", RemoteValueSource::RemoteValue);
    // The value still counts as fetched, but with remote config switched off the table decides
    // again.
    QGameToolsServices::SetNeedBackendRemoteConfig(false);
    EXPECT_EQ(QGameTools::GetInterShowAdLevel(), 12);
}

TEST_F(GameTools_RemoteConfig, VersionCheckPublishesTheServerVersion) {
    std::string published;
    auto listener = QEventManager::Instance()->Listen<GameEvents::DebugSetValue>(
        [&published](GameEvents::DebugSetValue* e) {
            if (e->key == "ServerVersion") published = e->value;
        });
    EXPECT_FALSE(QGameTools::IsVersionUpdate());
    // -1 is published when there is no fetched version to report.
    EXPECT_EQ(published, "-1");
    Serve("Android_V", "31", RemoteValueSource::RemoteValue);  // the build's own version
    EXPECT_FALSE(QGameTools::IsVersionUpdate());
    EXPECT_EQ(published, "31");
    // 32 is above the build's 31 and asks for an update; the equal 31 did not.
    Serve("Android_V", "32", RemoteValueSource::RemoteValue);
    EXPECT_TRUE(QGameTools::IsVersionUpdate());
    // A default value counts as not fetched: the text still says 32, yet no update is due and -1
    // is published.
    Serve("Android_V", "32", RemoteValueSource::DefaultValue);
    EXPECT_FALSE(QGameTools::IsVersionUpdate());
    EXPECT_EQ(published, "-1");
    // The listener writes to a local string by reference, so it must be gone before the test
    // returns.
    QEventManager::Instance()->RemoveListener(listener);
}

TEST_F(GameTools_RemoteConfig, IosPrivilegeIsABool) {
    EXPECT_FALSE(QGameTools::IsRemoteIosPrivilege());
    Serve("IOS_Privilege_New", "true", RemoteValueSource::RemoteValue);
    EXPECT_TRUE(QGameTools::IsRemoteIosPrivilege());
    Serve("IOS_Privilege_New", "false", RemoteValueSource::RemoteValue);
    EXPECT_FALSE(QGameTools::IsRemoteIosPrivilege());
}

TEST_F(GameTools_RemoteConfig, AdLevels) {
    // The fixture's unlimited-move level is 10 and its reward videos unlock at 35 and 20.
    Serve("ShowAdLevel", "30", RemoteValueSource::RemoteValue);
    // The smallest of 30, 35 and 20. The unlimited-move level of 10 does not pull the result down.
    EXPECT_EQ(QGameTools::MinAdLevel(), 20);
    Serve("ShowAdLevel", "15", RemoteValueSource::RemoteValue);
    EXPECT_EQ(QGameTools::MinAdLevel(), 15);
    LoadTable("ads_video", "[]");
    Serve("ShowAdLevel", "2000", RemoteValueSource::RemoteValue);
    // Without reward videos only the served 2000 is left, and the answer stops at 999.
    EXPECT_EQ(QGameTools::MinAdLevel(), 999);

    // The unlock goes by the served 2000 and not by the 999 above. The bound is inclusive: 1999 is
    // locked, 2000 is open.
    Player().SetLevel(1999);
    EXPECT_FALSE(QGameTools::IsInterAdUnlock());
    Player().SetLevel(2000);
    EXPECT_TRUE(QGameTools::IsInterAdUnlock());
    EXPECT_TRUE(QGameTools::IsBannerAdUnlock());
}

using GameTools_Rules = GameToolsFixture;

TEST_F(GameTools_Rules, RemoveAdForBoughtRemovalOrAPayingPlayer) {
    EXPECT_FALSE(QGameTools::IsRemoveAd());
    Player().SetRemoveAds(true);
    EXPECT_TRUE(QGameTools::IsRemoveAd());
}

TEST_F(GameTools_Rules, LongOfflineAfterThirtySamples) {
    // Written directly in place of half a minute of samples; 30 itself already counts as long.
    QGameTools::disableCount = 29;
    EXPECT_FALSE(QGameTools::IsLongTimeOffline());
    QGameTools::disableCount = 30;
    EXPECT_TRUE(QGameTools::IsLongTimeOffline());
}

TEST_F(GameTools_Rules, EnergyIsEnoughAtTheEntryCostOrWhileUnlimited) {
    // The fixture's entry cost is 2.
    EnergyData& energy = Player().energyData();
    upTime_->Advance(1801LL * 1'000'000);  // past the new player's half hour of unlimited energy
    ASSERT_FALSE(energy.isUnlimitedEnergy());
    // Leaves exactly the entry cost, whatever amount the player began with.
    energy.DecreaseEnergy(energy.curValue() - 2);
    EXPECT_TRUE(QGameTools::IsEnergyEnough());
    energy.DecreaseEnergy(1);
    EXPECT_FALSE(QGameTools::IsEnergyEnough());
    // The energy is now 1, below the cost, so only the unlimited time can turn the answer to true.
    energy.IncreaseUnlimitedTimeStamp(600, false);
    EXPECT_TRUE(QGameTools::IsEnergyEnough());
}

TEST_F(GameTools_Rules, CandyGiftBoostersByStreakCappedAtThree) {
    QM3UserData& m3 = Player().m3UserData();
    using N = QElementName;
    EXPECT_EQ(QGameTools::GetCandyGiftBooster(),
              (std::vector<N>{N::LINE_H}));  // empty and "_null" cells skipped
    // Moves the streak from 0 to 1, which selects other rows of the gift table.
    m3.IncreaseWinCount();
    EXPECT_EQ(QGameTools::GetCandyGiftBooster(), (std::vector<N>{N::LINE_V, N::BOMB}));  // names ignore case
    m3.IncreaseWinCount();
    // A cell that names no piece is logged and skipped; the others still come.
    EXPECT_EQ(QGameTools::GetCandyGiftBooster(), (std::vector<N>{N::BOMB, N::COLOR_ERASE}));
    EXPECT_TRUE(log_->Contains("NOT_A_PIECE"));
    for (int i = 0; i < 3; ++i) m3.IncreaseWinCount();  // a streak of 5 reads the rows of 3
    EXPECT_EQ(QGameTools::GetCandyGiftBooster(),
              (std::vector<N>{N::COLOR_ERASE, N::BOMB, N::LINE_H, N::LINE_V, N::SQUARE_ERASE}));
    // With no rows for the streak the result is an empty list.
    LoadTable("candy_gift", "[]");
    EXPECT_TRUE(QGameTools::GetCandyGiftBooster().empty());
}

// Registers the two dialogs a gem shortage can open and counts the sale offers. The time its
// listener stores is the mark from which the hourly limit counts; without it the second shortage
// would offer the sale again.
class GameTools_GemShortage : public GameToolsFixture {
protected:
    GameTools_GemShortage() {
        AddDialog("otherui", "Main_Iap_Store_Dialog");
        AddDialog("otherui", "Main_Super_Sale_Dialog");
        // The super sale's part: it notes the trigger on the device clock.
        listener_ = QEventManager::Instance()->Listen<GameEvents::SuperSaleTrigger>(
            [this](GameEvents::SuperSaleTrigger*) {
                ++triggers_;
                QGameTools::lastSuperSaleTriggerTime = QNewTimeUtils::GetLocalNowTime();
            });
    }
    // The listener captures this and counts into triggers_, so it is removed before the members
    // go.
    ~GameTools_GemShortage() override { QEventManager::Instance()->RemoveListener(listener_); }

    // The clock takes microseconds. An hour is 3,600,000,000 of them, more than a 32-bit int
    // holds, so the factor is 64 bits wide.
    void AdvanceDeviceClock(int seconds) { wall_->Advance(seconds * 1'000'000LL); }

    QEventManager::ListenerPtr listener_;
    int triggers_ = 0;
};

TEST_F(GameTools_GemShortage, OffersTheSaleOnceAnHourAndOpensTheShopEachTime) {
    QGameDialogBase* first = QGameTools::HandleGemNotEnough(ResourceSlot::BuyBooster);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dialogName(), "Main_Iap_Store_Dialog");
    EXPECT_EQ(triggers_, 1);
    AdvanceDeviceClock(3600);  // exactly an hour is not more than an hour
    QGameDialogBase* second = QGameTools::HandleGemNotEnough(ResourceSlot::LevelContinue);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->dialogName(), "Main_Iap_Store_Dialog");
    EXPECT_EQ(triggers_, 1);
    // Now 3601 seconds after the first offer. The shortage at 3600 opened the shop without moving
    // the mark, or this one would still be too early.
    AdvanceDeviceClock(1);
    QGameTools::HandleGemNotEnough(ResourceSlot::GreedyCave);
    EXPECT_EQ(triggers_, 2);
}

TEST_F(GameTools_GemShortage, RunsOnTheDeviceClockNotServerTime) {
    QGameTools::HandleGemNotEnough(ResourceSlot::BuyBooster);
    // Server time jumps a day ahead; the device clock stays.
    QNewTimeUtils::SyncServerTime(QNewTimeUtils::GetLocalNowTime() + 86400);
    // Measured on server time, 86400 seconds would have passed and a second offer would follow.
    QGameTools::HandleGemNotEnough(ResourceSlot::BuyBooster);
    EXPECT_EQ(triggers_, 1);
    // A level start clears the mark: the next shortage offers again.
    QGameTools::lastSuperSaleTriggerTime = 0;
    // Against a mark of 0 the hour is long over, although the device clock has not moved.
    QGameTools::HandleGemNotEnough(ResourceSlot::BuyBooster);
    EXPECT_EQ(triggers_, 2);
}

TEST_F(GameTools_GemShortage, AnOpenSuperSaleIsShownInsteadOfTheShop) {
    QGameToolsServices::SetSuperSaleOpen([] { return true; });
    QGameDialogBase* dialog = QGameTools::HandleGemNotEnough(ResourceSlot::SaveLily);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialogName(), "Main_Super_Sale_Dialog");
}

TEST_F(GameTools_GemShortage, LevelStartDialogsComeFromOtherui) {
    AddDialog("otherui", "Game_Level_Start_Dialog");
    AddDialog("otherui", "Main_Save_Lily_Open_Dialog");
    QGameDialogBase* start = QGameTools::PushLevelStartGameDialog(12);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->dialogName(), "Game_Level_Start_Dialog");
    EXPECT_EQ(start->bundleName(), "otherui");
    ASSERT_NE(QGameTools::PushSaveLilyGameDialog(), nullptr);
    // Calls the push a second time, so the dialog named here need not be the one checked above.
    EXPECT_EQ(QGameTools::PushSaveLilyGameDialog()->dialogName(), "Main_Save_Lily_Open_Dialog");
}

}  // namespace
}  // namespace gametoolstest
