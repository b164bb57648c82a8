#pragma once

#include <string>
#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/events/QEventManager.h"
#include "game/gametools/GameToolsFixture.h"

class QUserDataLogic;
class QGameLogic;

namespace dailytest {

// The game-tools world with the player-data logic (grants reach the record), the shipped drop
// tables, and a trace of the pushes of the dialog stack.
class DailyFixture : public gametoolstest::GameToolsFixture {
protected:
    DailyFixture();
    ~DailyFixture() override;

    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    // A dialog of that name is on the stack.
    bool Shows(const std::string& name);
    // The text key a label follows; empty for none.
    static std::string Key(const engine::Ref<engine::UiText>& label);
    // Server time made valid at a Unix time.
    static void SetServerTime(std::int64_t seconds);

    QUserDataLogic* data_ = nullptr;
};

}  // namespace dailytest
