#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// Marks the button of a dialog that the back key presses (its close or "no" button).
class QBackButton : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<QBackButton>& c) {
        c.Field("onlyWhenVisible", &QBackButton::onlyWhenVisible);
    }

    // A hidden back button is not pressed unless the template says it may be.
    bool IsValid() const { return !onlyWhenVisible || Owner().ActiveInHierarchy(); }

    bool onlyWhenVisible = true;
};
