#include "game/match3/view/QEraseConfig.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/assets/TextAsset.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QErasePreloadConfig.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

namespace {

std::shared_ptr<const QElementConfig> gElementConfig;
std::shared_ptr<const QErasePreloadConfig> gPreloadConfig;

// The built-in JSON resource at `path`, or null (logged) when it is missing or unreadable.
nlohmann::ordered_json LoadJson(const char* path) {
    QNewResourceManager* resources = QNewResourceManager::Instance();
    std::shared_ptr<const engine::TextAsset> asset =
        resources ? resources->LoadFromResource<engine::TextAsset>(path) : nullptr;
    if (!asset) return nullptr;
    auto json = nlohmann::ordered_json::parse(asset->Text(), nullptr, false);
    if (json.is_discarded()) {
        base::Log::Errorf("{}: not JSON; the board uses empty settings", path);
        return nullptr;
    }
    return json;
}

}  // namespace

// TODO(feature): the scene's "SegmentConsts" values are installed with the effect catalogue; until
// then the model's defaults hold.
const QSegmentConfig& QEraseConfig::segConfig() { return QSegmentConfig::Current(); }

const QElementConfig& QEraseConfig::elementConfig() {
    if (!gElementConfig)
        gElementConfig =
            std::make_shared<QElementConfig>(QElementConfig::FromJson(LoadJson("M3Config/ElementConfig")));
    return *gElementConfig;
}

const QErasePreloadConfig& QEraseConfig::preloadConfig() {
    if (!gPreloadConfig)
        gPreloadConfig = std::make_shared<QErasePreloadConfig>(
            QErasePreloadConfig::FromJson(LoadJson("M3Config/ErasePreloadConfig")));
    return *gPreloadConfig;
}

void QEraseConfig::Reset() {
    gElementConfig.reset();
    gPreloadConfig.reset();
}

void QEraseConfig::SetElementConfig(std::shared_ptr<const QElementConfig> config) {
    gElementConfig = std::move(config);
}
void QEraseConfig::SetPreloadConfig(std::shared_ptr<const QErasePreloadConfig> config) {
    gPreloadConfig = std::move(config);
}

}  // namespace QMatch3
