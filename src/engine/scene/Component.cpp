/*
 * Connects a component to its object and world. Enabling goes through World only when the object
 * is active and the component is not being destroyed; routines go to the world's scheduler with
 * the component as owner. The owner is dereferenced without a check, so these methods need an
 * attached component.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/World.h"

#include <typeinfo>

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored first, so on an inactive object the change still counts once the object
    // becomes active.
    if (destroying_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        World::Enable(*this);
    } else {
        World::Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_->ActiveInHierarchy(); }

// typeid of *this gives the most derived class, as Component is polymorphic.
const ClassInfo* Component::Class() const { return ComponentRegistry::Instance().FindByType(typeid(*this)); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine) return {};
    if (destroying_ || !IsActiveAndEnabled()) {
        // A routine on a sleeping owner would never be resumed; say so instead of dropping it silently.
        base::Log::Warningf("a routine cannot start on {}: it is inactive, disabled or destroyed", owner_->Path());
        return {};
    }
    return owner_->GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) owner_->GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() { owner_->GetWorld().Routines().StopAll(*this); }

}  // namespace engine
