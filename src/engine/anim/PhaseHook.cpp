#include "engine/anim/PhaseHook.h"

namespace engine {

// Lives inside the system callback that the world holds: when the world drops the callback (on
// RemoveSystem or when it is destroyed) the hook learns that it is no longer attached.
struct PhaseHook::Token {
    PhaseHook* hook = nullptr;
    ~Token() {
        if (hook) {
            hook->world_ = nullptr;
            hook->systemId_ = 0;
        }
    }
};

PhaseHook::PhaseHook(FramePhase phase, std::function<void(World&)> callback, int order)
    : phase_(phase), order_(order), callback_(std::move(callback)) {}

PhaseHook::~PhaseHook() {
    if (auto token = token_.lock()) token->hook = nullptr;
}

void PhaseHook::Attach(World& world) {
    if (world_ == &world) return;
    Detach();
    auto token = std::make_shared<Token>();
    token->hook = this;
    token_ = token;
    world_ = &world;
    systemId_ = world.AddSystem(
        phase_,
        [token](World& w) {
            if (token->hook) token->hook->callback_(w);
        },
        order_);
}

void PhaseHook::Detach() {
    if (auto token = token_.lock()) token->hook = nullptr;
    if (world_) world_->RemoveSystem(systemId_);
    world_ = nullptr;
    systemId_ = 0;
    token_.reset();
}

}  // namespace engine
