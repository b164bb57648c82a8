/*
 * Keeps the list of animated components and steps those of one world whenever its animation phase
 * calls Update through the hook. Add and Remove may be called from within a step.
 */
#include "engine/anim/AnimationSystem.h"

#include "base/Log.h"
#include "engine/anim/AnimatedComponent.h"

#include <algorithm>

namespace engine {

AnimationSystem& AnimationSystem::Instance() {
    static AnimationSystem system;
    return system;
}

AnimationSystem::AnimationSystem()
    : hook_(FramePhase::Animation, [this](World& world) { Update(world, world.GetTime().DeltaTime()); }) {}

void AnimationSystem::Add(AnimatedComponent& component, World& world) {
    for (const Entry& entry : entries_)
        if (entry.component == &component) return;
    entries_.push_back({&component, &world});
    hook_.Attach(world);
}

void AnimationSystem::Remove(AnimatedComponent& component) {
    for (Entry& entry : entries_)
        if (entry.component == &component) entry.component = nullptr;
    // Erasing during the walk would shift entries under Update's index, so the entry is only
    // nulled and Update erases it afterwards.
    if (!walking_) std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
}

void AnimationSystem::Update(World& world, float seconds) {
    walking_ = true;
    // The fixed count leaves out components added during the walk. Indexing is needed because
    // push_back may move the entries.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimatedComponent* component = entries_[i].component;
        if (!component || entries_[i].world != &world) continue;
        // One component's exception is logged and the rest still get their step.
        try {
            component->StepAnimation(seconds);
        } catch (const std::exception& error) {
            base::Log::Exception("animation step", error);
        }
    }
    walking_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.component; }));
}

}  // namespace engine
