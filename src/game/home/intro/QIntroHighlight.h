#pragma once

#include <string>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

// Marks the UI element whose rectangle a tutorial step cuts out of its dark mask: the steps named
// in the list find it (letter case ignored) while it is active.
class QIntroHighlight : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QIntroHighlight>& c) {
        c.Field("bindIntroSteps", &QIntroHighlight::bindIntroSteps);
    }

    std::vector<std::string> bindIntroSteps;
};
