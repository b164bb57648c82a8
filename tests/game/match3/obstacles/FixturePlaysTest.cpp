#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../rules/RulesFixture.h"
#include "game/match3/model/HintMove.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/rules/QPatternHelper.h"

namespace {

using match3test::ErrorCapture;
using match3test::Play;

// Ticks one move may take to come to rest before the play counts as stuck.
constexpr int kMoveTickLimit = 20000;

std::vector<std::string> LevelFiles(const char* folder) {
    std::vector<std::string> files;
    const auto dir = std::filesystem::path(POMVALE_SOURCE_DIR) / folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

bool Settled(Play& play) {
    // A won play waits for the level to start its bonus phase, and a big board for the level to
    // move it on to its next area; this stands in for the level.
    if (play.listener.bonusWaits > 0) {
        play.listener.bonusWaits = 0;
        play.flow->EnterBonusMode();
    }
    if (play.listener.areaClears > 0) {
        play.listener.areaClears = 0;
        play.flow->NextArea(play.map);
    }
    return play.flow->isWaitingForInput() || !play.listener.ends.empty();
}

// Plays a page with moves drawn from the hints until the play ends, and reports the first move
// that did not come to rest.
void PlayPageToTheEnd(const QEraseMapData& page, unsigned seed) {
    QPatternHelper::Reset();
    QEraseRandom::SetSeed(static_cast<int>(seed));
    Play play({"cA"});
    play.map = std::make_shared<QEraseMap>(page, nullptr, true);
    play.Begin(page);
    play.Start(true);
    std::mt19937 draw(seed);
    for (int move = 0; move < 200 && play.listener.ends.empty(); ++move) {
        ASSERT_TRUE(play.TickUntil([&] { return Settled(play); }, kMoveTickLimit)) << "move " << move;
        if (!play.listener.ends.empty()) break;
        auto hints = play.map->GetAllHintMoves();
        ASSERT_FALSE(hints.empty()) << "move " << move << ": no move left on a settled board";
        const HintMove& hint = *hints[std::uniform_int_distribution<std::size_t>(0, hints.size() - 1)(draw)];
        bool accepted = hint.cos.size() == 1 ? play.flow->DoubleTap(hint.cos.front())
                                             : play.flow->Swap(hint.from, hint.to);
        ASSERT_TRUE(accepted) << "move " << move;
    }
    // A timed level runs on game time, which these plays do not advance; it is played for its
    // first 200 moves.
    if (page.mode == QMapMode::MOVE) {
        EXPECT_FALSE(play.listener.ends.empty()) << "the play did not end within its move limit";
    }
}

// Every page of a level file, in play order.
void PlayToTheEnd(const std::string& file, unsigned seed) {
    const auto pages = QEraseMapData::PagesFromJsonText(match3test::ReadSource(file), file);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        PlayPageToTheEnd(pages[i], seed);
    }
}

TEST(Match3ObstacleLevels, EveryFamilysLevelPlaysToItsEnd) {
    match3test::LoadShippedRulesTables();
    const auto files = LevelFiles("tests/game/match3/fixtures/obstacles");
    ASSERT_GE(files.size(), 10u);
    for (const std::string& file : files) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::filesystem::path(file).filename().string() + " seed " + std::to_string(seed));
            ErrorCapture errors;
            PlayToTheEnd(file, seed);
            EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
        }
    }
}

TEST(Match3ObstacleLevels, EveryShippedLevelPlaysToItsEnd) {
    match3test::LoadShippedRulesTables();
    const auto files = LevelFiles("assets/levels");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        for (unsigned seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(std::filesystem::path(file).filename().string() + " seed " + std::to_string(seed));
            ErrorCapture errors;
            PlayToTheEnd(file, seed);
            EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
        }
    }
}

}  // namespace
