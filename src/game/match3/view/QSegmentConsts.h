#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

namespace QMatch3 {

// A scene's own segment constants: on a root object named "SegmentConsts" they take the place of
// the built-in ones for as long as the object lives. `values` is a JSON object in the form of
// "M3Config/SegmentConsts".
class QSegmentConsts : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QSegmentConsts>& c) {
        c.Field("values", &QSegmentConsts::values);
    }

    static constexpr const char* kObjectName = "SegmentConsts";

    std::string values;

    // The values as JSON; null (logged) when they are not a JSON object.
    nlohmann::ordered_json Parsed() const;
    // The component on the current scene's "SegmentConsts" object, or null.
    static QSegmentConsts* InScene();
};

}  // namespace QMatch3
