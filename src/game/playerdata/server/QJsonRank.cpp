/*
 * Fills a ranking and its rows from the server's JSON, replacing what an earlier read left.
 */
#include "game/playerdata/server/QJsonRank.h"

#include <nlohmann/json.hpp>

#include "game/playerdata/server/ServerNumbers.h"

namespace QJson {

void RankItemData::ReadJson(const base::Json& json) {
    uid = base::GetString(json, "uid");
    score = ReadInt64(json, "score");
    rank = ReadInt64(json, "rank");
}

void RankData::ReadJson(const base::Json& json) {
    rankId = base::GetString(json, "rank_id");
    selfRank = ReadInt64(json, "self_rank");
    rankList.reset();
    const base::Json* list = base::FindKey(json, "lists");
    if (!list) return;
    // A "lists" that is not an array gives an empty list, not none, so callers can still tell it
    // from a missing key.
    rankList.emplace();
    if (!list->is_array()) return;
    for (const base::Json& entry : *list) {
        RankItemData item;
        item.ReadJson(entry);
        rankList->push_back(std::move(item));
    }
}

}  // namespace QJson
