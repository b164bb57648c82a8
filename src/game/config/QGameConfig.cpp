/*
 * Holds the game's fixed settings and URLList, a list of server addresses with one current choice.
 * The constructor starts on the first address, Load restores a stored one, Next moves to the
 * following one and Save writes the choice under the list's key. MainServerList hands every caller
 * the same list, so a move made by one is seen by the others. The order of LanguageSupported is
 * also the order of the buttons in the language dialog.
 */
#include "game/config/QGameConfig.h"

#include <algorithm>

#ifndef POMVALE_BUILD_ENV
#define POMVALE_BUILD_ENV "production"
#endif

URLList::URLList(std::string key, std::vector<std::string> urls, std::function<void(const std::string&)> onChange)
    : key_(std::move(key)), urls_(std::move(urls)), onChange_(std::move(onChange)) {
    if (!urls_.empty()) current_ = urls_.front();
}

void URLList::Load(const std::function<std::optional<std::string>(std::string_view)>& read) {
    auto stored = read ? read(key_) : std::nullopt;
    // A stored address that has left the list is dropped for the first one, so an old save cannot
    // bring back a removed server. onChange_ is not called here.
    if (stored && std::find(urls_.begin(), urls_.end(), *stored) != urls_.end()) {
        current_ = *stored;
    } else if (!urls_.empty()) {
        current_ = urls_.front();
    }
}

void URLList::Save(const std::function<void(std::string_view, std::string_view)>& write) const {
    if (!current_.empty() && write) write(key_, current_);
}

void URLList::Next() {
    if (urls_.size() < 2) return;
    auto found = std::find(urls_.begin(), urls_.end(), current_);
    if (found == urls_.end()) return;
    ++found;
    // Wraps round: from the last of three addresses, found reaches the end and the first is taken.
    // With fewer than two there is nowhere to go and onChange_ stays silent.
    current_ = found == urls_.end() ? urls_.front() : *found;
    if (onChange_) onChange_(current_);
}

// Three addresses give 3, and an empty list still gives 1.
int URLList::RetryCount() const { return std::max<int>(1, static_cast<int>(urls_.size())); }

const std::string QGameConfig::BuildEnv = POMVALE_BUILD_ENV;
const std::string QGameConfig::AppVersion = "1.0." + std::to_string(QGameConfig::NativeVersion);
const std::string QGameConfig::AppStoreUrl = "local://store/app/" + std::string(QGameConfig::AppId);

const std::vector<std::pair<std::string, std::string>> QGameConfig::FontByLanguage = {
    {"EN", "DR_Black"},
    {"KR", "GodoB"},
};

const std::vector<std::pair<std::string, std::string>> QGameConfig::LanguageSupported = {
    {"EN", "English"},   {"CHS", "简体中文"},  {"CH", "繁體中文"},    {"RU", "Русский"},
    {"DE", "Deutsch"},   {"PT", "Português"}, {"KR", "한국어"},      {"JP", "日本語"},
    {"FR", "Français"},  {"IT", "Italiano"},  {"TR", "Türkçe"},      {"ES", "Español"},
    {"DU", "Nederlands"}, {"IN", "Bahasa Indonesia"},
};

bool QGameConfig::IsLanguageSupported(std::string_view code) {
    // The match is exact: "en" is refused though "EN" is listed.
    return std::any_of(LanguageSupported.begin(), LanguageSupported.end(),
                       [&](const auto& entry) { return entry.first == code; });
}

// Both entries reach the backend stand-in; "Alpha" is its second, separately stored instance.
const std::vector<std::string> QGameConfig::Servers = {
    "Local=local://backend",
    "Alpha=local://backend/alpha",
};
const std::vector<std::string> QGameConfig::MainServerListCfg = {"local://backend"};

URLList& QGameConfig::MainServerList() {
    // Built on the first call, which must come after MainServerListCfg has been filled at
    // start-up.
    static URLList list(std::string(mainServerUrlKey), MainServerListCfg);
    return list;
}

const std::vector<std::string> QGameConfig::EUR_COUNTRY = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
    "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB",
};

// Keys are lower-case languages, some with a region, and differ from LanguageSupported's codes:
// Korean is "ko" here and "KR" there, so a code from one table does not fit the other.
const std::vector<std::pair<std::string, std::string>> QGameConfig::appNames = {
    {"en", "Pomvale"},    {"zh", "Pomvale"}, {"zh_CN", "Pomvale"}, {"zh_TW", "Pomvale"}, {"zh_HK", "Pomvale"},
    {"ko", "Pomvale"},    {"es", "Pomvale"}, {"pt", "Pomvale"},    {"de", "Pomvale"},    {"fr", "Pomvale"},
    {"fr_CA", "Pomvale"}, {"ja", "Pomvale"}, {"ru", "Pomvale"},    {"it", "Pomvale"},    {"tr", "Pomvale"},
    {"in", "Pomvale"},    {"nl", "Pomvale"},
};
