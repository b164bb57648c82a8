#pragma once

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

// The phases of one frame, in order. Systems (input, tweens, clips, particles, drawing) hook
// into their phase; the world runs the component callbacks of the others itself.
enum class FramePhase {
    Input,
    PendingStarts,
    FixedSteps,
    Update,
    Routines,
    Tweens,
    Animation,  // clips, animators and particles
    LateUpdate,
    Draw,
    EndOfFrame,  // end-of-frame routines
    Destruction,
};

// Owns every game object of a running game and runs frames in the order of FramePhase. There is
// one current world; tests make their own. Lists walked while callbacks run (objects, components,
// routines) survive additions and removals: what is added starts next frame, what is destroyed
// goes at the frame's end.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();
    // Makes this the current world (the last one constructed is current until another is).
    void MakeCurrent();

    // Runs one frame of `realSeconds` of real time.
    void RunFrame(double realSeconds);

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    RoutineScheduler& Routines() { return *routines_; }

    // Root objects in creation order (a re-parented object keeps its place among roots).
    const std::vector<GameObject*>& Roots() const { return roots_; }
    // Objects alive in this world, doomed ones included until the frame's end.
    std::size_t ObjectCount() const { return objects_.size(); }
    // Finds a root object by name, or a path "Root/child/..." from one (active or not).
    GameObject* Find(std::string_view path) const;

    // Marks an object (with its subtree) or a component for destruction at the end of this frame.
    // Its callbacks stop at once; counts taken this frame still include it.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys immediately; for shutting down and tests only.
    void DestroyImmediate(GameObject& object);

    // A system hooked into one phase of every frame, in ascending `order` within the phase.
    using SystemCallback = std::function<void(World&)>;
    int AddSystem(FramePhase phase, SystemCallback callback, int order = 0);
    void RemoveSystem(int id);

    // The phase now running, for checks and logs.
    FramePhase CurrentPhase() const { return phase_; }

private:
    friend class GameObject;
    friend class Component;
    friend class RoutineScheduler;
    // Called by GameObject and Component as they come and go.
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    void Link(GameObject& object);  // puts a parented object into its parent's or the root list
    void Register(Component& component);
    void RunPhase(FramePhase phase);
    void RunComponents(void (Component::*callback)(), const char* what);
    void RunSystems(FramePhase phase);
    void MergeSystems();
    void RunPendingStarts();
    void RunDestruction();
    void MarkDestroying(GameObject& object);
    void Release(GameObject& object);  // OnDisable and OnDestroy of a doomed subtree
    void Release(Component& component);
    void Unlink(GameObject& object);
    void DeleteDoomed();

    // Lifecycle transitions shared by GameObject, Component and the frame; each callback is
    // caught and logged on its own.
    static void Wake(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Call(Component& component, void (Component::*callback)(), const char* what);

    struct System {
        int id;
        FramePhase phase;
        int order;
        SystemCallback callback;
        bool removed = false;
    };

    Time time_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // owning, creation order
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;                // creation order; null once destroyed
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::vector<Component*> releasedComponents_;       // callbacks done, memory freed at the phase's end
    std::vector<System> systems_;                       // by phase, order, then id
    std::vector<System> addedSystems_;                  // joins systems_ before the next phase
    bool systemsRemoved_ = false;
    int nextSystemId_ = 1;
    std::uint64_t nextSerial_ = 1;
    bool inFrame_ = false;
    FramePhase phase_ = FramePhase::Input;
};

// Destroys at the end of the frame, in the object's own world.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
