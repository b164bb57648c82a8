#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// Lets a clip raise the template's own hooks by position: each entry names a method of a
// component on this object or above it.
class QAnimCallDeliver : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<QAnimCallDeliver>& c) {
        c.Field("events", &QAnimCallDeliver::_events);
        c.Method("CallByIndex", &QAnimCallDeliver::CallByIndex);
    }

    void CallByIndex(int index);

    std::vector<std::string> _events;
};
