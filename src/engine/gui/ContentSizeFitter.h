#pragma once

#include "engine/gui/UiEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// Makes its element as big as its content wants (a label's text, a group's children), along
// either axis, when the canvas settles its layout.
class ContentSizeFitter final : public Component {
public:
    POMVALE_NESTED_ENUM(FitMode, int, Unconstrained, MinSize, PreferredSize)

    static void Describe(ClassBuilder<ContentSizeFitter>& c) {
        c.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
        c.Field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    // Sets the element's size from its own sources.
    void Fit();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
