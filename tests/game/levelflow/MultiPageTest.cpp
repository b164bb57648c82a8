/*
 * Plays a two-page level through a map controller with automated moves until the runtime reports
 * the main page. Each pass advances the scene world, then the controller's fixed and per-frame
 * updates, and tries a move only while the controller accepts input. Moves are picked from the
 * board's own hints, so the loop ends on the page change, on a board with no move to pick, or at
 * the pass limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/World.h"
#include "game/levelflow/QEraseMapController.h"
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

// A level of two pages, each a plain board asking for a few pieces of one colour: the player's
// moves win the first page, and the play goes on to the main page.
TEST(LevelFlowPages, AnEarlierPageTakesThePlayersMovesAndLeadsToTheMainPage) {
    viewtest::ScopedWorld world;
    headlesstest::LoadBuiltContent();
    auto level = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    QEraseMapData page = level.pages.back();
    page.limit = 30;
    page.targets = {{"NORMAL_A", 6, false}};
    const std::vector<QEraseMapData> pages{page, page};
    // Fixed seeds here and in the picker keep the run repeatable.
    QEraseRandom::SetSeed(5);
    base::Random::Shared().Seed(5);
    auto main = std::make_shared<const QEraseMapData>(pages.back());
    auto extra = std::make_shared<QEraseMapExtraData>(main, 1, true);
    auto runtime =
        std::make_shared<QEraseRuntimeData>(1, pages, std::nullopt, extra, QGameMode::NORMAL, false);
    auto controller = std::make_unique<QEraseMapController>(runtime, nullptr, false);
    base::Log::SetEnabled(false);
    controller->Init();
    controller->StartPlay();
    RandomMovePicker picker(5);
    int firstPageMoves = 0;
    // At 0.02 s a pass, 20000 passes are 400 s of game time, so a page that never ends fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 20000 && !runtime->isInMainPage(); ++i) {
        world->RunFrame(0.02);
        controller->FixedUpdate();
        controller->Update(0.02f);
        if (!controller->isWaitingForInput() || !controller->canOperate()) continue;
        auto move = picker.Pick(controller->eraseMap()->GetAllHintMoves());
        if (!move) break;
        const bool taken = move->kind == HeadlessMove::Kind::Swap ? controller->Swap(move->from, move->to)
                                                                  : controller->DoubleTap(move->from);
        // Refused moves are not counted, which lets the first check tell a board that rejects
        // input from a page that merely never ends.
        if (taken) ++firstPageMoves;
    }
    base::Log::SetEnabled(true);
    EXPECT_GT(firstPageMoves, 0) << "the first page refused every move";
    EXPECT_TRUE(runtime->isInMainPage()) << "the first page never ended";
}

}  // namespace
