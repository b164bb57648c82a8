/*
 * Holds the player's switches and language in memory, keeps them in base::Preferences and
 * publishes them as event properties. Init loads the switches, settles the language and then
 * defines the properties, whose providers read the fields anew on each call. The switch setters
 * change the field, store it and then notify. A language goes through ApplyLanguage, which may
 * settle on another code than the one asked for.
 */
#include "game/playerdata/QGameSettings.h"

#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/platform/QPlatformUtils.h"
#include "game/platform/QQualityHelper.h"
#include "game/ui/localization/QLocalizationManager.h"

POMVALE_COMPONENT(QGameSettings, "QGameSettings", QComponentBase)

namespace {

base::Preferences& Store() { return base::Preferences::Shared(); }

bool ReadSwitch(std::string_view key, bool fallback) {
    // Switches are stored as integers, so the fallback is converted on the way in and the result
    // on the way out.
    return QGameSettings::Int2Bool(Store().GetInt(key, QGameSettings::Bool2Int(fallback)));
}

}  // namespace

void QGameSettings::Init() {
    _soundEnabled = ReadSwitch(kSoundKey, true);
    _musicEnabled = ReadSwitch(kMusicKey, true);
    _notificationEnabled = ReadSwitch(kNotificationKey, true);
    // The one switch whose default is not fixed here but taken from the quality helper.
    _vibrationsEnabled = ReadSwitch(kVibrationsKey, QQualityHelper::defaultEnableVibration);
    _highQualityEnabled = ReadSwitch(kHighQualityKey, true);
    const std::string lang = GetSavedLanguage();
    base::Log::Info("system language is " + lang);
    // The code may be a system language the game does not support. This step settles it and stores
    // the result, which a later start can then restore.
    ApplyLanguage(lang);
    DefineProperties();
}

void QGameSettings::DefineProperties() {
    // The providers hang on this object's own event component, which removes them when the
    // settings go, so they may read the fields directly.
    auto& events = GetEventComp();
    events.DefineProperty<QSettingEvents::SoundEnabled>(
        [this] { return QSettingEvents::SoundEnabled::Create(_soundEnabled); });
    events.DefineProperty<QSettingEvents::MusicEnabled>(
        [this] { return QSettingEvents::MusicEnabled::Create(_musicEnabled); });
    events.DefineProperty<QSettingEvents::VibrationsEnabled>(
        [this] { return QSettingEvents::VibrationsEnabled::Create(_vibrationsEnabled); });
    events.DefineProperty<QSettingEvents::NotificationEnabled>(
        [this] { return QSettingEvents::NotificationEnabled::Create(_notificationEnabled); });
    events.DefineProperty<QSettingEvents::CurrentLanguage>(
        [this] { return QSettingEvents::CurrentLanguage::Create(_currentLanguage); });
    events.DefineProperty<QSettingEvents::HighQualityEnabled>(
        [this] { return QSettingEvents::HighQualityEnabled::Create(_highQualityEnabled); });
}

void QGameSettings::StoreSwitch(std::string_view key, bool value) { Store().SetInt(key, Bool2Int(value)); }

void QGameSettings::SetSoundEnabled(bool value) {
    // Set before the notice, because the provider builds its event from this field and would
    // otherwise publish the old value. Setting the same value again still stores and notifies.
    _soundEnabled = value;
    StoreSwitch(kSoundKey, value);
    GetEventComp().NotifyProperty<QSettingEvents::SoundEnabled>();
}

void QGameSettings::SetMusicEnabled(bool value) {
    _musicEnabled = value;
    StoreSwitch(kMusicKey, value);
    GetEventComp().NotifyProperty<QSettingEvents::MusicEnabled>();
}

void QGameSettings::SetNotificationEnabled(bool value) {
    _notificationEnabled = value;
    StoreSwitch(kNotificationKey, value);
    GetEventComp().NotifyProperty<QSettingEvents::NotificationEnabled>();
}

void QGameSettings::SetVibrationsEnabled(bool value) {
    _vibrationsEnabled = value;
    StoreSwitch(kVibrationsKey, value);
    GetEventComp().NotifyProperty<QSettingEvents::VibrationsEnabled>();
}

void QGameSettings::SetHighQualityEnabled(bool value) {
    _highQualityEnabled = value;
    StoreSwitch(kHighQualityKey, value);
    GetEventComp().NotifyProperty<QSettingEvents::HighQualityEnabled>();
}

void QGameSettings::SetCurrentLanguage(std::string_view code) {
    ApplyLanguage(code);
    // Sent after ApplyLanguage, so listeners get the settled language rather than the code passed
    // in.
    GetEventComp().NotifyProperty<QSettingEvents::CurrentLanguage>();
}

void QGameSettings::ApplyLanguage(std::string_view code) {
    if (auto* manager = QLocalizationManager::Instance()) {
        manager->SetCurrentLang(code);
        // Read back from the manager instead of copying code, so that the field and the stored
        // value agree with what the manager uses.
        _currentLanguage = manager->CurrentLang();
    } else {
        // The game is shutting down; keep the code the manager would have kept.
        _currentLanguage = QGameConfig::IsLanguageSupported(code)
                               ? std::string(code)
                               : std::string(QLocalizationManager::DEFAULT_LANG);
    }
    Store().SetString(kLangKey, _currentLanguage);
}

std::string QGameSettings::GetCurrentLanguage() {
    // Covers a call before Init has applied a language. The support check is the same, but the
    // result is kept in the field alone: neither the manager nor the stored language is changed.
    if (_currentLanguage.empty()) {
        std::string saved = GetSavedLanguage();
        _currentLanguage = QGameConfig::IsLanguageSupported(saved)
                               ? std::move(saved)
                               : std::string(QLocalizationManager::DEFAULT_LANG);
    }
    return _currentLanguage;
}

std::string QGameSettings::GetSavedLanguage() {
    // The marker belongs to one native version, so the first start of a new version takes the
    // system language even if another is saved. With nativeVersion 12 the key ends in "12"; until
    // it holds 1 the saved code is ignored, and afterwards it is restored.
    const std::string marker = std::string(kLangMarkerPrefix) + std::to_string(nativeVersion);
    std::string system = QPlatformUtils::Instance().GetSystemLanguage();
    if (!system.empty()) system = base::ToUpperInvariant(system);
    auto& store = Store();
    // Both tests are needed: the marker is set before ApplyLanguage stores a code, so it can be
    // present with no language saved.
    if (store.HasKey(kLangKey) && store.GetInt(marker) == 1) {
        std::string saved = store.GetString(kLangKey, system);
        base::Log::Info("Restore saved system language: " + saved);
        return saved;
    }
    store.SetInt(marker, 1);
    return system;
}
