#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

namespace engine {

// Marks an object as a row template of a recycling list, with its height and the gap after it.
class ListRowTemplate final : public Component {
public:
    static void Describe(ClassBuilder<ListRowTemplate>& c) {
        c.Field("height", &ListRowTemplate::height);
        c.Field("padding", &ListRowTemplate::padding);
    }

    float height = 100.0f;
    float padding = 0.0f;
};

}  // namespace engine
