// The device tiers: the switches by memory, the stored debug memory of alpha builds and the vibration
// default a player's own choice overrides.

#include <gtest/gtest.h>

#include "base/Preferences.h"
#include "game/config/QGameConfig.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/platform/PlatformFixture.h"
#include "game/platform/QQualityHelper.h"
#include "game/platform/QQualityManager.h"
#include "game/playerdata/QGameSettings.h"

namespace platformtest {
namespace {

using Quality = PlatformFixture;

// One row is a memory size and the switches expected there. A bool can stand for several switches
// because those change together at the same border.
struct TierCase {
    int memoryMb;
    bool remoteConfigAndFacebook;
    bool notifyAndVibration;
    bool pauseDuringAds;
};

// The rows sit on both sides of each border. At 950 MB notifications, analytics, mediation and
// vibration come on; at 1300 MB remote config and Facebook join them, and the pause during ads
// goes off.
TEST_F(Quality, TheSwitchesFollowTheDeviceMemory) {
    const TierCase cases[] = {{949, false, false, true},
                              {950, false, true, true},
                              {1299, false, true, true},
                              {1300, true, true, false}};
    for (const TierCase& c : cases) {
        // The switches are static, so without the reset a row would start from the values the last
        // one left.
        QQualityHelper::ResetForTests();
        Native().SetMemoryMb(c.memoryMb);
        QQualityManager::Init();
        EXPECT_EQ(QQualityHelper::needBackendRemoteConfig, c.remoteConfigAndFacebook) << c.memoryMb;
        EXPECT_EQ(QQualityHelper::enableFacebook, c.remoteConfigAndFacebook) << c.memoryMb;
        EXPECT_EQ(QQualityHelper::enableNotify, c.notifyAndVibration) << c.memoryMb;
        EXPECT_EQ(QQualityHelper::enableBackendAnalytics, c.notifyAndVibration) << c.memoryMb;
        EXPECT_EQ(QQualityHelper::enableMediation, c.notifyAndVibration) << c.memoryMb;
        EXPECT_EQ(QQualityHelper::defaultEnableVibration, c.notifyAndVibration) << c.memoryMb;
        EXPECT_EQ(QQualityHelper::pauseGameWhenAd, c.pauseDuringAds) << c.memoryMb;
        EXPECT_EQ(QQualityHelper::rvCacheCount, 1) << c.memoryMb;
    }
}

TEST_F(Quality, TheDebugMemoryTakesEffectAtTheNextStartOfAnAlphaBuild) {
    Native().SetMemoryMb(4096);
    QQualityManager::Init();
    RunFrames(1);  // the manager's start listens to the panel
    // 900 lies below the 950 border while the device reports 4096, so the tier visibly changes if
    // the stored value is used. Sending it writes the preference but leaves the running switches
    // alone.
    QEventManager::Instance()->Send(GameEvents::DebugSetRAM::Create(900));
    EXPECT_EQ(base::Preferences::Shared().GetInt(QQualityManager::debugRamKey), 900);
    EXPECT_TRUE(QQualityHelper::enableNotify) << "not before the next start";
    QQualityManager::Init();
    EXPECT_EQ(QQualityHelper::enableNotify, !QGameConfig::IsAlpha()) << "other builds ignore it";
    EXPECT_EQ(QQualityManager::TierMemoryMb(), QGameConfig::IsAlpha() ? 900 : 4096);
}

TEST_F(Quality, ALowTierStartsWithoutVibrationButAStoredChoiceWins) {
    Native().SetMemoryMb(949);
    QQualityManager::Init();
    QGameSettings::Instance()->Init();
    EXPECT_FALSE(QGameSettings::Instance()->vibrationsEnabled());
    base::Preferences::Shared().SetInt(QGameSettings::kVibrationsKey, 1);
    // Init has to run again, because the stored choice is read there; 1 then beats the low tier's
    // default of off.
    QGameSettings::Instance()->Init();
    EXPECT_TRUE(QGameSettings::Instance()->vibrationsEnabled());
}

}  // namespace
}  // namespace platformtest
