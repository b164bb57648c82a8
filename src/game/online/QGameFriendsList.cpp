/*
 * Holds friend records and keeps a list of them as JSON text in the preferences store. A list
 * saves and loads under StoreKey, turning entries to and from JSON with toJson and fromJson, where
 * the game class extends the base one. Reading is tolerant: a missing or mistyped value is
 * skipped, and unreadable text gives an empty list. Friends with a cheat count are dropped both on
 * writing and on reading.
 */
#include "game/online/QGameFriendsList.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Preferences.h"
#include "game/core/types/SocialUserInfo.h"
#include "game/playerdata/QUserData.h"

namespace QSocial {

namespace {

void ReadText(const base::Json& json, const char* key, std::string& field) {
    auto found = json.find(key);
    if (found != json.end() && found->is_string()) field = found->get<std::string>();
}

void ReadInt(const base::Json& json, const char* key, int& field) {
    auto found = json.find(key);
    if (found != json.end() && found->is_number_integer()) {
        auto value = found->get<std::int64_t>();
        // Read as 64 bits first, so a number too big for int is dropped, not truncated: 3000000000
        // leaves the field at its old value.
        if (value >= INT32_MIN && value <= INT32_MAX) field = static_cast<int>(value);
    }
}

}  // namespace

std::string FriendInfoBase::name() const { return GetNameDescription(_name, UserInfo::kNameLength); }

void FriendInfoBase::toJson(base::Json& json) const {
    json[KEY_ID] = _id;
    // Stores the full name, not the cut form from name(), so that a save and load loses nothing.
    json[KEY_NAME] = _name;
    json[KEY_PICTURE] = _picture;
}

void FriendInfoBase::fromJson(const base::Json* json) {
    if (!json || !json->is_object()) return;
    ReadText(*json, KEY_ID, _id);
    ReadText(*json, KEY_NAME, _name);
    ReadText(*json, KEY_PICTURE, _picture);
}

std::string QGameFriendInfo::gameUserName() const {
    return GetNameDescription(m_gameUserName, UserInfo::kNameLength);
}

void QGameFriendInfo::toJson(base::Json& json) const {
    FriendInfoBase::toJson(json);
    json[KEY_GAME_USER_NAME] = m_gameUserName;
    json[KEY_GAME_USER_ID] = m_gameUserId;
    json[KEY_LEVAL] = m_level;
    json[KEY_CHEATER_COUNT] = m_cheaterCount;
}

void QGameFriendInfo::fromJson(const base::Json* json) {
    if (!json || !json->is_object()) return;
    FriendInfoBase::fromJson(json);
    ReadText(*json, KEY_GAME_USER_NAME, m_gameUserName);
    ReadText(*json, KEY_GAME_USER_ID, m_gameUserId);
    ReadInt(*json, KEY_LEVAL, m_level);
    // An entry without this key counts as zero, even when the object is reused; the other fields
    // keep their old values when their key is absent.
    m_cheaterCount = 0;
    ReadInt(*json, KEY_CHEATER_COUNT, m_cheaterCount);
}

std::string QGameFriendsList::StoreKey() {
    // For client id 42 the key is qsl.ls.friends_42_1. Raising KEY_VERSION leaves lists under the
    // older key unread.
    return fmt::format("{}_{}_{}", KEY_LS_FRIENDS, QUserData::GetClientId(), KEY_VERSION);
}

void QGameFriendsList::copyFrom(const QGameFriendsList& other) {
    // Cleared before the insert, so other must be a different list. The fetched flag is not
    // copied.
    m_friends.clear();
    m_friends.insert(m_friends.end(), other.m_friends.begin(), other.m_friends.end());
    save();
}

void QGameFriendsList::save() const {
    if (!m_needSerialize) return;
    base::Json list = base::Json::array();
    for (const QGameFriendInfo& info : m_friends) {
        if (info.cheaterCount() != 0) continue;
        base::Json entry = base::Json::object();
        info.toJson(entry);
        list.push_back(std::move(entry));
    }
    base::Json stored = base::Json::object();
    stored[KEY_FRIENDS] = std::move(list);
    base::Preferences::Shared().SetString(StoreKey(), base::DumpJson(stored));
}

void QGameFriendsList::load() {
    if (!m_needSerialize) return;
    // Cleared before the store is read, so the early returns below leave an empty list, not the
    // previous friends.
    m_friends.clear();
    base::Preferences& prefs = base::Preferences::Shared();
    const std::string key = StoreKey();
    if (!prefs.HasKey(key)) return;
    const std::string text = prefs.GetString(key);
    base::Json stored;
    if (text.empty() || !base::ParseJson(text, stored) || !stored.is_object()) return;
    auto list = stored.find(KEY_FRIENDS);
    if (list == stored.end() || !list->is_array()) return;
    for (const base::Json& element : *list) {
        if (!element.is_object()) continue;
        QGameFriendInfo info;
        info.fromJson(&element);
        if (info.cheaterCount() == 0) m_friends.push_back(std::move(info));
    }
}

void QGameFriendsList::clearCache() {
    // Removes only the stored text; the friends in memory stay, and a load() afterwards empties
    // them.
    if (!m_needSerialize) return;
    base::Preferences& prefs = base::Preferences::Shared();
    if (prefs.HasKey(StoreKey())) prefs.DeleteKey(StoreKey());
}

}  // namespace QSocial
