/*
 * Plays one seeded level twice to its end, once with the bonus time running its course and once
 * skipped, and compares what is left. PlayToTheEnd builds the world, the runtime data and the
 * controller, then steps frames by hand while a seeded picker makes the moves until the bonus
 * begins. From there a listener collects the finish reports, and the results go into an Outcome.
 * The comparison holds only if both runs reach the bonus with the same board and random sequence,
 * so the seeds are set anew in each run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/headless/HeadlessPlay.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/headless/RandomMovePicker.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QEraseMapController;

struct Outcome {
    int movesLeftAtBonus = 0;
    int bonusReward = 0;
    std::string board;
    // Holds one entry per EraseGameFinish, so a list of exactly one true shows both the win and
    // that it was reported once.
    std::vector<bool> finishes;
    int skipTicks = 0;
};

// One seeded play of the plain rule level with a generous move limit, won by the random player,
// its bonus time played out or skipped from the manager's object.
Outcome PlayToTheEnd(bool skip) {
    // Declared first so that it is destroyed last, after the controller and the runtime data that
    // work inside it.
    viewtest::ScopedWorld world;
    headlesstest::LoadBuiltContent();
    auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    // 40 moves against a goal of 6 leave a long bonus; the test asks for at least 15 moves over.
    level.pages.back().limit = 40;
    level.pages.back().targets = {{"NORMAL_A", 6, false}};
    // Both generators are seeded before the map data and controller exist, so that random draws
    // made while building them repeat as well.
    QEraseRandom::SetSeed(11);
    base::Random::Shared().Seed(11);
    auto main = std::make_shared<const QEraseMapData>(level.pages.back());
    auto extra = std::make_shared<QEraseMapExtraData>(main, 1, true);
    auto runtime =
        std::make_shared<QEraseRuntimeData>(1, level.pages, std::nullopt, extra, QGameMode::NORMAL, false);
    auto controller = std::make_unique<QEraseMapController>(runtime, nullptr, false);
    base::Log::SetEnabled(false);
    controller->Init();
    Outcome outcome;
    // The lambda writes to a local by reference, so the listener has to be removed before this
    // function returns.
    auto finish = QEventManager::Instance()->Listen<GameEvents::EraseGameFinish>(
        [&outcome](GameEvents::EraseGameFinish* e) { outcome.finishes.push_back(e->success); });
    RandomMovePicker picker(11);
    auto frame = [&] {
        world->RunFrame(0.02);
        controller->FixedUpdate();
        controller->Update(0.02f);
    };
    controller->StartPlay();
    // The cap of 20000 frames, 400 s at 0.02 s each, ends a play that never gets to its bonus.
    for (int i = 0; i < 20000 && controller->state() != QEraseMapController::State::BONUS_TIME; ++i) {
        frame();
        if (!controller->isWaitingForInput() || !controller->canOperate()) continue;
        auto hints = controller->eraseMap()->GetAllHintMoves();
        auto move = picker.Pick(hints);
        if (!move) break;
        if (move->kind == HeadlessMove::Kind::Swap)
            controller->Swap(move->from, move->to);
        else
            controller->DoubleTap(move->from);
    }
    outcome.movesLeftAtBonus = runtime->moveLeft;
    if (skip) {
        // The routine runs on the manager, and the skipping flag is expected at once, before
        // another frame has run.
        QMatch3::QEraseManager::Instance()->StartRoutine(controller->SkipBonusMode());
        EXPECT_TRUE(controller->isSkipping());
    }
    for (int i = 0; i < 20000 && outcome.finishes.empty(); ++i) frame();
    for (int i = 0; i < 200; ++i) frame();  // nothing more is reported afterwards
    base::Log::SetEnabled(true);
    outcome.bonusReward = runtime->EraseStatisticsData.bonusReward;
    outcome.skipTicks = controller->skipTicks();
    // Taken while the controller still lives, since the digest reads its map.
    outcome.board = HeadlessPlay::BoardDigest(*controller->eraseMap(), *runtime);
    QEventManager::Instance()->RemoveListener(finish);
    return outcome;
}

TEST(LevelFlowBonusSkip, ASkippedBonusEndsLikeAPlayedOneAndReportsOnce) {
    headlesstest::LoadBuiltContent();
    SKIP_WITHOUT_MESSAGE_ROWS();
    const Outcome played = PlayToTheEnd(false);
    const Outcome skipped = PlayToTheEnd(true);
    // Without a long bonus the two runs could agree simply because there was little to skip.
    ASSERT_GE(played.movesLeftAtBonus, 15) << "the fixture must win early enough for a long bonus";
    EXPECT_EQ(skipped.movesLeftAtBonus, played.movesLeftAtBonus);
    EXPECT_EQ(played.finishes, std::vector<bool>{true});
    EXPECT_EQ(skipped.finishes, std::vector<bool>{true});
    EXPECT_GT(skipped.skipTicks, 0) << "the skip simulated the bonus chain itself";
    EXPECT_GT(played.bonusReward, 0);
    EXPECT_EQ(skipped.bonusReward, played.bonusReward);
    EXPECT_EQ(skipped.board, played.board);
}

}  // namespace
