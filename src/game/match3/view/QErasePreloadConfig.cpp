/*
 * Turns a JSON document into two preload lists and expands them into flat name lists, where a name
 * appears once for each copy wanted. FromJson builds the config and the getters only read it.
 * Malformed input never fails: a missing list stays empty and a bad field keeps its default.
 */
#include "game/match3/view/QErasePreloadConfig.h"

#include <nlohmann/json.hpp>

#include "game/match3/model/QEraseMapData.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QEraseConfig.h"

namespace QMatch3 {

namespace {

// An item with a count of 3 adds its name three times in a row; a count of 0 adds nothing.
void Repeat(const std::vector<QErasePreloadItem>& items, std::vector<std::string>& out) {
    for (const auto& item : items)
        for (unsigned i = 0; i < item.preloadNum; ++i) out.push_back(item.resName);
}

std::vector<QErasePreloadItem> ItemsOf(const nlohmann::ordered_json& json, const char* key) {
    std::vector<QErasePreloadItem> items;
    // The contains test must come before the indexing, because reading an absent key of a const
    // JSON object is undefined.
    if (!json.is_object() || !json.contains(key) || !json[key].is_array()) return items;
    for (const auto& row : json[key]) {
        if (!row.is_object()) continue;
        QErasePreloadItem item;
        if (row.contains("desc") && row["desc"].is_string()) item.desc = row["desc"].get<std::string>();
        if (row.contains("resName") && row["resName"].is_string())
            item.resName = row["resName"].get<std::string>();
        // A negative or fractional count is not an unsigned number, so the item stays at 0 and is
        // not preloaded.
        if (row.contains("preloadNum") && row["preloadNum"].is_number_unsigned())
            item.preloadNum = row["preloadNum"].get<unsigned>();
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

std::vector<std::string> QErasePreloadConfig::GetPreloadElements() const {
    std::vector<std::string> names;
    Repeat(elementConfigs, names);
    return names;
}

std::vector<std::string> QErasePreloadConfig::GetPreloadLists(const QEraseMapData& mapData) const {
    std::vector<std::string> names;
    Repeat(fxConfigs, names);
    // An element sampled twice adds its effect six times, since nothing here removes duplicates.
    for (QElementName element : mapData.SampleElements()) {
        const std::string& fx = QEraseConfig::elementConfig().GetConfig(element).erase_fx;
        if (fx.empty()) continue;
        for (int i = 0; i < 3; ++i) names.push_back(fx);
    }
    return names;
}

QErasePreloadConfig QErasePreloadConfig::FromJson(const nlohmann::ordered_json& json) {
    QErasePreloadConfig config;
    config.fxConfigs = ItemsOf(json, "fxConfigs");
    config.elementConfigs = ItemsOf(json, "elementConfigs");
    return config;
}

}  // namespace QMatch3
