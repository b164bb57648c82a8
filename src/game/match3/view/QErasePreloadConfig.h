#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class QEraseMapData;

namespace QMatch3 {

struct QErasePreloadItem {
    std::string desc;  // read by nobody
    std::string resName;
    unsigned preloadNum = 0;
};

// What the element pool loads before a level: views by template name and effects by name.
class QErasePreloadConfig {
public:
    std::vector<QErasePreloadItem> fxConfigs;
    std::vector<QErasePreloadItem> elementConfigs;

    // Each element entry's name, as many times as it asks.
    std::vector<std::string> GetPreloadElements() const;
    // Each effect entry's name as many times as it asks, then three of the erase effect of every
    // element the level samples.
    std::vector<std::string> GetPreloadLists(const QEraseMapData& mapData) const;

    static QErasePreloadConfig FromJson(const nlohmann::ordered_json& json);
};

}  // namespace QMatch3
