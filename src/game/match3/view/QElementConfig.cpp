/*
 * Loads the presentation rows from JSON and finds them by element name. FromJson appends the rows
 * and then calls Sync, which fills _mapCfg with pairs of name and row position; GetConfig searches
 * those pairs. Code that changes elementConfigs must call Sync again before the next lookup.
 */
#include "game/match3/view/QElementConfig.h"

#include <nlohmann/json.hpp>

#include "base/EnumNames.h"
#include "base/Log.h"

namespace QMatch3 {

void QElementConfig::Sync() {
    _mapCfg.clear();
    for (std::size_t i = 0; i < elementConfigs.size(); ++i) {
        const std::string& text = elementConfigs[i].eleName;
        auto name = base::EnumFromName<QElementName>(text);
        if (!name) {
            base::Log::Errorf("ElementConfig: \"{}\" is no element name; its row is skipped", text);
            continue;
        }
        bool repeated = false;
        for (const auto& entry : _mapCfg) repeated = repeated || entry.first == *name;
        if (repeated) {
            base::Log::Errorf("ElementConfig: \"{}\" has a second row; it is skipped", text);
            continue;
        }
        // Positions are stored instead of pointers, so the index still holds when the table is
        // copied or the vector reallocates. With a bad name in the second of three rows, the
        // entries point to rows 0 and 2.
        _mapCfg.emplace_back(*name, i);
    }
}

const QElementCfgItem& QElementConfig::GetConfig(QElementName name) const {
    // The result refers into elementConfigs or to _empty, so it must not be kept beyond the table
    // or a change to its rows.
    for (const auto& entry : _mapCfg)
        if (entry.first == name) return elementConfigs[entry.second];
    return _empty;
}

QElementConfig QElementConfig::FromJson(const nlohmann::ordered_json& json) {
    QElementConfig config;
    if (json.is_object() && json.contains("elementConfigs") && json["elementConfigs"].is_array()) {
        for (const auto& row : json["elementConfigs"]) {
            if (!row.is_object()) continue;
            QElementCfgItem item;
            auto text = [&](const char* key, std::string& out) {
                // A missing key or a value of another type leaves the field's default. The
                // contains test must come first, since indexing a const JSON object needs an
                // existing key.
                if (row.contains(key) && row[key].is_string()) out = row[key].get<std::string>();
            };
            text("eleName", item.eleName);
            text("tap_anim", item.tap_anim);
            text("tap_fx", item.tap_fx);
            text("erase_anim", item.erase_anim);
            text("erase_fx", item.erase_fx);
            text("new_erase_fx", item.new_erase_fx);
            text("erase_sound", item.erase_sound);
            if (row.contains("erase_delay") && row["erase_delay"].is_number())
                item.erase_delay = row["erase_delay"].get<float>();
            if (row.contains("erase_fade") && row["erase_fade"].is_boolean())
                item.erase_fade = row["erase_fade"].get<bool>();
            if (row.contains("anim_pass") && row["anim_pass"].is_boolean())
                item.anim_pass = row["anim_pass"].get<bool>();
            config.elementConfigs.push_back(std::move(item));
        }
    }
    // The constructor indexed an empty list, so without this call GetConfig would find none of the
    // rows just read.
    config.Sync();
    return config;
}

}  // namespace QMatch3
