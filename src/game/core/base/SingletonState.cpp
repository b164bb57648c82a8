/*
 * Keeps one process-wide list of reset functions and finds the names of singleton classes.
 */
#include "game/core/base/SingletonState.h"

#include "engine/scene/ComponentRegistry.h"

#include <vector>

namespace {

// Built on first use, so a class can register during static initialisation in whatever order that
// runs.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// "ns::Class" as the compiler spells it, "." between namespaces as the registry spells them.
std::string DotNamespaces(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Consumes both colons of a pair, so "A::B" becomes "A.B"; a single colon is copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

}  // namespace

std::string SingletonState::FullName(const std::type_info& type, std::string_view fallback) {
    if (const auto* info = engine::ComponentRegistry::Instance().FindByType(type)) return info->fullName;
    return DotNamespaces(fallback);
}

void SingletonState::AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

// The functions stay in the list, so each later call resets the same classes again.
void SingletonState::ResetAllForTests() {
    for (auto& reset : Resets()) reset();
}
