#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

// The ranking records of the game server's protocol, read only. Numbers arrive as texts; a
// missing or unreadable one reads as 0.
namespace QJson {

// One row of a ranking.
class RankItemData {
public:
    std::string uid;
    std::int64_t score = 0;
    std::int64_t rank = 0;

    void ReadJson(const base::Json& json);
};

// A ranking, the player's place in it and its rows; without "lists" the rows are none.
class RankData {
public:
    std::string rankId;
    std::int64_t selfRank = 0;
    std::optional<std::vector<RankItemData>> rankList;

    void ReadJson(const base::Json& json);
};

}  // namespace QJson
