/*
 * Checks how QGameSettings reads, stores and announces the player's settings. The values live in
 * the shared preferences store, and both Init and the setters announce them through QEventManager.
 * The language at the start is the stored one if the marker key of the current native version
 * holds 1; otherwise it is the device language, and the marker is then written. Table cases fill
 * the store, run Init and compare the outcome, while the other tests follow the marker, the order
 * of events and the setters. The native version and the vibration default are static, so the
 * fixture sets them before and after each test.
 */
#include <functional>
#include <string>
#include <vector>

#include "base/Preferences.h"
#include "game/core/CoreFixture.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/platform/QQualityHelper.h"
#include "game/playerdata/QGameSettings.h"
#include "game/ui/localization/QLocalizationManager.h"

namespace playerdatatest {
namespace {

using Store = base::Preferences;

Store& Prefs() { return Store::Shared(); }

constexpr int kVersion = QGameConfig::NativeVersion;
// Both strings must stay above kStartCases. The table takes their c_str() while globals are
// initialised, which runs from top to bottom within a source file, and the pointers hold only as
// long as the strings are not changed.
const std::string kMarker = "GameSetting__" + std::to_string(kVersion);
const std::string kNextMarker = "GameSetting__" + std::to_string(kVersion + 1);

class GameSettings : public coretest::CoreFixture {
protected:
    GameSettings() {
        QGameSettings::nativeVersion = kVersion;
        QQualityHelper::defaultEnableVibration = false;
    }
    // Tests change these statics freely; without the reset a raised version or a vibration default
    // of true would reach tests that run later in the same process.
    ~GameSettings() override {
        QGameSettings::nativeVersion = QGameConfig::NativeVersion;
        QQualityHelper::defaultEnableVibration = false;
    }

    QGameSettings& Settings() { return *QGameSettings::Instance(); }

    // Every value each observable hands its listeners, as "Sound:1", "Lang:FR".
    void Record(std::vector<std::string>& heard) {
        // The listeners write to the caller's vector by reference, so it must outlive the last
        // event of the test. If a value is already defined, listening delivers it at once, so this
        // call can itself add entries to heard.
        auto* bus = QEventManager::Instance();
        bus->Listen<QSettingEvents::SoundEnabled>(
            [&](auto* e) { heard.push_back("Sound:" + Bit(e->enabled)); });
        bus->Listen<QSettingEvents::MusicEnabled>(
            [&](auto* e) { heard.push_back("Music:" + Bit(e->enabled)); });
        bus->Listen<QSettingEvents::VibrationsEnabled>(
            [&](auto* e) { heard.push_back("Vibrations:" + Bit(e->enabled)); });
        bus->Listen<QSettingEvents::NotificationEnabled>(
            [&](auto* e) { heard.push_back("Notification:" + Bit(e->enabled)); });
        bus->Listen<QSettingEvents::CurrentLanguage>([&](auto* e) { heard.push_back("Lang:" + e->lang); });
        bus->Listen<QSettingEvents::HighQualityEnabled>(
            [&](auto* e) { heard.push_back("HighQuality:" + Bit(e->enabled)); });
    }
    static std::string Bit(bool on) { return on ? "1" : "0"; }
};

// One start of the settings: what the store, the platform and the quality tier say beforehand, and
// what must be seen afterwards.
struct StartCase {
    const char* name;
    std::function<void()> stored;  // what the store holds before the start
    const char* systemLanguage;    // as the platform spells it
    int nativeVersion;
    bool tierVibration;
    // sound, music, notification, vibrations, high quality, language
    std::string expected;
    // The text under settings.lang after Init, which shows that the language settled on is written
    // back and not just held in memory.
    const char* storedLanguage;
    const char* markerWritten;  // the marker key that holds 1 afterwards
};

// GoogleTest finds this function by its name and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class GameSettingsStart : public GameSettings, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GameSettingsStart, ReadsTheStoreAndSettlesTheLanguage) {
    const StartCase& c = GetParam();
    // Rows that start from an empty store give {} here, and calling an empty std::function would
    // throw.
    if (c.stored) c.stored();
    // The device language, the version and the tier default have to be in place before Init, which
    // settles the values from them.
    Native().SetLanguage(c.systemLanguage);
    QGameSettings::nativeVersion = c.nativeVersion;
    QQualityHelper::defaultEnableVibration = c.tierVibration;

    auto& settings = Settings();
    settings.Init();
    // Five digits in the order sound, music, notification, vibrations, high quality, then the
    // language: "11101 DE" means everything on but the vibrations, in German.
    const std::string seen = Bit(settings.soundEnabled()) + Bit(settings.musicEnabled()) +
                             Bit(settings.notificationEnabled()) + Bit(settings.vibrationsEnabled()) +
                             Bit(settings.highQualityEnabled()) + " " + settings.currentLanguage();
    EXPECT_EQ(seen, c.expected);
    EXPECT_EQ(settings.GetCurrentLanguage(), settings.currentLanguage());
    EXPECT_EQ(Prefs().GetString("settings.lang"), c.storedLanguage);
    EXPECT_EQ(Prefs().GetInt(c.markerWritten), 1);
    EXPECT_TRUE(log_->Contains("system language is "));
}

// Without stored values, sound, music, notification and high quality start on, and the vibrations
// follow the tier. That is why the fourth digit is the one that changes between the rows with an
// empty store.
const StartCase kStartCases[] = {
    {"EmptyStoreTakesTheDeviceLanguage", {}, "de", kVersion, false, "11101 DE", "DE", kMarker.c_str()},
    {"EmptyStoreVibratesWhenTheTierSays", {}, "zhs", kVersion, true, "11111 CHS", "CHS", kMarker.c_str()},
    {"AnUnsupportedDeviceLanguageBecomesEnglish",
     {},
     "th",
     kVersion,
     true,
     "11111 EN",
     "EN",
     kMarker.c_str()},
    {"ALanguageUnknownToThePlatformMapIsEnglish",
     {},
     "xx",
     kVersion,
     false,
     "11101 EN",
     "EN",
     kMarker.c_str()},
    {"TheChosenLanguageStaysWithTheMarker",
     [] {
         // The marker for this very version is 1, so the stored FR wins over the device's de.
         Prefs().SetString("settings.lang", "FR");
         Prefs().SetInt(kMarker, 1);
     },
     "de", kVersion, false, "11101 FR", "FR", kMarker.c_str()},
    {"ANewNativeVersionTakesTheDeviceLanguage",
     [] {
         // The marker belongs to kVersion, but the case runs as kVersion + 1. The key for that
         // version is not there yet, so DE replaces FR and the new key is written.
         Prefs().SetString("settings.lang", "FR");
         Prefs().SetInt(kMarker, 1);
     },
     "de", kVersion + 1, false, "11101 DE", "DE", kNextMarker.c_str()},
    {"AMarkerOtherThanOneTakesTheDeviceLanguage",
     [] {
         // Only the value 1 counts as a marker. The 2 is treated like a missing one and is
         // overwritten with 1.
         Prefs().SetString("settings.lang", "FR");
         Prefs().SetInt(kMarker, 2);
     },
     "ja", kVersion, false, "11101 JP", "JP", kMarker.c_str()},
    {"AnUnreadableStoredLanguageFallsBackToTheDevice",
     [] {
         // A number sits where a text is expected. The marker alone would choose the stored
         // language, but there is none to read, so the device decides.
         Prefs().SetInt("settings.lang", 7);
         Prefs().SetInt(kMarker, 1);
     },
     "ko", kVersion, false, "11101 KR", "KR", kMarker.c_str()},
    {"AnyStoredIntButZeroIsOn",
     [] {
         // Read in the order of the digits, 0, 5, 0, -1 and 0 give "01010": a negative number is
         // on as well.
         Prefs().SetInt("settings.sound", 0);
         Prefs().SetInt("settings.music", 5);
         Prefs().SetInt("settings.notification", 0);
         Prefs().SetInt("settings.vibrations", -1);
         Prefs().SetInt("settings.highQuality", 0);
     },
     "en", kVersion, false, "01010 EN", "EN", kMarker.c_str()},
    {"AStoredVibrationOffBeatsTheTier", [] { Prefs().SetInt("settings.vibrations", 0); }, "en", kVersion,
     true, "11101 EN", "EN", kMarker.c_str()},
};

// The row names become part of the test names, so they must be unique and may hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, GameSettingsStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSettings, TheDeviceLanguageAppliesOncePerNativeVersion) {
    Native().SetLanguage("de");
    EXPECT_EQ(QGameSettings::GetSavedLanguage(), "DE");
    EXPECT_EQ(Prefs().GetInt(kMarker), 1);
    Prefs().SetString("settings.lang", "FR");  // the player chose French afterwards
    EXPECT_EQ(QGameSettings::GetSavedLanguage(), "FR");
    EXPECT_TRUE(log_->Contains("Restore saved system language: FR"));
    QGameSettings::nativeVersion = kVersion + 1;
    EXPECT_EQ(QGameSettings::GetSavedLanguage(), "DE");
    // FR is back because GetSavedLanguage writes the marker but leaves settings.lang alone. The DE
    // of the call before lasts only if the caller stores it, as Init does.
    EXPECT_EQ(QGameSettings::GetSavedLanguage(), "FR");
}

TEST_F(GameSettings, InitDefinesTheSixValuesInItsOwnOrder) {
    std::vector<std::string> heard;
    // Listening before Init brings nothing yet, as no value is defined; what is heard comes from
    // Init alone, once per value.
    Record(heard);
    Native().SetLanguage("fr");
    Settings().Init();
    // Vibrations come before the notification here, unlike in the digits of the start cases, and
    // high quality follows the language.
    EXPECT_EQ(heard, (std::vector<std::string>{"Sound:1", "Music:1", "Vibrations:0", "Notification:1",
                                               "Lang:FR", "HighQuality:1"}));
}

// Listeners may register after Init and still need no separate read of the starting value.
TEST_F(GameSettings, ALateListenerHearsTheCurrentValueAtOnce) {
    Prefs().SetInt("settings.music", 0);
    Settings().Init();
    std::vector<bool> music;
    QEventManager::Instance()->Listen<QSettingEvents::MusicEnabled>(
        [&](auto* e) { music.push_back(e->enabled); });
    EXPECT_EQ(music, std::vector<bool>{false});
}

TEST_F(GameSettings, SettersAlwaysStoreAndNotifyEvenWhenUnchanged) {
    auto& settings = Settings();
    settings.Init();
    std::vector<std::string> heard;
    Record(heard);
    // Record has just been handed the six current values; they are dropped so that only the
    // setters' events remain.
    heard.clear();

    settings.SetMusicEnabled(false);
    Prefs().SetInt("settings.music", 1);  // changed behind its back: the next set must write again
    settings.SetMusicEnabled(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("settings.music", -1), 0);
    EXPECT_FALSE(settings.musicEnabled());

    settings.SetSoundEnabled(true);
    settings.SetNotificationEnabled(false);
    settings.SetVibrationsEnabled(true);
    settings.SetHighQualityEnabled(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"Music:0", "Music:0", "Sound:1", "Notification:0",
                                               "Vibrations:1", "HighQuality:0"}));
    EXPECT_EQ(Prefs().GetInt("settings.sound", -1), 1);
    EXPECT_EQ(Prefs().GetInt("settings.notification", -1), 0);
    EXPECT_EQ(Prefs().GetInt("settings.vibrations", -1), 1);
    EXPECT_EQ(Prefs().GetInt("settings.highQuality", -1), 0);
}

TEST_F(GameSettings, TheLanguageSetterKeepsWhatTheLocalisationUses) {
    auto& settings = Settings();
    settings.Init();
    std::vector<std::string> heard;
    QEventManager::Instance()->Listen<QSettingEvents::CurrentLanguage>(
        [&](auto* e) { heard.push_back(e->lang); });
    settings.SetCurrentLanguage("JP");
    settings.SetCurrentLanguage("TH");
    settings.SetCurrentLanguage("TH");
    // The first EN is the current value, given on listening. TH is not supported and becomes EN
    // before it is announced and stored, and setting it twice announces EN twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"EN", "JP", "EN", "EN"}));
    EXPECT_EQ(settings.currentLanguage(), "EN");
    EXPECT_EQ(Prefs().GetString("settings.lang"), "EN");
    EXPECT_EQ(QLocalizationManager::Instance()->CurrentLang(), "EN");
}

// Asking before Init works the language out from the device once, and the answer is kept, so the
// later change to de has no effect.
TEST_F(GameSettings, BeforeInitTheCurrentLanguageIsTheStartLanguageOrEnglish) {
    Native().SetLanguage("th");
    EXPECT_EQ(Settings().GetCurrentLanguage(), "EN");
    Native().SetLanguage("de");
    EXPECT_EQ(Settings().GetCurrentLanguage(), "EN") << "kept once worked out";
}

}  // namespace
}  // namespace playerdatatest
