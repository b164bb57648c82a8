#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace QSocial {

// A social friend: the platform's id, name and picture.
class FriendInfoBase {
public:
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_NAME = "name";
    static constexpr const char* KEY_PICTURE = "picture";

    FriendInfoBase() = default;
    FriendInfoBase(std::string id, std::string name, std::string picture)
        : _id(std::move(id)), _name(std::move(name)), _picture(std::move(picture)) {}
    virtual ~FriendInfoBase() = default;

    const std::string& id() const { return _id; }
    void set_id(const char* value) {
        if (value) _id = value;
    }
    // The display form, cut at 15 characters.
    std::string name() const;
    void set_name(std::string value) { _name = std::move(value); }
    const std::string& picture() const { return _picture; }
    void set_picture(const char* value) {
        if (value) _picture = value;
    }

    virtual void toJson(base::Json& json) const;
    virtual void fromJson(const base::Json* json);

protected:
    std::string _id, _name, _picture;
};

// A friend with what the game knows of them: their player name and id, level and cheat count.
class QGameFriendInfo : public FriendInfoBase {
public:
    static constexpr const char* KEY_GAME_USER_NAME = "gameUserName";
    static constexpr const char* KEY_GAME_USER_ID = "gameUserId";
    static constexpr const char* KEY_LEVAL = "level";
    static constexpr const char* KEY_CHEATER_COUNT = "cheaterCount";

    QGameFriendInfo() = default;
    QGameFriendInfo(std::string id, std::string name, std::string picture)
        : FriendInfoBase(std::move(id), std::move(name), std::move(picture)) {}
    // Takes the friend's id, display name (already cut) and picture.
    explicit QGameFriendInfo(const FriendInfoBase& info)
        : FriendInfoBase(info.id(), info.name(), info.picture()) {}

    std::string gameUserName() const;
    const std::string& gameUserId() const { return m_gameUserId; }
    int level() const { return m_level; }
    int cheaterCount() const { return m_cheaterCount; }
    void set_gameUserName(std::string value) { m_gameUserName = std::move(value); }
    void set_gameUserId(std::string value) { m_gameUserId = std::move(value); }
    void set_level(int value) { m_level = value; }
    void set_cheaterCount(int value) { m_cheaterCount = value; }

    void toJson(base::Json& json) const override;
    void fromJson(const base::Json* json) override;

private:
    std::string m_gameUserName;
    std::string m_gameUserId;
    int m_level = -1;
    int m_cheaterCount = 0;
};

// A list of friends, kept in the preferences store when it serializes (under a key of this
// device's client id); a list that does not never touches the store.
class QGameFriendsList {
public:
    static constexpr const char* KEY_LS_FRIENDS = "qsl.ls.friends";
    static constexpr const char* KEY_FRIENDS = "friends";
    static constexpr int KEY_VERSION = 1;

    explicit QGameFriendsList(bool needSerialize) : m_needSerialize(needSerialize) {}

    const std::vector<QGameFriendInfo>& friends() const { return m_friends; }
    std::vector<QGameFriendInfo>& friends() { return m_friends; }
    bool fetched() const { return m_fetched; }
    void fetch() { m_fetched = true; }
    void clearFetched() { m_fetched = false; }

    void copyFrom(const QGameFriendsList& other);
    // Writes every friend without a cheat count.
    void save() const;
    void load();
    void clearCache();

    static std::string StoreKey();

private:
    std::vector<QGameFriendInfo> m_friends;
    bool m_fetched = false;
    bool m_needSerialize;
};

}  // namespace QSocial
