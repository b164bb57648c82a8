#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Color.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

namespace QMatch3 {

// The look of a number drawn in the board's world (an energy bomb's charge, a colour box's
// count): it sets up the text renderer of its object when it wakes, in white with the dark
// outline of the game's numbers, shrinking to fit a box of `box` units round the object.
class QEraseNumberLabel : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseNumberLabel>& c) {
        c.Field("size", &QEraseNumberLabel::size);
        c.Field("box", &QEraseNumberLabel::box);
        c.Field("color", &QEraseNumberLabel::color);
        c.Field("outlineColor", &QEraseNumberLabel::outlineColor);
        c.Field("outlineWidth", &QEraseNumberLabel::outlineWidth);
    }

    float size = 40.0f;
    glm::vec2 box{60.0f, 48.0f};
    engine::Color color{};
    engine::Color outlineColor{0.27f, 0.16f, 0.08f, 1.0f};
    float outlineWidth = 3.0f;

protected:
    void Awake() override;
};

}  // namespace QMatch3
