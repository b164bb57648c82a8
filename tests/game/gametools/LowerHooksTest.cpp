#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameToolsFixture.h"
#include "game/gametools/QGameTools.h"
#include "game/match3/model/BoardRuleHooks.h"
#include "game/playerdata/GameToolsCalls.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/ui/localization/QLocalizationManager.h"

namespace gametoolstest {
namespace {

// The player record and the board sit below the rules facade and reach it only through what it
// hands in at start-up. Had a hand-in been dropped, each of these would quietly answer as the bare
// game: a free energy refill, a nameless player, every group with the full gem values.
using GameTools_LowerHooks = GameToolsFixture;

TEST_F(GameTools_LowerHooks, TheRecordAndTheBoardGetTheFacadesAnswers) {
    playerdata::ResetGameTools();
    playerdata::ResetEnvironment();
    for (int group : {9, 3}) {
        SCOPED_TRACE(testing::Message() << "group " << group);
        SetGroupAndLevel(group, 1);
        EXPECT_EQ(playerdata::GameTools().getEnergyRefillPrice(), QGameTools::GetEnergyRefillPrice());
        EXPECT_EQ(BoardRuleHooks::Current().IsLessGem2(), QGameTools::IsLessGem2());
    }
    EXPECT_NE(playerdata::GameTools().getEnergyRefillPrice(), 0);

    QLocalizationManager::Instance()->SetCurrentLang("EN");
    const std::set<std::string> english = {"Pear", "Apple", "Lemon", "Grape", "Berry"};
    EXPECT_TRUE(english.contains(playerdata::Environment().randomPlayerName()));
}

}  // namespace
}  // namespace gametoolstest
