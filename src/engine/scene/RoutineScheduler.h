#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class World;

// Runs the routines of one world: starts them (their first step inside the start call), resumes
// them in the routines phase (end-of-frame waits after draw) and ends them with their owner.
// Routines are resumed in the order they were started; one started while others run waits for
// its first wait to be checked until the next pass.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();
    // Whether the routine is still running (started and neither finished nor stopped).
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // One pass: the routines phase, or the end-of-frame phase.
    void Tick(bool endOfFrame);

private:
    friend struct Routine::ChildAwaiter;
    struct Entry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        std::uint64_t parent = 0;  // the routine that waits for this one to end
        bool dead = false;
        bool running = false;
        std::int64_t waitFrame = 0;  // frame in which the current wait began
        bool waitBeganAtEndOfFrame = false;
        std::int64_t targetMicros = 0;
    };

    Entry* Find(std::uint64_t id) const;
    Entry& Add(Component& owner, Routine::Handle handle, std::uint64_t parent);
    // Resumes once and then records the next wait, or finishes the routine.
    void Resume(Entry& entry);
    bool Ready(Entry& entry, bool endOfFrame);
    void Kill(Entry& entry);
    void Finish(Entry& entry);
    void Compact();

    // The routine being resumed now, innermost last; child awaits start on its owner.
    static std::vector<std::pair<RoutineScheduler*, std::uint64_t>>& Running();

    World& world_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
