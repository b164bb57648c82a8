#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/core/types/QElementName.h"

namespace QMatch3 {

// How one element kind is presented when it is tapped or erased; the effect catalogue reads it.
struct QElementCfgItem {
    std::string eleName;  // the text of a QElementName value, such as "NORMAL_A"
    std::string tap_anim;
    std::string tap_fx;
    float erase_delay = 0.0f;
    std::string erase_anim;
    bool erase_fade = true;
    std::string erase_fx;      // also preloaded three times per level that uses the element
    std::string new_erase_fx;  // instead of erase_fx for themed variants
    std::string erase_sound;   // one sound, or several separated by commas
    bool anim_pass = false;

    QElementCfgItem Copy() const { return *this; }
};

// The element presentation table: its rows as authored, indexed by element name.
class QElementConfig {
public:
    QElementConfig() { Sync(); }

    std::vector<QElementCfgItem> elementConfigs;

    // Indexes the rows in order. A name that is no element name, or a repeated one, is logged and
    // its row skipped; the rows after it are still indexed.
    void Sync();
    // The row of that name, or a row with every text empty and erase_fade set.
    const QElementCfgItem& GetConfig(QElementName name) const;

    // Reads {"elementConfigs": [{"eleName": ..., ...}, ...]}; unknown keys are ignored.
    static QElementConfig FromJson(const nlohmann::ordered_json& json);

private:
    QElementCfgItem _empty;
    std::vector<std::pair<QElementName, std::size_t>> _mapCfg;
};

}  // namespace QMatch3
