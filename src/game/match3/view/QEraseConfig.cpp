/*
 * Loads the board's presentation settings on demand and holds them in file-level state. The
 * element table and the preload list are parsed once and kept. The segment constants are laid over
 * a saved base and installed into QSegmentConfig, where segConfig reads them back; they load again
 * when the scene object they came from is gone. Reset clears all of it, and the next use starts
 * from the beginning.
 */
#include "game/match3/view/QEraseConfig.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/assets/TextAsset.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QErasePreloadConfig.h"
#include "game/match3/view/QSegmentConsts.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

namespace {

std::shared_ptr<const QElementConfig> gElementConfig;
std::shared_ptr<const QErasePreloadConfig> gPreloadConfig;
bool gSegLoaded = false;
// The scene's constants while they are the ones in force; they go with their scene.
bool gSegFromScene = false;
// This reference does not keep the object alive; segConfig takes its turning null as the sign that
// the scene has gone.
engine::Ref<QSegmentConsts> gSceneConsts;
// What was in force before the first load, the base of every load.
std::shared_ptr<const QSegmentConfig> gSegBase;
// The constants this installed, and those the last load replaced: kept, so that a reference
// taken before that load stays good.
std::shared_ptr<const QSegmentConfig> gSegInstalled;
std::shared_ptr<const QSegmentConfig> gSegRetired;

// The built-in JSON resource at `path`, or null (logged) when it is missing or unreadable.
nlohmann::ordered_json LoadJson(const char* path) {
    QNewResourceManager* resources = QNewResourceManager::Instance();
    std::shared_ptr<const engine::TextAsset> asset =
        resources ? resources->LoadFromResource<engine::TextAsset>(path) : nullptr;
    if (!asset) return nullptr;
    // The last argument turns exceptions off, so bad text comes back as a discarded value and is
    // tested below instead of being caught.
    auto json = nlohmann::ordered_json::parse(asset->Text(), nullptr, false);
    if (json.is_discarded()) {
        base::Log::Errorf("{}: not JSON; the board uses empty settings", path);
        return nullptr;
    }
    return json;
}

}  // namespace

const QSegmentConfig& QEraseConfig::segConfig() {
    // Only constants taken from a scene object expire. Those from the built-in resource stay, even
    // if a scene with its own object appears later.
    if (gSegLoaded && gSegFromScene && !gSceneConsts) gSegLoaded = false;
    if (!gSegLoaded) {
        // Set before the load and whatever its outcome, so a missing or unreadable resource is not
        // tried again on every call.
        gSegLoaded = true;
        if (!gSegBase) {
            // The base is a copy by value, so later installs cannot change it.
            gSegBase = std::make_shared<QSegmentConfig>(QSegmentConfig::Current());
        } else {
            // The base must be in force again before parsing, since SegmentConstsFromJson starts
            // from Current(); otherwise curves of the last scene would leak into one that does not
            // set them. The replaced object is retired for one load only: if load 1 installs A and
            // load 2 installs B, A is held through load 2 and let go here in load 3.
            gSegRetired = gSegInstalled;
            gSegInstalled = gSegBase;
            QSegmentConfig::Install(gSegInstalled);
        }
        QSegmentConsts* scene = QSegmentConsts::InScene();
        gSegFromScene = scene != nullptr;
        gSceneConsts = scene;
        nlohmann::ordered_json json = scene ? scene->Parsed() : LoadJson("M3Config/SegmentConsts");
        // With no JSON the base simply stays in force.
        if (!json.is_null()) {
            gSegInstalled = std::make_shared<QSegmentConfig>(SegmentConstsFromJson(json));
            QSegmentConfig::Install(gSegInstalled);
        }
    }
    return QSegmentConfig::Current();
}

QSegmentConfig QEraseConfig::SegmentConstsFromJson(const nlohmann::ordered_json& json) {
    // Starting from the constants in force means that a key that is absent or of the wrong type
    // keeps its present value.
    QSegmentConfig config = QSegmentConfig::Current();
    if (!json.is_object()) return config;
    // Only a whole number without a sign passes: 12 is taken, while -12 and 12.0 are ignored.
    if (json.contains("FULLSCREEN_DELAY") && json["FULLSCREEN_DELAY"].is_number_unsigned())
        config.FULLSCREEN_DELAY = json["FULLSCREEN_DELAY"].get<QSegmentConfig::Ticks>();
    if (json.contains("FRIEND_SKILL_ADDMOVE_END_SCALE2") &&
        json["FRIEND_SKILL_ADDMOVE_END_SCALE2"].is_number())
        config.FRIEND_SKILL_ADDMOVE_END_SCALE2 = json["FRIEND_SKILL_ADDMOVE_END_SCALE2"].get<float>();
    // Each key is paired with the member it fills, so another curve needs just one more row.
    const std::pair<const char*, QSegmentConfig::Curve QSegmentConfig::*> curves[] = {
        {"Normal_Element_Erase_Scale_Curve", &QSegmentConfig::Normal_Element_Erase_Scale_Curve},
        {"flyTargetCurve", &QSegmentConfig::flyTargetCurve},
        {"flyTargetScaleCurve", &QSegmentConfig::flyTargetScaleCurve},
        {"flyTargetBearCurve", &QSegmentConfig::flyTargetBearCurve},
        {"flyTargetBearScaleCurve", &QSegmentConfig::flyTargetBearScaleCurve},
        {"flyTargetBirdCurve", &QSegmentConfig::flyTargetBirdCurve},
        {"flyTargetBirdScaleCurve", &QSegmentConfig::flyTargetBirdScaleCurve},
        {"flyTargetHeightCurve", &QSegmentConfig::flyTargetHeightCurve},
        {"BONUS_MODE_COLLECT_GEM_CURVE", &QSegmentConfig::BONUS_MODE_COLLECT_GEM_CURVE},
        {"BONUS_MODE_TURN_FLY_CURVE", &QSegmentConfig::BONUS_MODE_TURN_FLY_CURVE},
        {"FRIEND_SKILL_ADDMOVE_FLY_CURVE2", &QSegmentConfig::FRIEND_SKILL_ADDMOVE_FLY_CURVE2},
        {"FRIEND_SKILL_ADDMOVE_SCALE_CURVE2", &QSegmentConfig::FRIEND_SKILL_ADDMOVE_SCALE_CURVE2},
    };
    for (const auto& [key, field] : curves) {
        if (!json.contains(key) || !json[key].is_array()) continue;
        // A key is [time, value] (straight to its neighbours) or [time, value, inTangent, outTangent].
        std::vector<engine::Keyframe> keys;
        // One key with tangents makes the whole curve a tangent curve. In [[0,0],[1,1,2,2]] the
        // first key then keeps the default tangents of Keyframe instead of being joined by a
        // straight line.
        bool straight = true;
        for (const auto& k : json[key]) {
            // A malformed key is skipped alone, and the curve is built from the rest.
            if (!k.is_array() || k.size() < 2 || !k[0].is_number() || !k[1].is_number()) continue;
            engine::Keyframe frame{k[0].get<float>(), k[1].get<float>()};
            // A key of three entries counts as straight, its third value unused.
            if (k.size() >= 4 && k[2].is_number() && k[3].is_number()) {
                frame.inTangent = k[2].get<float>();
                frame.outTangent = k[3].get<float>();
                straight = false;
            }
            keys.push_back(frame);
        }
        // The curve already in the config stays when no key could be read.
        if (keys.empty()) {
            base::Log::Errorf("SegmentConsts: {} has no keys; it is left out", key);
            continue;
        }
        if (straight) {
            std::vector<std::pair<float, float>> points;
            for (const auto& frame : keys) points.emplace_back(frame.time, frame.value);
            // [[0,1],[0.5,0]] falls evenly, passing 0.5 at time 0.25.
            config.*field = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(points));
        } else {
            config.*field = std::make_shared<engine::AnimationCurve>(std::move(keys));
        }
    }
    return config;
}

const QElementConfig& QEraseConfig::elementConfig() {
    // A failed load hands null to FromJson, and its result is kept too, so the resource is read
    // once until Reset.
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
    // Null is installed before the objects are released, and only after a load, because nothing is
    // installed from here before one.
    if (gSegLoaded) QSegmentConfig::Install(nullptr);
    gSegLoaded = false;
    gSegFromScene = false;
    gSceneConsts = nullptr;
    gSegBase.reset();
    gSegInstalled.reset();
    gSegRetired.reset();
    gElementConfig.reset();
    gPreloadConfig.reset();
}

// References handed out by elementConfig earlier do not keep the old table alive. Passing null
// makes the next use load the built-in one.
void QEraseConfig::SetElementConfig(std::shared_ptr<const QElementConfig> config) {
    gElementConfig = std::move(config);
}
void QEraseConfig::SetPreloadConfig(std::shared_ptr<const QErasePreloadConfig> config) {
    gPreloadConfig = std::move(config);
}

}  // namespace QMatch3
