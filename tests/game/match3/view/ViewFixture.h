#pragma once

#include <memory>

#include "engine/scene/World.h"
#include "game/core/base/SingletonState.h"
#include "game/core/events/QEventObjectPool.h"

namespace viewtest {

// A world of its own for each test; the game's managers that lived in it are forgotten with it,
// so the next test makes them afresh.
class ScopedWorld {
public:
    ScopedWorld() : _world(std::make_unique<engine::World>()) { _world->MakeCurrent(); }
    ~ScopedWorld() {
        _world.reset();
        SingletonState::ResetAllForTests();
        QEventObjectPool::Instance().Clear();
    }
    engine::World& operator*() const { return *_world; }
    engine::World* operator->() const { return _world.get(); }

private:
    std::unique_ptr<engine::World> _world;
};

}  // namespace viewtest
