#pragma once

#include "base/Json.h"

#include <cstdint>
#include <string>

namespace QJson {

// A user record of the game server: its ids and times. The player record takes Uid and SocialID
// from it.
class User {
public:
    std::string Uid;
    std::string SocialID;
    std::string DeviceID;
    std::int64_t CreateTime = 0;
    std::int64_t UpdateTime = 0;
};

// A user id with its saved data as sent by the game server; nothing reads or writes it.
class UserBrief {
public:
    std::string Uid;
    base::Json* Data = nullptr;
};

}  // namespace QJson
