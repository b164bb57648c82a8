#pragma once

#include <string>
#include <string_view>

#include "game/config/QGameConfig.h"
#include "game/core/base/Singleton.h"

// The settings of this device rather than of the player: sound, music, local notifications,
// vibration, high quality and the language. They live in the preferences store, so they outlast a
// change of account and are never uploaded, and each is published on the event bus as an
// observable value of QSettingEvents: a listener hears the current value when it registers and
// every value set afterwards.
class QGameSettings : public Singleton<QGameSettings> {
public:
    static constexpr std::string_view kSoundKey = "settings.sound";
    static constexpr std::string_view kMusicKey = "settings.music";
    static constexpr std::string_view kNotificationKey = "settings.notification";
    static constexpr std::string_view kVibrationsKey = "settings.vibrations";
    static constexpr std::string_view kHighQualityKey = "settings.highQuality";
    static constexpr std::string_view kLangKey = "settings.lang";
    // Followed by the native version: set to 1 once this build has taken the device language.
    static constexpr std::string_view kLangMarkerPrefix = "GameSetting__";

    // The build's native version that names the language marker; a test of an update sets another.
    inline static int nativeVersion = QGameConfig::NativeVersion;

    // Reads every setting, switches the localisation to the start language and defines the six
    // observable values. The runtime calls it once, after the localisation is ready.
    void Init();

    // The switches. A setter always stores and always notifies, even when the value is unchanged,
    // so that a screen that asks again is answered again.
    bool soundEnabled() const { return _soundEnabled; }
    void SetSoundEnabled(bool value);
    bool musicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool value);
    bool notificationEnabled() const { return _notificationEnabled; }
    void SetNotificationEnabled(bool value);
    bool vibrationsEnabled() const { return _vibrationsEnabled; }
    void SetVibrationsEnabled(bool value);
    bool highQualityEnabled() const { return _highQualityEnabled; }
    void SetHighQualityEnabled(bool value);

    // The language: the setter switches the localisation and keeps the code it actually uses
    // (an unsupported one becomes "EN"), stores it and notifies.
    const std::string& currentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(std::string_view code);
    // The kept code; before Init, the start language (or "EN" when the game lacks it), kept.
    std::string GetCurrentLanguage();
    // The language to start with: the stored choice while this build has already applied the
    // device language once, else the device language, marking this build as having applied it.
    static std::string GetSavedLanguage();

    static int Bool2Int(bool b) { return b ? 1 : 0; }
    static bool Int2Bool(int i) { return i != 0; }

private:
    void StoreSwitch(std::string_view key, bool value);
    void ApplyLanguage(std::string_view code);
    void DefineProperties();

    bool _soundEnabled = true;
    bool _musicEnabled = true;
    bool _notificationEnabled = true;
    bool _vibrationsEnabled = false;
    bool _highQualityEnabled = true;
    std::string _currentLanguage;
};
