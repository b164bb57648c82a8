#pragma once

#include <functional>
#include <string>
#include <typeindex>

class QLogicBase;

namespace engine {
class GameObject;
}

// One logic component class as the start-up list names it: its short name (the name of its scene
// object) and how to add one to an object. The list itself is wired in the app, so that the core
// names no feature.
struct QLogicClass {
    std::type_index type = typeid(void);
    std::string shortName;
    std::function<QLogicBase&(engine::GameObject&)> add;

    template <typename L>
    static QLogicClass Of();
};
