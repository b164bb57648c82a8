#include "game/ui/dialogs/QDialogAssets.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/JsonAsset.h"
#include "engine/scene/Template.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

using Json = nlohmann::ordered_json;

// The packer writes clips with whole-vector properties ("scale", "at") and keys as objects
// ({"time", "value", "ease"}); the clip player reads one number per curve ("scale.x") and keys as
// [time, value]. This turns the first into the second; eases between keys become straight lines.
// TODO(feature): drop once the packer and the clip player share one clip form.
Json EngineClipForm(const Json& packed) {
    if (!packed.is_object() || !packed.contains("curves") || !packed["curves"].is_array()) return packed;
    bool packedForm = false;
    for (const Json& curve : packed["curves"]) {
        if (curve.contains("keys") && curve["keys"].is_array() && !curve["keys"].empty() &&
            curve["keys"][0].is_object())
            packedForm = true;
    }
    if (!packedForm) return packed;
    Json clip = Json::object();
    for (const char* key : {"name", "length", "wrap"}) {
        if (packed.contains(key)) clip[key] = packed[key];
    }
    clip["curves"] = Json::array();
    for (const Json& curve : packed["curves"]) {
        const std::string property = curve.value("property", "");
        const std::string path = curve.value("path", "");
        static const std::vector<std::pair<std::string, std::vector<std::string>>> kSplit = {
            {"scale", {"scale.x", "scale.y"}},
            {"at", {"position.x", "position.y"}},
            {"color", {"color.r", "color.g", "color.b", "color.a"}}};
        std::vector<std::string> targets{property};
        for (const auto& [whole, parts] : kSplit) {
            if (whole == property) targets = parts;
        }
        for (std::size_t axis = 0; axis < targets.size(); ++axis) {
            Json out = {{"path", path}, {"property", targets[axis]}, {"keys", Json::array()}};
            for (const Json& key : curve.value("keys", Json::array())) {
                const Json& value = key.contains("value") ? key["value"] : Json();
                const Json number =
                    value.is_array() ? (axis < value.size() ? value[axis] : Json(1.0)) : value;
                out["keys"].push_back(Json::array({key.value("time", 0.0), number}));
            }
            clip["curves"].push_back(out);
        }
    }
    if (packed.contains("events") && packed["events"].is_array()) {
        clip["events"] = Json::array();
        for (const Json& event : packed["events"]) {
            Json out = {{"time", event.value("time", 0.0)}, {"function", event.value("call", "")}};
            if (event.contains("arg") && event["arg"].is_number_integer()) out["int"] = event["arg"];
            if (event.contains("arg") && event["arg"].is_string()) out["string"] = event["arg"];
            clip["events"].push_back(out);
        }
    }
    return clip;
}

// The resource manager, set up on first use when the runtime has not done it yet (tools, shots).
QNewResourceManager* Resources() {
    QNewResourceManager* manager = QNewResourceManager::Instance();
    if (manager && !manager->IsInited()) manager->Init();
    return manager;
}

// Through the counted bundle cache: every load counts one reference on its bundle.
QDialogAssets::Source BundleSource() {
    QDialogAssets::Source source;
    source.loadTemplate = [](const std::string& bundle,
                             const std::string& asset) -> std::shared_ptr<const engine::Template> {
        QNewResourceManager* manager = Resources();
        return manager ? manager->LoadFromAssetBundle<engine::Template>(bundle, asset) : nullptr;
    };
    source.loadClip = [](const std::string& bundle,
                         const std::string& asset) -> std::shared_ptr<const engine::AnimationClip> {
        QNewResourceManager* manager = Resources();
        auto data = manager ? manager->LoadFromAssetBundle<engine::ClipData>(bundle, asset) : nullptr;
        if (!data || !data->tree) return nullptr;
        std::string error;
        auto clip =
            engine::AnimationClip::FromJson(EngineClipForm(*data->tree), bundle + ":" + asset, &error);
        if (!clip) base::Log::Warning(error);
        return clip;
    };
    source.releaseBundle = [](const std::string& bundle) {
        // Shutting down: the manager is gone and the bundles with it.
        if (QNewResourceManager* manager = QNewResourceManager::Existing())
            manager->UnloadAssetBundle(bundle, false);
    };
    return source;
}

QDialogAssets::Source& Current() {
    static QDialogAssets::Source source = BundleSource();
    return source;
}

}  // namespace

void QDialogAssets::Set(Source source) { Current() = std::move(source); }

const QDialogAssets::Source& QDialogAssets::Get() { return Current(); }

void QDialogAssets::Reset() { Current() = BundleSource(); }

std::shared_ptr<const engine::Template> QDialogAssets::LoadTemplate(const std::string& bundle,
                                                                    const std::string& asset) {
    return Current().loadTemplate ? Current().loadTemplate(bundle, asset) : nullptr;
}

std::shared_ptr<const engine::AnimationClip> QDialogAssets::LoadClip(const std::string& bundle,
                                                                     const std::string& asset) {
    return Current().loadClip ? Current().loadClip(bundle, asset) : nullptr;
}

void QDialogAssets::ReleaseBundle(const std::string& bundle) {
    if (Current().releaseBundle) Current().releaseBundle(bundle);
}
