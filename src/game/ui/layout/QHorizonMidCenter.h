#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// Lays its children out in a centred row or column with a gap between them (reward icons, stars),
// whatever their number.
class QHorizonMidCenter : public engine::Component {
public:
    POMVALE_NESTED_ENUM(Direction, int, Horizon = 0, Vertical = 1)

    static void Describe(engine::ClassBuilder<QHorizonMidCenter>& c) {
        c.Field("dir", &QHorizonMidCenter::dir);
        c.Field("space", &QHorizonMidCenter::space);
        c.Field("centerOnStart", &QHorizonMidCenter::centerOnStart);
    }

    // Centres every direct child, active or not; returns the row's length truncated to whole units.
    int Center();

    Direction dir = Direction::Horizon;
    float space = 0.0f;
    bool centerOnStart = false;

protected:
    void Start() override;
};
