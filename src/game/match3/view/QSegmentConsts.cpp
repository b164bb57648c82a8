/*
 * Finds a scene's replacement constants and parses them. A caller gets the component from InScene,
 * which is null without a world, object or component, and then asks it for Parsed.
 */
#include "game/match3/view/QSegmentConsts.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace QMatch3 {

nlohmann::ordered_json QSegmentConsts::Parsed() const {
    // The last argument turns exceptions off, so bad text comes back as a discarded value for the
    // next test to catch.
    auto json = nlohmann::ordered_json::parse(values, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        base::Log::Errorf("{}: its values are not a JSON object; they are left out", kObjectName);
        return nullptr;
    }
    return json;
}

QSegmentConsts* QSegmentConsts::InScene() {
    if (!engine::World::HasCurrent()) return nullptr;
    engine::GameObject* object = engine::World::Current().Find(kObjectName);
    return object ? object->GetComponent<QSegmentConsts>() : nullptr;
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QSegmentConsts, "QMatch3.QSegmentConsts", QComponentBase)
