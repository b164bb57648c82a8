#pragma once

#include "base/ManualClock.h"
#include "engine/TestLog.h"
#include "engine/scene/World.h"
#include "sdk/native/local/LocalNative.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace coretest {

// A fresh world and fresh class-wide state for one test: singletons, the event pool, the start-up
// queue, game time, the service switches, an empty preferences store in a folder of its own, a
// local native service and manual wall and up-time clocks. Frames run on a fixed real length.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture();
    ~CoreFixture() override;

    // Runs n frames of `seconds` each; the up-time and wall clocks move with them.
    void RunFrames(int n, double seconds = 1.0 / 60.0);
    // Runs frames until `done` holds or `maxFrames` ran; true when it held.
    template <typename F>
    bool RunUntil(F done, int maxFrames, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            RunFrames(1, seconds);
        }
        return done();
    }

    engine::World& World() { return *world_; }
    sdk::LocalNative& Native() { return *native_; }

    std::filesystem::path dataFolder_;
    std::shared_ptr<base::ManualClock> wall_;
    std::shared_ptr<base::ManualClock> upTime_;
    std::unique_ptr<enginetest::TestLog> log_;

private:
    static void ResetClassState();

    std::unique_ptr<engine::World> world_;
    sdk::LocalNative* native_ = nullptr;
};

}  // namespace coretest
