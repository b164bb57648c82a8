/*
 * Puts process-wide state into a known condition before each test and clears it again after, since
 * singletons, clocks and services outlive a fixture object. The constructor sets up preferences,
 * clocks and the native service before the world, and the destructor takes the world down first,
 * while what its objects may call is still in place. RunFrames then moves both clocks and the
 * world together.
 */
#include "CoreFixture.h"

#include "base/Clocks.h"
#include "base/PostQueue.h"
#include "base/Preferences.h"
#include "base/TimeZone.h"
#include "game/core/base/SingletonState.h"
#include "game/core/events/QEventObjectPool.h"
#include "game/core/runtime/InitTask.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "sdk/service/ServiceSettings.h"

#include <unistd.h>

namespace coretest {

CoreFixture::CoreFixture() {
    log_ = std::make_unique<enginetest::TestLog>();
    ResetClassState();
    dataFolder_ = std::filesystem::temp_directory_path() /
                  ("pomvale-core-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataFolder_);
    // A parameterised test's name contains a slash, as in Scenario/NewestFirst, so more than one
    // folder level may be needed.
    std::filesystem::create_directories(dataFolder_);
    base::Preferences::SetDataFolder(dataFolder_);
    base::Preferences::Shared().DeleteAll();
    base::TimeZone::SetLocal("UTC");

    wall_ = std::make_shared<base::ManualClock>(1'704'067'200LL * 1'000'000);  // 2024-01-01 00:00 UTC
    upTime_ = std::make_shared<base::ManualClock>(3'600LL * 1'000'000);        // an hour since boot
    base::Clocks::Set(base::ClockKind::Wall, wall_);
    base::Clocks::Set(base::ClockKind::UpTime, upTime_);

    auto native = std::make_unique<sdk::LocalNative>();
    // Taken before the move empties `native`; this pointer does not own the service.
    native_ = native.get();
    sdk::NativeService::Install(std::move(native));

    world_ = std::make_unique<engine::World>();
    world_->MakeCurrent();
    world_->AddSystem(engine::FramePhase::Input, [](engine::World&) { base::PostQueue::Main().Drain(); });
}

CoreFixture::~CoreFixture() {
    world_.reset();
    ResetClassState();
    sdk::NativeService::Install(nullptr);
    base::Clocks::ResetAll();
    base::TimeZone::SetLocal("");
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
    log_.reset();
}

void CoreFixture::ResetClassState() {
    SingletonState::ResetAllForTests();
    QEventObjectPool::Instance().Clear();
    InitTask::ResetForTests();
    QNewTimeUtils::ResetForTests();
    QGameRuntime::SetWiring({});
    QGameRuntime::SetTrace({});
    sdk::ServiceSettings::ResetForTests();
    base::PostQueue::Main().Clear();
}

void CoreFixture::RunFrames(int n, double seconds) {
    for (int i = 0; i < n; ++i) {
        // The fraction is cut off: a frame of 1/60 s moves the clocks 16,666 microseconds, so 60
        // frames give 999,960, just short of a second.
        auto micros = static_cast<std::int64_t>(seconds * 1e6);
        wall_->Advance(micros);
        upTime_->Advance(micros);
        world_->RunFrame(seconds);
    }
}

}  // namespace coretest
