/*
 * Drives frames phase by phase and carries objects and components from adoption to deletion. In
 * each phase the component callbacks or routines run first, then the systems hooked into it.
 * Destruction has two stages: Destroy sets flags and queues, and the last phase runs the farewell
 * callbacks, unlinks and frees. Flags on each component (awoken_, enabledCalled_, started_,
 * destroying_, released_) decide which callbacks it may still get, and they are set before the
 * callback runs, so that a nested call finds the step already taken.
 */
#include "engine/scene/World.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cxxabi.h>
#include <stdexcept>

namespace engine {
namespace {

World* gCurrent = nullptr;

// Prefers the registered class name and falls back to the demangled C++ type name, or the raw one
// if demangling fails. The demangler allocates its result with malloc, hence the free.
std::string ClassName(const Component& component) {
    if (const ClassInfo* info = component.Class()) return info->fullName;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(component).name();
    std::free(demangled);
    return name;
}

}  // namespace

World::World() : routines_(std::make_unique<RoutineScheduler>(*this)) { gCurrent = this; }

World::~World() {
    World* previous = gCurrent;
    gCurrent = this;  // teardown callbacks may look for the world they live in
    // A copy, because the callbacks below may change roots_.
    const std::vector<GameObject*> roots = roots_;
    // Every tree is marked before the first callback runs, so an OnDestroy in one tree already
    // sees the others as going.
    for (GameObject* root : roots) MarkDestroying(*root);
    for (GameObject* root : roots) Release(*root);
    routines_->StopEverything();
    // These raw pointers go before the objects that own the components.
    components_.clear();
    objects_.clear();
    routines_.reset();
    // If another world was current it becomes so again; otherwise none is.
    gCurrent = previous == this ? nullptr : previous;
}

World& World::Current() {
    if (!gCurrent) throw std::logic_error("no world is running");
    return *gCurrent;
}

bool World::HasCurrent() { return gCurrent != nullptr; }

void World::MakeCurrent() { gCurrent = this; }

// The first root with a matching name decides: if the rest of the path is not found under it,
// later roots of the same name are not tried. For "A/b/c" the root is "A" and "b/c" is looked up
// below it.
GameObject* World::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->Name() != rootName) continue;
        return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Frames

void World::RunFrame(double realSeconds) {
    const int fixedSteps = time_.BeginFrame(realSeconds);
    inFrame_ = true;
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::PendingStarts);
    phase_ = FramePhase::FixedSteps;
    // With three steps due, both the FixedUpdate callbacks and the systems of this phase run three
    // times; with none due, neither runs.
    for (int step = 0; step < fixedSteps; ++step) RunPhase(FramePhase::FixedSteps);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Destruction);
    inFrame_ = false;
}

void World::RunPhase(FramePhase phase) {
    phase_ = phase;
    switch (phase) {
        case FramePhase::PendingStarts: RunPendingStarts(); break;
        case FramePhase::FixedSteps: RunComponents(&Component::FixedUpdate, "FixedUpdate"); break;
        case FramePhase::Update: RunComponents(&Component::Update, "Update"); break;
        case FramePhase::Routines: routines_->Tick(false); break;
        case FramePhase::LateUpdate: RunComponents(&Component::LateUpdate, "LateUpdate"); break;
        case FramePhase::EndOfFrame: routines_->Tick(true); break;
        default: break;
    }
    RunSystems(phase);
    // Comes after the phase's systems, so they can still look at the doomed objects.
    if (phase == FramePhase::Destruction) RunDestruction();
}

// Starts the components that are active by now and keeps the others waiting. With A inactive and B
// active in the list, and B's Start adding C, B starts and the list ends as A, C.
void World::RunPendingStarts() {
    const std::size_t count = pendingStarts_.size();
    // Pooled objects wait here, inactive, frame after frame: the list of those still waiting is
    // built in storage kept from the last frame, so that a steady frame allocates nothing. A Start
    // that runs a frame of its own gets a list of its own.
    static std::vector<Component*> spare;
    static bool spareInUse = false;
    std::vector<Component*> own;
    const bool useSpare = !spareInUse;
    std::vector<Component*>& waiting = useSpare ? spare : own;
    if (useSpare) spareInUse = true;
    waiting.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = pendingStarts_[i];
        // Dropped from the list for good, so a component doomed before its Start never gets one.
        if (component->destroying_) continue;
        if (!component->IsActiveAndEnabled()) {
            waiting.push_back(component);  // starts once it is first enabled
            continue;
        }
        // Set before the call, so a Start that throws still counts: the error is logged and Update
        // follows in this same frame.
        component->started_ = true;
        Call(*component, &Component::Start, "Start");
    }
    // Components added by a Start wait for the next frame.
    waiting.insert(waiting.end(), pendingStarts_.begin() + static_cast<std::ptrdiff_t>(count), pendingStarts_.end());
    // The two lists trade storage: the spare keeps the old one's for the next frame.
    pendingStarts_.swap(waiting);
    if (useSpare) spareInUse = false;
}

void World::RunComponents(void (Component::*callback)(), const char* what) {
    // Callbacks may append components. The fixed count leaves those out of this pass, and indexing
    // stays valid when the vector reallocates.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Tested right before each call, so a component disabled or doomed by an earlier callback
        // of this pass is skipped.
        if (!component || component->destroying_ || !component->started_ || !component->IsActiveAndEnabled()) continue;
        Call(*component, callback, what);
    }
}

// ---------------------------------------------------------------------------------------------
// Systems

int World::AddSystem(FramePhase phase, SystemCallback callback, int order) {
    // Ids rise from 1 and are not reused, so among systems of equal phase and order the one added
    // first runs first.
    const int id = nextSystemId_++;
    addedSystems_.push_back({id, phase, order, std::move(callback)});
    return id;
}

void World::RemoveSystem(int id) {
    // Only flagged here, since the callback being removed may be the one now running from this
    // list; erasing would destroy it and shift the indices of RunSystems.
    for (System& system : systems_) {
        if (system.id == id) system.removed = true;
    }
    std::erase_if(addedSystems_, [id](const System& system) { return system.id == id; });
    systemsRemoved_ = true;
}

// Brings systems_ up to date before a phase walks it. A system added during Update for LateUpdate
// therefore still runs in this frame, while one added for Update waits for the next.
void World::MergeSystems() {
    if (!addedSystems_.empty()) {
        for (System& system : addedSystems_) systems_.push_back(std::move(system));
        addedSystems_.clear();
        // Within one phase, (order 5, id 1), (order 0, id 7) and (order 0, id 2) end up as ids 2,
        // 7, 1.
        std::stable_sort(systems_.begin(), systems_.end(), [](const System& a, const System& b) {
            if (a.phase != b.phase) return a.phase < b.phase;
            if (a.order != b.order) return a.order < b.order;
            return a.id < b.id;
        });
    }
    if (systemsRemoved_) {
        std::erase_if(systems_, [](const System& system) { return system.removed; });
        systemsRemoved_ = false;
    }
}

void World::RunSystems(FramePhase phase) {
    MergeSystems();
    // Added systems wait in addedSystems_, so this list stays put while its callbacks run.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        System& system = systems_[i];
        if (system.phase != phase || system.removed) continue;
        // A system that throws is logged and stays hooked in; the remaining systems still run.
        try {
            system.callback(*this);
        } catch (...) {
            base::Log::Exception(fmt::format("system {} of frame phase {}", system.id, static_cast<int>(phase)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and components coming

void World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    // Taken before the pointer is moved into objects_, which leaves `object` null.
    GameObject& adopted = *object;
    adopted.serial_ = nextSerial_++;
    adopted.parent_ = parent;
    adopted.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    objects_.push_back(std::move(object));
    Link(adopted);
    if (parent && parent->destroying_) Destroy(adopted);
}

void World::Link(GameObject& object) {
    if (object.parent_) {
        object.parent_->children_.push_back(&object);
        // MarkDestroying has already walked the parent's children, so a late arrival must be
        // doomed here.
        if (object.parent_->destroying_) Destroy(object);
        return;
    }
    // Serials follow creation order, so an object coming back to the roots finds its old place:
    // serial 6 goes between 4 and 9.
    auto at = std::upper_bound(roots_.begin(), roots_.end(), object.serial_,
                               [](std::uint64_t serial, const GameObject* root) { return serial < root->serial_; });
    roots_.insert(at, &object);
}

// Being in components_ is not enough to be updated: RunComponents passes over a component until
// RunPendingStarts has started it.
void World::Register(Component& component) {
    components_.push_back(&component);
    pendingStarts_.push_back(&component);
}

void World::Wake(Component& component) {
    if (component.awoken_) return;
    component.awoken_ = true;
    Call(component, &Component::Awake, "Awake");
}

// enabledCalled_ pairs the callbacks: no second OnEnable without an OnDisable between them, and no
// OnDisable without an OnEnable before it.
void World::Enable(Component& component) {
    if (component.enabledCalled_ || component.destroying_) return;
    component.enabledCalled_ = true;
    Call(component, &Component::OnEnable, "OnEnable");
}

// Works on a doomed component too; clearing the flag keeps Release from calling OnDisable again.
void World::Disable(Component& component) {
    if (!component.enabledCalled_) return;
    component.enabledCalled_ = false;
    component.owner_->world_.routines_->StopAll(component);
    Call(component, &Component::OnDisable, "OnDisable");
}

void World::Call(Component& component, void (Component::*callback)(), const char* what) {
    try {
        (component.*callback)();
    } catch (...) {
        base::Log::Exception(fmt::format("{} of {} on {}", what, ClassName(component), component.Owner().Path()));
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and components going

void World::Destroy(GameObject& object) {
    // Also returns for an object inside a doomed subtree, which goes along with its parent and
    // needs no entry of its own.
    if (object.destroying_) return;
    MarkDestroying(object);
    doomedObjects_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    routines_->StopAll(component);
    doomedComponents_.push_back(&component);
}

// Sets flags and stops routines but runs no callbacks; OnDisable and OnDestroy come from Release.
void World::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (auto& component : object.components_) {
        component->destroying_ = true;
        routines_->StopAll(*component);
    }
    for (GameObject* child : object.children_) MarkDestroying(*child);
}

// Gives each component its farewell once. OnDisable runs only if it is still enabled, and
// OnDestroy only if it was ever woken. The memory stays valid until DeleteDoomed or later.
void World::Release(Component& component) {
    if (component.released_) return;
    component.released_ = true;
    component.destroying_ = true;
    routines_->StopAll(component);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        Call(component, &Component::OnDisable, "OnDisable");
    }
    if (component.awoken_) Call(component, &Component::OnDestroy, "OnDestroy");
}

void World::Release(GameObject& object) {
    if (object.released_) return;
    object.released_ = true;
    object.destroying_ = true;
    // Index loops: a destroy callback may still add to the lists it walks.
    for (std::size_t i = 0; i < object.components_.size(); ++i) Release(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) Release(*object.children_[i]);
}

// The object must still be in its list, as erasing at end() is undefined. Only the top of a
// released subtree is unlinked; its descendants stay in their parents' lists.
void World::Unlink(GameObject& object) {
    auto& list = object.SiblingList();
    list.erase(std::find(list.begin(), list.end(), &object));
}

void World::RunDestruction() {
    std::vector<std::unique_ptr<Component>> freedComponents;
    // Callbacks may doom more while a batch is worked off. If A's OnDestroy destroys B, B lands in
    // the emptied list and goes in the next round of this same phase.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        const std::vector<GameObject*> objects = std::exchange(doomedObjects_, {});
        const std::vector<Component*> components = std::exchange(doomedComponents_, {});
        for (GameObject* object : objects) {
            if (object->released_) continue;  // went with a doomed parent
            Release(*object);
            Unlink(*object);
        }
        for (Component* component : components) {
            if (component->released_) continue;
            Release(*component);
            auto& list = component->owner_->components_;
            auto at = std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == component; });
            if (at != list.end()) {
                // Kept alive for now, because components_ and pendingStarts_ still point at it and
                // DeleteDoomed reads its released_ flag. It is freed after that sweep.
                freedComponents.push_back(std::move(*at));
                list.erase(at);
            }
        }
    }
    DeleteDoomed();
    freedComponents.clear();
}

// The raw pointer lists are swept first: their tests read released_, which must happen before
// erasing from objects_ frees the memory.
void World::DeleteDoomed() {
    auto released = [](const Component* component) { return component->released_; };
    std::erase_if(components_, released);
    std::erase_if(pendingStarts_, released);
    std::erase_if(doomedObjects_, [](const GameObject* object) { return object->released_; });
    std::erase_if(doomedComponents_, released);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->released_; });
}

// The reference is dangling once this returns. An object already queued by Destroy is accepted
// too, and DeleteDoomed takes its entry out of the queue.
void World::DestroyImmediate(GameObject& object) {
    if (object.released_) return;
    MarkDestroying(object);
    Release(object);
    Unlink(object);
    DeleteDoomed();
}

void Destroy(GameObject& object) { object.GetWorld().Destroy(object); }

void Destroy(Component& component) { component.Owner().GetWorld().Destroy(component); }

}  // namespace engine
