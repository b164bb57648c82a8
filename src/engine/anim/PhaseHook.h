#pragma once

#include "engine/scene/World.h"

#include <functional>
#include <memory>

namespace engine {

// Keeps one engine system hooked into a frame phase of whichever world it serves. The hook
// notices when that world goes away (its systems are dropped with it), so attaching again to a
// new world, even one built at the same address, is always safe.
class PhaseHook {
public:
    PhaseHook(FramePhase phase, std::function<void(World&)> callback, int order = 0);
    ~PhaseHook();
    PhaseHook(const PhaseHook&) = delete;
    PhaseHook& operator=(const PhaseHook&) = delete;

    // Hooks into `world`, leaving the world served before.
    void Attach(World& world);
    void Detach();
    World* Attached() const { return world_; }

private:
    struct Token;

    FramePhase phase_;
    int order_;
    std::function<void(World&)> callback_;
    World* world_ = nullptr;
    int systemId_ = 0;
    std::weak_ptr<Token> token_;
};

}  // namespace engine
