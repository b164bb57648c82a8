#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/core/events/QEventManager.h"
#include "game/gametools/GameToolsFixture.h"

class QEventControlLogic;

namespace eventstest {

// The rules facade's world with the live-event tables emptied, a server clock that is valid
// from the first call of At, and a log of what the events tell the game.
class EventsFixture : public gametoolstest::GameToolsFixture {
protected:
    EventsFixture();
    ~EventsFixture() override;

    // Moves the server clock to this UTC time (forward only once it is set).
    void At(const base::DateTime& utc);
    // The scheduler, made on first use (it runs one pass as it wakes).
    QEventControlLogic& Scheduler();
    template <typename T>
    void Adds() {
        T& logic = engine::GameObject::Create(typeid(T).name()).AddComponent<T>();
        (void)logic;
    }
    static void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    void Keep(QEventManager::ListenerPtr listener) { listeners_.push_back(std::move(listener)); }
    // The log since the last call, emptied.
    std::vector<std::string> Take();

    std::vector<std::string> log;

private:
    QEventControlLogic* scheduler_ = nullptr;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

}  // namespace eventstest
