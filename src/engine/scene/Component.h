#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
struct ClassInfo;

// Base of every behaviour attached to a game object. The world calls the lifecycle callbacks in
// the documented frame order; a callback that throws is logged and the frame goes on.
//
// Wake runs once, inside AddComponent (or template instantiation) when the object is active,
// otherwise on its first activation. Enable/disable follow the component's own flag and the
// object's active-in-hierarchy. Start runs in the pending-starts phase of the next frame.
class Component : public Object {
public:
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;  // the owner's name

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and the owner active in the hierarchy: the only state in which callbacks run.
    bool IsActiveAndEnabled() const;

    // The registered class of this component (full name "QMatch3.QEraseManager", fields, methods);
    // null for a class that was never registered.
    const ClassInfo* Class() const;

    // Routines owned by this component: started at once (the first step runs inside this call),
    // resumed by the world, and ended for good when the component is disabled, its object
    // deactivated, or either destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine
