/*
 * Checks the rules around a level: which start path it takes, when repeated failures ease it, what
 * a win pays, and what a loss forfeits or resets. Most tests set up a player and small replacement
 * tables, send one event, and compare the log of events that the level logics send in answer. The
 * fixture's listeners fill that log in sending order, so a comparison covers order as well as
 * content. Tests of the end of a play skip the board and send a finish event with runtime data
 * built by Play. The player and the log last for a whole test, so loops over cases reset what the
 * previous case changed.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Preferences.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AnalyticsEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/events/davi_shop/QEventDaviShopLogic.h"
#include "game/events/live/QEventControlLogic.h"
#include "game/events/mini_garden/QEventMiniGardenLogic.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMasterLogic.h"
#include "game/levelflow/QEventLoseReward.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QDaviShopData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/records/QMiniGardenData.h"
#include "game/ui/audio/MusicContext.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/overlays/PromptLayerHooks.h"

namespace {

using QMatch3::QEraseGameHelper;
using QMatch3::QEraseManager;

// The level rules with the fixture tables, the two mode logics awake, and a log of what they send.
class LevelFlow : public gametoolstest::GameToolsFixture {
protected:
    // The tables are loaded and both logics created before a test sends its first event. The
    // listeners turn each event into a short string, such as "start 20" or "add 5 x12", so that a
    // whole sequence can be compared with one vector.
    LevelFlow() {
        for (const char* key : {"m3_element", "m3_goal", "m3_swap", "m3_booster"})
            LoadTable(key, ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/" + key + ".json"));
        logic = &engine::GameObject::Create("levels").AddComponent<QMatch3::QEraseGameLogic>();
        engine::GameObject::Create("master").AddComponent<QMatch3::QEraseMasterLogic>();
        auto* events = QEventManager::Instance();
        keep(events->Listen<GameEvents::EraseDirectlyStart>([this](GameEvents::EraseDirectlyStart* e) {
            sent.push_back("direct " + std::to_string(e->levelId));
        }));
        keep(events->Listen<GameEvents::EraseMasterPrepare>([this](GameEvents::EraseMasterPrepare* e) {
            sent.push_back("master " + std::to_string(e->levelId));
        }));
        keep(events->Listen<GameEvents::EraseStartGame>([this](GameEvents::EraseStartGame* e) {
            // Keeps the map data the play was started with, so that a test can look at its
            // protection and event flags or hand it on to the end of the play.
            started = e->extraData;
            sent.push_back("start " + std::to_string(e->levelId));
        }));
        keep(events->Listen<GameEvents::UserAddItem>([this](GameEvents::UserAddItem* e) {
            sent.push_back("add " + std::to_string(e->itemId) + " x" + std::to_string(e->count));
        }));
        keep(events->Listen<GameEvents::FinishM3Level>(
            [this](GameEvents::FinishM3Level* e) { sent.push_back("finish " + std::to_string(e->level)); }));
        keep(events->Listen<GameEvents::BI_PlayLevel>([this](GameEvents::BI_PlayLevel* e) {
            // The count is logged as sent, and the win test expects it to leave out the play just
            // ended: three tries give "tries-1=2".
            sent.push_back("bi " + std::string(e->success ? "won" : "lost") +
                           " tries-1=" + std::to_string(e->failedCount));
        }));
        keep(events->Listen<GameEvents::ExitMatch>([this](GameEvents::ExitMatch* e) {
            sent.push_back("home gems=" + std::to_string(e->gemReward));
        }));
        // The start dialogs are registered by name, so that opening one leaves a DialogPush entry
        // for TopDialog to find.
        for (const char* name : {"Game_Level_Start_Dialog", "Game_Bonus_Level_Start_Dialog",
                                 "Main_Greedy_Cave_Start_Dialog", "Main_Save_Lily_Open_Dialog"})
            AddDialog("otherui", name);
    }
    // The listeners capture this fixture, so they must be gone before its members are.
    ~LevelFlow() override {
        for (auto& listener : listeners) QEventManager::Instance()->RemoveListener(listener);
    }
    void keep(QEventManager::ListenerPtr listener) { listeners.push_back(std::move(listener)); }
    QM3UserData& M3() { return Player().m3UserData(); }
    static void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    // Searches the trace from its end, so the dialog pushed last is the answer; 11 is the length
    // of "DialogPush ". The result is empty if no dialog was pushed since the last ClearTrace.
    std::string TopDialog() {
        for (auto it = Trace().rbegin(); it != Trace().rend(); ++it)
            if (it->starts_with("DialogPush ")) return it->substr(11);
        return "";
    }

    // A play of a fixture level as the board would hand it to the end of the play.
    std::shared_ptr<QEraseRuntimeData> Play(int levelId, bool coinGoal) {
        // Level 7 gets its own map and the other ids share that of level 1, so a test may use an
        // id such as 20 without a map of its own.
        auto pages = QGameTools::LoadLevelMapDatas(levelId == 7 ? 7 : 1);
        QEraseMapData page = *pages.front();
        // A coin goal has no amount to reach; the test writes the number of collected coins into
        // the goal afterwards.
        if (coinGoal) page.targets = {{"COIN", 0, false}};
        auto extra =
            std::make_shared<QEraseMapExtraData>(std::make_shared<QEraseMapData>(page), levelId, true);
        auto runtime = std::make_shared<QEraseRuntimeData>(levelId, std::vector<QEraseMapData>{page},
                                                           std::nullopt, extra, QGameMode::NORMAL, false);
        // The map is needed just for loading the page, which gives the runtime the goal that the
        // coin cases then change. It goes away on return, while the runtime and the extra data
        // live on.
        QEraseMap map(page, extra, true);
        runtime->LoadPage(0, map);
        return runtime;
    }

    std::vector<std::string> sent;
    // Holds the data of the latest start. A test that sends several starts resets it first, or an
    // old value could pass for a new one.
    std::shared_ptr<QEraseMapExtraData> started;
    // Points to a component owned by the "levels" object; tests use it to read the rewards of the
    // last win.
    QMatch3::QEraseGameLogic* logic = nullptr;
    std::vector<QEventManager::ListenerPtr> listeners;
};

// The rate a play's generators get: after enough failures in a row, harder levels start higher
// and ease by 0.1 a failure down to 0.5; the eased-difficulty help caps it at 0.6.
TEST(FailProtection, RatesFollowFailuresThresholdHardnessAndHelp) {
    struct Case {
        // A threshold of 0 means that the level has no failure protection of its own.
        int failed, threshold;
        bool hard, help;
        float rate;  // 0: none
    };
    // A hard level with threshold 2 starts at 0.7 on the second failure, gets 0.6 on the third and
    // 0.5 on the fourth, and stays there on the fifth. With help the 0.7 is cut to 0.6, while 0.5
    // is already under the cap and stays.
    const Case cases[] = {
        {2, 2, true, false, 0.7f}, {3, 2, true, false, 0.6f}, {4, 2, true, false, 0.5f},
        {5, 2, true, false, 0.5f}, {2, 2, true, true, 0.6f},  {3, 2, true, true, 0.6f},
        {4, 2, true, true, 0.5f},  {5, 2, true, true, 0.5f},  {2, 2, false, false, 0.5f},
        {2, 2, false, true, 0.5f},                             // an ordinary level at its threshold
        {4, 0, true, false, 0.0f}, {4, 0, true, true, 0.6f},   // no threshold: only the help
        {1, 2, true, true, 0.6f},  {1, 2, true, false, 0.0f},  // below the threshold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failed << " failed, threshold " << c.threshold
                                        << (c.hard ? " hard" : "") << (c.help ? " help" : ""));
        const float rate = QEraseManager::ProtectRate(c.failed, c.threshold, c.hard, c.help);
        // The steps of 0.1 are not exact in floating point, hence the tolerance. For no protection
        // any value of 0 or less is accepted, since callers need just the sign.
        if (c.rate > 0.0f)
            EXPECT_NEAR(rate, c.rate, 1e-5f);
        else
            EXPECT_LE(rate, 0.0f);
    }
}

// The three rows share a fail_count of 3, so the differing results come from the level number:
// level 50 is protected after 3 failures, level 51 only after 4, and level 1 not even after 9.
TEST_F(LevelFlow, FailProtectionCountsTheFailuresBeforeThePlayAndOneMoreAboveLevel50) {
    LoadTable("level", R"([
      {"id": 1, "note": "", "level_file": "level_plain", "fail_count": 3, "box_reward": 0, "win_rate": "0.5", "drop_fragment": 0},
      {"id": 50, "note": "", "level_file": "level_plain", "fail_count": 3, "box_reward": 0, "win_rate": "0.5", "drop_fragment": 0},
      {"id": 51, "note": "", "level_file": "level_plain", "fail_count": 3, "box_reward": 0, "win_rate": "0.5", "drop_fragment": 0}])");
    auto pages = QGameTools::LoadLevelMapDatas(1);
    // The event takes pointers to const pages, so the loaded list is copied into a vector of that
    // type.
    std::vector<std::shared_ptr<const QEraseMapData>> board(pages.begin(), pages.end());
    struct Case {
        int level, failures;
        bool protect;
    };
    for (const Case c :
         {Case{50, 2, false}, Case{50, 3, true}, Case{51, 3, false}, Case{51, 4, true}, Case{1, 9, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " after " << c.failures << " failures");
        // The failures belong to the player and would add up over the cases: without the clearing,
        // the second case would start from 2 and reach 5 instead of 3.
        M3().ClearFailed(QGameMode::NORMAL);
        for (int i = 0; i < c.failures; ++i) M3().RecordFailed(QGameMode::NORMAL);
        Player().SetLevel(c.level);
        // Emptied so that the assertion after the send shows that this case started a play, and
        // not that an earlier one did.
        started.reset();
        Send(GameEvents::ErasePlayLevel::Create(c.level, "level_plain", board, {}, false));
        ASSERT_TRUE(started);
        EXPECT_EQ(started->openProtect(), c.protect);
        // Starting through this event must leave the failure count as it was.
        EXPECT_EQ(M3().GetFailedCount(QGameMode::NORMAL), c.failures)
            << "the play itself is counted at its start";
    }
}

// An alpha build shows what the protection changed: each generator's drop table with every
// element's old and new weight, the magic box's table (generator number 100) among them.
TEST_F(LevelFlow, FailProtectionShowsTheOldAndNewWeightsOfEveryDropTableInAlphaBuilds) {
    if (!QGameConfig::IsAlpha()) GTEST_SKIP() << "the readout exists in alpha builds only";
    std::vector<std::string> readouts;
    keep(QEventManager::Instance()->Listen<GameEvents::DebugSetValue>([&](GameEvents::DebugSetValue* e) {
        // Other debug values may be sent under their own keys; just the protection's readout is
        // collected.
        if (e->key == "m3protect") readouts.push_back(e->value);
    }));
    QEraseMapData page = *QGameTools::LoadLevelMapDatas(1).front();
    page.targets.clear();
    // NORMAL_A weighs 10 in the ordinary generator's table and 5 in the magic box's table below.
    // The different weights let the readout show which table a line was taken from.
    page.creators = {{{{"NORMAL_A", 10}, {"NORMAL_B", 20}, {"NORMAL_C", 30}, {"NORMAL_D", 40}}, 0}};
    page.magicBoxCreator = QEraseMapData::CreatorData{
        {{"NORMAL_A", 5}, {"NORMAL_B", 25}, {"NORMAL_C", 30}, {"NORMAL_D", 40}}, 0};
    // The last number of a position names its generator: 0 for the table above, 100 for the magic
    // box.
    page.genPositions = {{0, 0, 0}, {1, 0, 100}};
    QEraseMapExtraData extra(std::make_shared<QEraseMapData>(page), 9, true);

    // One failure against a threshold of 3 is too few, and the readout must say so rather than
    // stay silent.
    QEraseManager::OpenProtect(extra, page, 1, 3, false, false);
    ASSERT_EQ(readouts, std::vector<std::string>{"disable"});
    // Three failures against a threshold of 2 on an ordinary level give the rate 0.5, so a weight
    // of 10 becomes 5 and the magic box's 5 becomes 2.5.
    QEraseManager::OpenProtect(extra, page, 3, 2, false, false);
    ASSERT_EQ(readouts.size(), 2u);
    const std::string& text = readouts.back();
    const auto row = QTableManager::Instance().GetM3ElementByID(QElementName::NORMAL_A);
    ASSERT_TRUE(row);
    EXPECT_TRUE(text.starts_with("failCount= 3, protectRate= 0.5: ")) << text;
    // The element's note comes from the table row, so the check does not depend on the wording of
    // the note.
    EXPECT_NE(text.find("0 " + row->Note() + ": 10->5 "), std::string::npos) << text;
    EXPECT_NE(text.find("100 " + row->Note() + ": 5->2.5 "), std::string::npos)
        << "the magic box's table gives its own old weight: " << text;
}

// The editor marks the module once, before any play exists: the audio logic waking then and the
// loading screen over the first play's build both follow the mark.
TEST_F(LevelFlow, TheEditorMarkAloneMakesTheMusicAndLoadingPictureTheEditors) {
    LoadTable("backgrounds", ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/backgrounds.json"));
    Player().SetBackgroundId(3);
    QEraseManager* manager = QEraseManager::Instance();
    ASSERT_NE(manager, nullptr);
    // With no controller there is no play to take the editor state from, so the answers below can
    // come from the mark alone.
    ASSERT_EQ(manager->eraseController(), nullptr);
    // Asks the same hook as the loading overlay would. The hook fills in the key, and an empty
    // string stands for a key it left unset.
    auto loadingPicture = [] {
        std::optional<std::string> key;
        PromptLayerHooks::Current().loadingBackground(GameEvents::LoadingFade::LoadingType::EnterGame, key);
        return key.value_or("");
    };
    EXPECT_FALSE(MusicContext::Current().EditorPlay());
    EXPECT_EQ(loadingPicture(), "Background/Big/windmillwindmill") << "the player's own background";
    manager->MarkEditor();
    EXPECT_TRUE(MusicContext::Current().EditorPlay());
    EXPECT_EQ(loadingPicture(), "Background/Big/orchardorchard") << "the editor shows the first background";
    // Takes the mark back, so that it does not stay on the manager after the checks.
    manager->isEditor = false;
}

// Adds nothing to LevelFlow; it gives the test below a suite name of its own.
class MasterPick : public LevelFlow {};

TEST_F(MasterPick, AFailedLevelComesBackAndThePassedListStartsOver) {
    // Of the fixture rows only 40 and 60 are hard enough (win rate 0.4 or less) once lowered.
    LoadTable("level", R"([
      {"id": 1, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.9", "drop_fragment": 0},
      {"id": 7, "note": "", "level_file": "level_bonus", "fail_count": 0, "box_reward": 0, "win_rate": "0.1", "drop_fragment": 0},
      {"id": 33, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.1", "drop_fragment": 0},
      {"id": 40, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.4", "drop_fragment": 0},
      {"id": 60, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.3", "drop_fragment": 0}])");
    // An even pick gives each of the two levels about 100 of 200 draws, so more than 50 leaves
    // wide room for chance. Rows 7 and 33 have a win rate of 0.1, which is hard enough, so it is
    // their kind that keeps them out.
    std::map<int, int> picks;
    for (int i = 0; i < 200; ++i) ++picks[QEraseGameHelper::GetMasterLevelId()];
    // The size is checked before the lookups below, because operator[] would add a missing level
    // to the map.
    EXPECT_EQ(picks.size(), 2u) << "bonus (7) and save-Lily (33) levels are never picked";
    EXPECT_GT(picks[40], 50);
    EXPECT_GT(picks[60], 50);

    M3().SetMasterFailedLevel(60);
    EXPECT_EQ(QEraseGameHelper::GetMasterLevelId(), 60) << "a failed master level comes back until won";
    // Level 7 cannot be offered as a master level, so the pick must pass over it and also clear
    // the stored id, or each later pick would come upon it again.
    M3().SetMasterFailedLevel(7);
    EXPECT_NE(QEraseGameHelper::GetMasterLevelId(), 7)
        << "a failed level that became a bonus level is dropped";
    EXPECT_EQ(M3().masterFailedLevel(), 0);

    // With 40 passed, 60 is the one candidate left, which makes the random pick predictable.
    M3().PassMasterLevel(40);
    EXPECT_EQ(QEraseGameHelper::GetMasterLevelId(), 60);
    // Now both candidates are passed. The pick empties the list and chooses among both again, so
    // either answer is right.
    M3().PassMasterLevel(60);
    const int again = QEraseGameHelper::GetMasterLevelId();
    EXPECT_TRUE(again == 40 || again == 60);
    EXPECT_TRUE(M3().masterLevels().empty()) << "all passed: the list starts over";

    LoadTable(
        "level",
        R"([{"id": 1, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.9", "drop_fragment": 0}])");
    // The one remaining row has a win rate of 0.9, too easy for a master level. Callers have to
    // expect 0, which is no level id.
    EXPECT_EQ(QEraseGameHelper::GetMasterLevelId(), 0) << "without any candidate the pick answers none";
}

TEST_F(LevelFlow, LevelPrepareTakesTheStartPathOfTheLevelsKind) {
    // Fixture: direct entry up to level 3; 7 a bonus level; caves from 40; save-Lily at 33.
    struct Case {
        int playerLevel, level;
        const char* expect;
    };
    // The second case shows that the direct start depends on the player too: level 1 lies within
    // the direct range, but a player already at level 2 gets the dialog.
    const Case cases[] = {
        {1, 1, "direct 1"},
        {2, 1, "Game_Level_Start_Dialog"},  // replayed: the dialog shows
        {7, 7, "Game_Bonus_Level_Start_Dialog"},
        {40, 40, "Main_Greedy_Cave_Start_Dialog"},
        {33, 33, "Main_Save_Lily_Open_Dialog"},
        {20, 20, "Game_Level_Start_Dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Player().SetLevel(c.playerLevel);
        sent.clear();
        // The log and the trace are both emptied for each case, or TopDialog could answer with the
        // dialog of the case before.
        ClearTrace();
        Send(GameEvents::EraseLevelPrepare::Create(c.level, false, false));
        const std::string expect = c.expect;
        if (expect.starts_with("direct")) {
            // A direct start runs through at once, so the request and the start are both logged by
            // the time Send returns. Level 1 is the only direct case, which is why "start 1" can
            // be written out.
            EXPECT_EQ(sent, (std::vector<std::string>{expect, "start 1"}));
        } else {
            EXPECT_EQ(TopDialog(), expect);
            // Behind a dialog the level waits for the player, so nothing may have been started
            // yet.
            EXPECT_TRUE(sent.empty());
        }
    }
    // Every level cleared: a master level instead, remembered as offered.
    Player().SetLevel(60);
    // The table that follows has the single row 60. It is the last level, now finished, and with a
    // win rate of 0.3 also the only master candidate, so the pick is certain.
    Player().SetFinishedLevel(60);
    LoadTable(
        "level",
        R"([{"id": 60, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.3", "drop_fragment": 0}])");
    sent.clear();
    Send(GameEvents::EraseLevelPrepare::Create(60, false, false));
    EXPECT_EQ(sent, std::vector<std::string>{"master 60"});
    // The level is stored as failed as soon as it is offered, so a player who leaves without
    // winning gets the same one again.
    EXPECT_EQ(M3().masterFailedLevel(), 60);
}

TEST_F(LevelFlow, ShippedLevelsTakeTheirStartPaths) {
    // The shipped tables replace the fixture's rows, so the ids differ from the test above: here 7
    // is an ordinary level and 15 a bonus level.
    for (const char* key : {"level", "greedy_cave", "save_lily", "game_config"})
        LoadTable(key, ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/" + key + ".json"));
    UseShippedLevels();
    for (const char* name : {"Game_Level_Start_Dialog", "Game_Bonus_Level_Start_Dialog",
                             "Main_Greedy_Cave_Start_Dialog", "Main_Save_Lily_Open_Dialog"})
        AddDialog("otherui", name);
    struct Case {
        int level;
        const char* expect;
    };
    for (const Case c :
         {Case{1, "direct 1"}, Case{7, "Game_Level_Start_Dialog"}, Case{15, "Game_Bonus_Level_Start_Dialog"},
          Case{31, "Main_Greedy_Cave_Start_Dialog"}, Case{50, "Main_Save_Lily_Open_Dialog"}}) {
        SCOPED_TRACE(c.level);
        Player().SetLevel(c.level);
        // The level before is the last one finished, so each case is a first visit and not a
        // replay, which would change the path.
        Player().SetFinishedLevel(c.level - 1);
        sent.clear();
        ClearTrace();
        Send(GameEvents::EraseLevelPrepare::Create(c.level, false, false));
        if (std::string(c.expect).starts_with("direct"))
            EXPECT_EQ(sent, (std::vector<std::string>{c.expect, "start 1"}));
        else
            EXPECT_EQ(TopDialog(), c.expect);
    }
    // Every level of the table cleared: a master level is offered instead.
    const int last = QTableManager::Instance().GetLevel().entries().back()->Id();
    Player().SetLevel(last);
    Player().SetFinishedLevel(last);
    sent.clear();
    Send(GameEvents::EraseLevelPrepare::Create(last, false, false));
    // The master level is drawn at random from the shipped rows, so its id is left open and just
    // the kind of the event is checked.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent.front().starts_with("master ")) << sent.front();
}

TEST_F(LevelFlow, WinPaysGemsByGoalAndCountsThisPlayAsATry) {
    // Looked up by type, so that the expected log follows the item table and no item id is written
    // out here.
    const int gem = QGameTools::GetItemIdOfType(ItemType::GEM);
    struct Case {
        const char* name;
        bool coin;
        int tries;  // failed-play count including this play
        int gems;
    };
    // LevelSuccessDiamond 5 plus the bonus 7; a coin level pays its 12 coins plus the bonus instead.
    const Case cases[] = {{"normal, first try", false, 1, 12},
                          {"normal, third try", false, 3, 12},
                          {"coin, first try", true, 1, 19},
                          {"coin, later try", true, 2, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player().SetLevel(20);
        Player().SetFinishedLevel(19);
        M3().ClearFailed(QGameMode::NORMAL);
        // A play counts as a failure from its start, and a win clears that again. The recorded
        // number therefore includes the play about to be won: 1 stands for a first try.
        for (int i = 0; i < c.tries; ++i) M3().RecordFailed(QGameMode::NORMAL);
        auto runtime = Play(20, c.coin);
        runtime->EraseStatisticsData.bonusReward = 7;
        // Stands for 12 coins collected on the board; with the bonus of 7 the win pays 19 gems,
        // and the 5 of a normal win is not added.
        if (c.coin) runtime->goal.targets().front().current = 12;
        // Winning with no move left is counted by the player's record, so the counter must go up
        // by one in each case.
        runtime->successMoveLeft = 0;
        const int zeroMoveWins = M3().left0MoveNum();
        sent.clear();
        Send(GameEvents::EraseGameFinish::Create(runtime, true, QEraseExitOption::NULL_));
        // The order matters here: the level is finished first, then the gems are added, the
        // statistics are sent, and the way home comes last with the same gem amount.
        const std::vector<std::string> expect{
            "finish 20", "add " + std::to_string(gem) + " x" + std::to_string(c.gems),
            "bi won tries-1=" + std::to_string(c.tries - 1), "home gems=" + std::to_string(c.gems)};
        EXPECT_EQ(sent, expect) << "without the complete dialog the win goes home";
        EXPECT_EQ(M3().GetFailedCount(QGameMode::NORMAL), 0);
        // The level is remembered as last failed only if an earlier try was lost: with 3 tries it
        // is 20, with 1 try it stays 0.
        EXPECT_EQ(M3().lastFailedLevel(), c.tries > 1 ? 20 : 0);
        EXPECT_EQ(M3().left0MoveNum(), zeroMoveWins + 1);
        // The second case leaves 20 here, and the third, a first try, expects 0; without the reset
        // it would fail for that reason alone.
        M3().SetLastFailedLevel(0);
    }
}

TEST_F(LevelFlow, AWinHandsOutTheJigsawPieceOfItsLevelRow) {
    // A single avatar that can drop, cut into 4 pieces, fixes the avatar id and the range of
    // pieces that the checks below rely on.
    LoadTable(
        "player_avatar",
        R"([{"id": 1, "icon": "a", "big_pic": "a", "puzzle_icon": "a", "can_drop": 1, "fragment": 4, "price": 10}])");
    const int gem = QGameTools::GetItemIdOfType(ItemType::GEM);
    const int piece = QGameTools::GetItemIdOfType(ItemType::AVATAR_F);
    // The same win is played with drop_fragment 0, which gives no piece, and with 2, which does.
    for (int fragment : {0, 2}) {
        SCOPED_TRACE(fragment);
        LoadTable(
            "level",
            R"([{"id": 1, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.5", "drop_fragment": 0},
                {"id": 20, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.5", "drop_fragment": )" +
                std::to_string(fragment) + "}]");
        Player().SetLevel(20);
        Player().SetFinishedLevel(19);
        sent.clear();
        Send(GameEvents::EraseGameFinish::Create(Play(20, false), true, QEraseExitOption::NULL_));
        ASSERT_GE(sent.size(), 2u);
        // Entry 0 is the finished level. No bonus was set for this play, so the gems are the plain
        // 5 of a win.
        EXPECT_EQ(sent[1], "add " + std::to_string(gem) + " x5");
        const auto& rewards = logic->lastRewards();
        if (fragment == 0) {
            // Without a piece the statistics entry follows the gems directly, so no second item
            // was added between them.
            EXPECT_EQ(sent[2].rfind("bi ", 0), 0u) << sent[2];
            EXPECT_EQ(rewards.size(), 1u);
            continue;
        }
        // The column's value is not the amount: drop_fragment 2 still hands out one piece.
        EXPECT_EQ(sent[2], "add " + std::to_string(piece) + " x1");
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[1].itemId, piece);
        EXPECT_EQ(rewards[1].param1, 1) << "the avatar's id";
        // With 4 pieces the index runs from 0 to 3. The piece is random, so the range is checked
        // and not a value.
        EXPECT_GE(rewards[1].param2, 0);
        EXPECT_LT(rewards[1].param2, 4) << "one of its four pieces";
    }
}

TEST_F(LevelFlow, ALostTimedLevelIsAnsweredAsRefused) {
    auto runtime = Play(20, false);
    // Only the mode of the first page is changed; the rest is the same play as in the other tests.
    runtime->mapDatas.front().mode = QMapMode::TIME;
    int answers = 0;
    // Starts as true, so a false at the end must have come from the answer. The counter shows that
    // the answer came exactly once, during the send.
    bool continued = true;
    Send(GameEvents::EraseTryContinueGame::Create(runtime, [&](bool value) {
        ++answers;
        continued = value;
    }));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(continued);
}

TEST_F(LevelFlow, TheAllClearedMessageShowsOnceAfterThePlayThatClearedEveryLevel) {
    AddDialog("otherui", "Common_Message_Dialog", "", "QCommonMessageDialog");
    // The maps are loaded before the level table is replaced by one that has no row for level 1.
    auto pages = QGameTools::LoadLevelMapDatas(1);
    std::vector<std::shared_ptr<const QEraseMapData>> board(pages.begin(), pages.end());
    ASSERT_FALSE(board.empty());
    LoadTable(
        "level",
        R"([{"id": 60, "note": "", "level_file": "level_plain", "fail_count": 0, "box_reward": 0, "win_rate": "0.3", "drop_fragment": 0}])");
    int shown = 0;
    auto offer = [&] {
        // The callback may be given no dialog, which must not count as a message shown.
        Send(GameEvents::TryPopDialog::Create(
            PopCondition::NULL_, PopEvent::m3_clear, 0,
            [&](engine::Ref<QGameDialogBase> dialog) { shown += dialog ? 1 : 0; }, {}));
    };
    // The last level played while not yet finished, then finished.
    Player().SetLevel(60);
    // What counts is the state when the play starts: level 60 is begun with 59 finished, so this
    // is the play that clears the last level. The finished level is raised afterwards, as a win
    // would do.
    Player().SetFinishedLevel(59);
    Send(GameEvents::ErasePlayLevel::Create(60, "level_plain", board, {}, false));
    Player().SetFinishedLevel(60);
    offer();
    EXPECT_EQ(shown, 1);
    offer();
    EXPECT_EQ(shown, 1) << "once per app version";
    // A replay once everything was cleared shows nothing.
    base::Preferences::Shared().SetInt("m3_clear_" + std::to_string(QGameConfig::NativeVersion), 0);
    // The stored mark was just set back to 0, so the once-per-version rule cannot be what keeps
    // the message away. This play began with level 60 already finished, and that alone must
    // silence it.
    Send(GameEvents::ErasePlayLevel::Create(60, "level_plain", board, {}, false));
    offer();
    EXPECT_EQ(shown, 1);
}

TEST_F(LevelFlow, TheLoseRewardPanelListsWhatAGiveUpForfeits) {
    // Builds the panel by hand with the parts it fills: a grid, and one item with an icon and a
    // count that serves as the template for the copies.
    auto& panel = engine::GameObject::Create("panel");
    auto& grid = engine::GameObject::Create("grid", &panel);
    grid.AddComponent<engine::RectTransform>();
    auto& item = engine::GameObject::Create("item", &grid);
    auto& itemRect = item.AddComponent<engine::RectTransform>();
    engine::GameObject::Create("icon", &item).AddComponent<engine::UiImage>();
    engine::GameObject::Create("count", &item).AddComponent<engine::UiText>();
    auto& lose = panel.AddComponent<QMatch3::QEventLoseReward>();
    lose.rewardGrid = grid.GetComponent<engine::RectTransform>();
    lose.rewardItemTemplate = &itemRect;

    struct Case {
        const char* name;
        bool shopOpen;
        int candies, tries;
        // The number of item copies expected beside the template.
        std::size_t copies;
    };
    // A first try counts candies twice, which the panel shows as two items of x4 and not one of
    // x8; a later try shows one. With the shop closed or no candies there is nothing to lose and
    // no item.
    for (const Case c : {Case{"first try", true, 4, 1, 2}, Case{"later try", true, 4, 3, 1},
                         Case{"shop closed", false, 4, 1, 0}, Case{"no candies", true, 0, 1, 0}}) {
        SCOPED_TRACE(c.name);
        while (grid.ChildCount() > 1) World().DestroyImmediate(grid.Child(grid.ChildCount() - 1));
        M3().ClearFailed(QGameMode::NORMAL);
        for (int i = 0; i < c.tries; ++i) M3().RecordFailed(QGameMode::NORMAL);
        auto runtime = Play(20, false);
        runtime->extraMapData->SetIsDaviShopOpen(c.shopOpen);
        runtime->EraseStatisticsData.candyCount = c.candies;
        // Init answers whether anything is listed, so a caller can tell an empty panel from a
        // filled one.
        EXPECT_EQ(lose.Init(runtime), c.copies > 0);
        // Child 0 is the template, which stays in the grid; the copies come after it, so the loop
        // below starts at 1.
        ASSERT_EQ(grid.ChildCount(), 1 + c.copies);
        for (std::size_t i = 1; i < grid.ChildCount(); ++i)
            EXPECT_EQ(grid.Child(i).GetComponentInChildren<engine::UiText>(true)->GetText(), "x4");
        EXPECT_FALSE(item.ActiveSelf()) << "the template itself is hidden";
    }
}

TEST_F(LevelFlow, AWonLevelFeedsTheCandyShopAndTheGardenThatWereOpenAtItsStart) {
    // Both events open from level 1 and are given the same daily period, so a player at level 20
    // can have them open together.
    LoadTable("event", R"([
      {"id": 1, "name": "shop", "type": "DaviShop", "need_level": 1, "min_interval": 0, "period_type": "day", "isfornewer": 0, "open_param": 0, "duration": 1},
      {"id": 2, "name": "garden", "type": "MiniGarden", "need_level": 1, "min_interval": 0, "period_type": "day", "isfornewer": 0, "open_param": 0, "duration": 1}])");
    LoadTable("mini_garden",
              R"([{"id": 1, "name": "daisy", "drop": 0, "win_times": 5, "reward_id": 1, "ab_group": 1}])");
    engine::GameObject::Create("shop").AddComponent<QEventDaviShopLogic>();
    engine::GameObject::Create("garden").AddComponent<QEventMiniGardenLogic>();
    // The clock is set before the scheduler is created, because the scheduler decides by server
    // time which events are open.
    QNewTimeUtils::SyncServerTime(1'709'632'800);  // 2024-03-05 10:00 UTC
    engine::GameObject::Create("scheduler").AddComponent<QEventControlLogic>();
    Player().DaviShopData().SetIsPopStart(true);
    Player().miniGardenData().SetIsPopStart(true);
    Player().SetLevel(20);
    Player().SetFinishedLevel(19);
    M3().ClearFailed(QGameMode::NORMAL);

    auto pages = QGameTools::LoadLevelMapDatas(1);
    Send(GameEvents::ErasePlayLevel::Create(20, "level_plain", {pages.begin(), pages.end()}, {}, false));
    ASSERT_TRUE(started);
    // The start of the play records which events are open. The end of the play works from this
    // record, which is why the test hands it on below.
    EXPECT_TRUE(started->isDaviShopOpen());
    EXPECT_EQ(started->miniGardenRewardId(), 1);
    auto runtime = Play(20, false);
    // Play makes its own extra data that knows nothing of the two events, so it is replaced with
    // the data from the real start.
    runtime->extraMapData = started;
    runtime->EraseStatisticsData.candyCount = 9;
    M3().RecordFailed(QGameMode::NORMAL);  // the play counts as a try from its start
    Send(GameEvents::EraseGameFinish::Create(runtime, true, QEraseExitOption::NULL_));
    // 9 candies on a first try become 18; the single failure recorded above is this play itself.
    EXPECT_EQ(Player().DaviShopData().CandyCount(), 18) << "a first try's candies count twice";
    EXPECT_EQ(Player().miniGardenData().constantWinTimes(), 1);

    // A loss of a level begun with the garden open dries the flower out.
    Send(GameEvents::ErasePlayLevel::Create(20, "level_plain", {pages.begin(), pages.end()}, {}, false));
    // The second start has put fresh data into started, so the loss is judged by its own start and
    // not by that of the won play.
    auto lost = Play(20, false);
    lost->extraMapData = started;
    Send(GameEvents::EraseGameFinish::Create(lost, false, QEraseExitOption::MANUALLY_EXIT));
    // One lost play takes the garden's count of wins in a row from 1 back to 0, while the candies
    // already in the shop stay at 18.
    EXPECT_EQ(Player().miniGardenData().constantWinTimes(), 0);
    EXPECT_EQ(Player().DaviShopData().CandyCount(), 18);
}

}  // namespace
