#pragma once

#include "engine/anim/PhaseHook.h"

#include <vector>

namespace engine {

class AnimatedComponent;
class World;

// Steps the enabled clip animations and animators once a frame, in the animation phase of their
// world, on scaled time, in the order they were enabled. One enabled during the walk is first
// stepped next frame; one disabled or destroyed during it is skipped.
class AnimationSystem {
public:
    static AnimationSystem& Instance();

    void Add(AnimatedComponent& component, World& world);
    void Remove(AnimatedComponent& component);
    void Update(World& world, float seconds);

    std::size_t Count() const;

private:
    AnimationSystem();

    struct Entry {
        AnimatedComponent* component;
        World* world;
    };
    std::vector<Entry> entries_;
    bool walking_ = false;
    PhaseHook hook_;
};

}  // namespace engine
