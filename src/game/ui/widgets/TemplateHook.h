#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// A hook that a template fills with method names (the listeners of a finished typewriter, the
// events a clip raises by index): raising it calls each method on the nearest component of the
// object or one above it that has it.
struct TemplateHook {
    std::vector<std::string> methods;

    bool HasListeners() const { return !methods.empty(); }
    // False (and logged) when a method has no receiver.
    static bool Call(engine::GameObject& from, const std::string& method);
    void Raise(engine::GameObject& from) const;
};
