#pragma once

#include <memory>
#include <string>

#include "game/ui/dialogs/UiFixture.h"

class QUserData;
namespace sdk {
class LocalBackend;
}

namespace onlinetest {

// A world with the UI root, the runtime, a player record, the main-thread runner and a local backend whose
// store lies in the test's data folder and which accepts the local social network's tokens.
class OnlineFixture : public uitest::UiFixture {
protected:
    OnlineFixture();
    ~OnlineFixture() override;

    // Runs the backend's start to its end; true when the service may be used.
    bool StartBackend();
    // Runs frames for that many seconds of game time.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    sdk::LocalBackend* backend_ = nullptr;
    std::shared_ptr<QUserData> record_;
};

}  // namespace onlinetest
