/*
 * Plays the map controller on the plain rule level with no view attached. SetUp builds the runtime
 * data and the controller; the tests then start the play, let Settle step world and controller
 * until the flow waits for the player, and look at the input gate or end the play with EraseEnd.
 * Results come back through the finish event, which the fixture collects, and the offer to
 * continue is answered, or left unanswered, by a listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QTimelineExecutor.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QEraseMapController;

// A controller on the plain rule level without a board view (no templates are loaded here): the
// flow, the input gate and the end of the play as the level logic sees them.
class Match3BoardPlay : public ::testing::Test {
protected:
    void SetUp() override {
        headlesstest::LoadBuiltContent();
        auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
        // Stops here when no page was loaded, because back() on an empty vector is undefined.
        ASSERT_FALSE(level.pages.empty());
        auto main = std::make_shared<const QEraseMapData>(level.pages.back());
        auto extra = std::make_shared<QEraseMapExtraData>(main, 1, true);
        runtime = std::make_shared<QEraseRuntimeData>(1, level.pages, std::nullopt, extra, QGameMode::NORMAL,
                                                      false);
        controller = std::make_unique<QEraseMapController>(runtime, nullptr, false);
        // Silences the log for Init alone. It has to be on again afterwards, since the gate test
        // reads a warning through a log listener.
        base::Log::SetEnabled(false);
        controller->Init();
        base::Log::SetEnabled(true);
        finish = QEventManager::Instance()->Listen<GameEvents::EraseGameFinish>(
            [this](GameEvents::EraseGameFinish* e) { finishes.push_back(e->success); });
    }
    void TearDown() override { QEventManager::Instance()->RemoveListener(finish.get()); }

    // Frames with their fixed steps, until the flow waits for the player.
    void Settle() {
        // At most 2000 frames of 0.02 s, 40 s of play, so a flow that never waits fails a later
        // check instead of hanging. A flow that waits while animations still play does not count
        // as settled.
        for (int i = 0; i < 2000 && !(controller->isWaitingForInput() && !controller->AnimPlaying()); ++i) {
            world->RunFrame(0.02);
            controller->FixedUpdate();
            controller->Update(0.02f);
        }
    }

    // Declared first, so it outlives the controller and the runtime data.
    viewtest::ScopedWorld world;
    std::shared_ptr<QEraseRuntimeData> runtime;
    std::unique_ptr<QEraseMapController> controller;
    QEventManager::ListenerPtr finish;
    // One entry per finish event; comparing the whole vector also catches a second report.
    std::vector<bool> finishes;
};

TEST_F(Match3BoardPlay, TheInputGateOpensAfterTheStartAndClosesInItsOrder) {
    EXPECT_FALSE(controller->canOperate());  // the flow has not started
    controller->StartPlay();
    EXPECT_FALSE(controller->canOperate());  // the start animations run
    Settle();
    ASSERT_TRUE(controller->isWaitingForInput());
    EXPECT_TRUE(controller->canOperate());
    EXPECT_EQ(controller->state(), QEraseMapController::State::INIT);

    // A continue's protection closes it for its time.
    controller->continueProtectTime = 0.5f;
    EXPECT_FALSE(controller->canOperate());
    // 30 steps of 0.02 s make 0.6 s, just past the protection of 0.5 s.
    for (int i = 0; i < 30; ++i) controller->Update(0.02f);
    EXPECT_TRUE(controller->canOperate());

    // A flow that blocks operations while segments are queued is checked first, with its log line.
    QEraseFlow& flow = *controller->eraseFlow();
    flow.SetOperationBlockCount(1);
    std::vector<std::string> warnings;
    const int listener = base::Log::AddListener([&](const base::LogEntry& entry) {
        if (entry.level == base::LogLevel::Warning) warnings.push_back(entry.message);
    });
    // How many segments are queued depends on the flow, so the test takes the count first and
    // accepts either answer, as long as the gate agrees.
    const bool blocked = flow.timeline().AllSegmentCount() >= 2;
    EXPECT_EQ(controller->canOperate(), !blocked);
    // The listener writes into a local vector, so it goes before an assertion can leave the test.
    base::Log::RemoveListener(listener);
    if (blocked) {
        ASSERT_EQ(warnings.size(), 1u);
        // rfind from position 0 asks whether the message starts with this text.
        EXPECT_EQ(warnings[0].rfind("Operation check ", 0), 0u);
    }
    flow.SetOperationBlockCount(0);

    // The state is not consulted.
    controller->Pause(true);
    EXPECT_EQ(controller->state(), QEraseMapController::State::PAUSED);
    EXPECT_TRUE(controller->canOperate());
    controller->Resume();
    EXPECT_EQ(controller->state(), QEraseMapController::State::INIT);
}

// Nobody listens to the offer to continue, so the loss is final within the call. After that even a
// win changes nothing.
TEST_F(Match3BoardPlay, ALossNobodyContinuesEndsThePlayOnce) {
    controller->StartPlay();
    Settle();
    controller->EraseEnd(false);
    EXPECT_EQ(finishes, std::vector<bool>{false});
    EXPECT_EQ(controller->state(), QEraseMapController::State::ENDED);
    controller->EraseEnd(false);
    controller->EraseEnd(true);
    EXPECT_EQ(finishes, std::vector<bool>{false});
}

TEST_F(Match3BoardPlay, ALossThatIsContinuedReportsNothingAndAWinReportsOnce) {
    // Answers inside the event, so EraseEnd knows the decision before it returns.
    auto answer = QEventManager::Instance()->Listen<GameEvents::EraseTryContinueGame>(
        [](GameEvents::EraseTryContinueGame* e) { e->callback(true); });
    controller->StartPlay();
    Settle();
    controller->EraseEnd(false);
    EXPECT_TRUE(finishes.empty());
    EXPECT_NE(controller->state(), QEraseMapController::State::ENDED);
    QEventManager::Instance()->RemoveListener(answer.get());
    // The continued loss did not end the play, so this win still counts and is the only report.
    controller->EraseEnd(true);
    EXPECT_EQ(finishes, std::vector<bool>{true});
}

}  // namespace
