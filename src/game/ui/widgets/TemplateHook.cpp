/*
 * Resolves a method name at call time by searching an object's components, then those of each
 * parent in turn, and invokes the first match.
 */
#include "game/ui/widgets/TemplateHook.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

bool TemplateHook::Call(engine::GameObject& from, const std::string& method) {
    for (engine::GameObject* at = &from; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            const engine::ClassInfo* info = component->Class();
            const engine::MethodInfo* found = info ? info->FindMethod(method) : nullptr;
            if (found && found->invoke) {
                found->invoke(*component);
                // The nearest receiver ends the search, so a method of the same name higher up is
                // not called.
                return true;
            }
        }
    }
    base::Log::Warning(from.Path() + ": no component has a method " + method);
    return false;
}

void TemplateHook::Raise(engine::GameObject& from) const {
    // A name without a receiver is only logged; the later names are still called.
    for (const std::string& method : methods) Call(from, method);
}
