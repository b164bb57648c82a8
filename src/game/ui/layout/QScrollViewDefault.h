#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// Opens the scroll list on its object at a chosen end, also when its content is laid out over
// the first frames.
class QScrollViewDefault : public engine::Component {
public:
    POMVALE_NESTED_ENUM(Pos, int, TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3)

    static void Describe(engine::ClassBuilder<QScrollViewDefault>& c) {
        c.Field("defaultPos", &QScrollViewDefault::defaultPos);
    }

    // Frames after the start in which the position is put back once more.
    static constexpr int kFurtherResets = 10;

    void ResetPosition();

    Pos defaultPos = Pos::TOP;

protected:
    void Awake() override;
    void Start() override;
};
