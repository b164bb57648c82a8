#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

struct QSegmentConfig;

namespace QMatch3 {

class QElementConfig;
class QErasePreloadConfig;

// The board's presentation settings, loaded on first use and kept for the run: the segment
// constants (the scene's "SegmentConsts" object when the scene has one, else the built-in
// "M3Config/SegmentConsts"), the element presentation table ("M3Config/ElementConfig") and the
// preload list ("M3Config/ErasePreloadConfig"). Constants that came from a scene object go with
// it: the next use after it is destroyed loads again. The model reads the segment constants
// through its own ::QEraseConfig, which these install.
class QEraseConfig {
public:
    QEraseConfig() = delete;

    static const QSegmentConfig& segConfig();
    static const QElementConfig& elementConfig();
    static const QErasePreloadConfig& preloadConfig();

    // The scene's constants over the ones in force: the curves, and the few values the scene sets.
    static QSegmentConfig SegmentConstsFromJson(const nlohmann::ordered_json& json);
    // Forgets what was loaded (tests).
    static void Reset();
    // Stands in a table for tests.
    static void SetElementConfig(std::shared_ptr<const QElementConfig> config);
    static void SetPreloadConfig(std::shared_ptr<const QErasePreloadConfig> config);
};

}  // namespace QMatch3
