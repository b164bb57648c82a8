/*
 * Pushes the shipped start and loading dialogs onto the fixture's UI manager, moves time on with
 * RunFrames and checks what the dialogs show and send. Bus listeners turn play and exit events
 * into short lines in plays_, so a test calls a button handler and compares that list with the
 * lines it expects. Player state such as level, boosters and energy is set before a dialog opens,
 * because the checks depend on what the dialog makes of it. Frames run at sixty to the second, so
 * the usual wait of 40 frames is about 0.67 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuiltAssetLookups.h"
#include "base/Preferences.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/gametools/GameToolsFixture.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/levelflow/QEraseMasterLogic.h"
#include "game/levelflow/boosters/QPreBoosterItem.h"
#include "game/levelflow/dialogs/QGameLevelStartDialog.h"
#include "game/levelflow/dialogs/QGameLoadingDialog.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/RecordEnvironment.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace levelflowtest {
namespace {

// The shipped "Game_Level_Start_Dialog" over the fixture's levels and the game's booster table.
class LevelStartDialog : public gametoolstest::GameToolsFixture {
protected:
    LevelStartDialog() {
        QDialogAssets::Reset();
        LoadTable("m3_booster", ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/m3_booster.json"));
        auto* bus = QEventManager::Instance();
        // An event for level 20 with two used items and endLastGame set becomes "level 20 boosters
        // 2 retry". The number is the count of items sent with the play, not of boosters the
        // player holds.
        listeners_.push_back(bus->Listen<GameEvents::ErasePlayLevel>([this](
                                                                         GameEvents::ErasePlayLevel* event) {
            plays_.push_back("level " + std::to_string(event->levelId) + " boosters " +
                             std::to_string(event->usedItems.size()) + (event->endLastGame ? " retry" : ""));
        }));
        // A master play is recorded without a booster count, so its plain form for level 20 is
        // "master 20".
        listeners_.push_back(
            bus->Listen<GameEvents::ErasePlayMaster>([this](GameEvents::ErasePlayMaster* event) {
                plays_.push_back("master " + std::to_string(event->levelId) +
                                 (event->endLastGame ? " retry" : ""));
            }));
        listeners_.push_back(bus->Listen<GameEvents::ExitMatch>([this](auto*) { plays_.push_back("home"); }));
    }
    // The bus is reached through a singleton, and the constructor's lambdas write to plays_
    // through this, so they must be gone before the fixture is. Listeners a test adds have to be
    // pushed to listeners_ as well, or they would stay on the bus after it.
    ~LevelStartDialog() override {
        for (auto& listener : listeners_) QEventManager::Instance()->RemoveListener(listener);
    }

    // Init has to run before the frames do, so that the dialog is already set up for its mode and
    // level when it first updates. The result is null if the pushed dialog is missing or of
    // another type, which is why callers assert on it first.
    QGameLevelStartDialog* Open(QGameMode mode, int level, bool fromGame) {
        auto* dialog =
            dynamic_cast<QGameLevelStartDialog*>(Manager().PushDialog("otherui", "Game_Level_Start_Dialog"));
        if (dialog) dialog->Init(mode, level, fromGame);
        RunFrames(40);
        return dialog;
    }
    // Reads the localization key kept by the label rather than the text on screen, so the check
    // does not depend on the language. A title without a QLocalizeLabel gives an empty string and
    // fails the comparison.
    static std::string TitleKey(QGameLevelStartDialog& dialog) {
        auto* label = dialog.levelStr->Owner().GetComponent<QLocalizeLabel>();
        return label ? label->orgText : "";
    }

    // Lines stand in the order the events arrived; a test with several steps clears the list
    // between them.
    std::vector<std::string> plays_;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(LevelStartDialog, PlaysOnceAndOnlyOutsideTheRefillGuard) {
    SetGroupAndLevel(3, 20);
    QGameLevelStartDialog* dialog = Open(QGameMode::NORMAL, 20, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TitleKey(*dialog), "TID_CODE_LEVEL_TITLE");
    EXPECT_FALSE(dialog->eraseMapDatas().empty());

    // A refill a moment ago blocks play for a second of game time.
    QEventManager::Instance()->Send(GameEvents::FillEnergy::Create());
    dialog->OnStart();
    EXPECT_TRUE(plays_.empty());
    // 61 frames are about 1.02 s, just past the one-second block.
    RunFrames(61);
    dialog->OnStart();
    // The second press must add nothing: the list below holds a single play for two calls.
    dialog->OnStart();
    EXPECT_EQ(plays_, (std::vector<std::string>{"level 20 boosters 0"}));
}

TEST_F(LevelStartDialog, SendsUnlimitedAndChosenBoostersThatAreHeld) {
    SetGroupAndLevel(3, 20);
    QM3UserData& data = Player().m3UserData();
    // All three are unlocked, but only two can be sent: two small bombs are held, the bomb has 600
    // seconds of unlimited use, and the line rocket has neither.
    for (const char* id : {"pre_line_erase", "pre_small_erase", "pre_bomb_erase"}) data.UnlockBooster(id);
    data.AddBoosterCount("pre_small_erase", 2);
    data.IncreaseBoosterUnlimitedTimeStamp("pre_bomb_erase", 600);
    QGameLevelStartDialog* dialog = Open(QGameMode::NORMAL, 20, false);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(dialog->boosterItems().size(), 3u);
    // Sets the choice directly on the items instead of clicking them, so only the filtering in
    // GetUsedBoosters is tested. The bomb is left unselected on purpose.
    for (const auto& item : dialog->boosterItems())
        if (item->boosterId == "pre_small_erase" || item->boosterId == "pre_line_erase")
            item->selected = true;
    std::vector<std::string> sent;
    for (const BoosterItem& used : dialog->GetUsedBoosters())
        sent.push_back(used.booster + (used.isUnlimited ? " unlimited" : ""));
    // The line rocket is chosen but none is held; the bomb is unlimited without being chosen.
    EXPECT_EQ(sent, (std::vector<std::string>{"pre_small_erase", "pre_bomb_erase unlimited"}));
}

// What each pre-level booster shows: a plain count from 10 up, the unlock once on a first display
// with boosters to hand, a lock and no count before its level, and the unlimited time left, which
// the half-second refresh keeps current.
TEST_F(LevelStartDialog, PreBoosterItemsShowCountsTheUnlockLocksAndTheUnlimitedTimeLeft) {
    BuiltAssetLookups clips;
    SetGroupAndLevel(3, 20);
    std::int64_t now = 1000;
    // The clock lambda installed below refers to the local now, so the environment must be reset
    // before now goes out of scope. A destructor does this even when a failed ASSERT leaves the
    // test early, and declaring it after now makes it run first.
    struct ClockBack {
        ~ClockBack() { playerdata::ResetEnvironment(); }
    } clockBack;
    playerdata::Environment().localStableTime = [&now] { return now; };
    QM3UserData& data = Player().m3UserData();
    // pre_bomb_erase is left out here but still gets five pieces below, so it tests that a held
    // booster stays locked without its unlock.
    for (const char* id : {"pre_line_erase", "pre_small_erase", "pre_color_erase"}) data.UnlockBooster(id);
    data.AddBoosterCount("pre_line_erase", 12);
    data.AddBoosterCount("pre_small_erase", 3);
    data.AddBoosterCount("pre_bomb_erase", 5);
    data.IncreaseBoosterUnlimitedTimeStamp("pre_color_erase", 600);
    // Marking these two as seen leaves pre_small_erase as the one unlocked booster on its first
    // display.
    for (const char* id : {"pre_line_erase", "pre_color_erase"})
        base::Preferences::Shared().SetInt(QPreBoosterItem::SeenKey(id), 1);
    std::vector<std::string> events;
    auto* bus = QEventManager::Instance();
    listeners_.push_back(bus->Listen<GameEvents::PlayBoosterUnlockAnimation>(
        [&events](GameEvents::PlayBoosterUnlockAnimation* e) {
            events.push_back("unlock " + e->boosterId);
        }));
    listeners_.push_back(bus->Listen<GameEvents::BoosterUnlockAnimationDone>(
        [&events](GameEvents::BoosterUnlockAnimationDone* e) { events.push_back("done " + e->boosterId); }));

    QGameLevelStartDialog* dialog = Open(QGameMode::NORMAL, 20, false);  // 0.67 s
    ASSERT_NE(dialog, nullptr);
    // A missing id is reported as a failure, yet the lambda must still return a reference, so it
    // falls back to the first item. That needs a list that is not empty.
    auto item = [&](const std::string& id) -> QPreBoosterItem& {
        for (const auto& candidate : dialog->boosterItems())
            if (candidate && candidate->boosterId == id) return *candidate;
        ADD_FAILURE() << id;
        return *dialog->boosterItems().front();
    };
    // Two helpers are needed because some fields refer to a component, whose owner is asked, and
    // others to the object itself. An unset reference counts as not shown in both.
    auto shown = [](const auto& ref) { return ref && ref->Owner().ActiveSelf(); };
    auto active = [](const engine::Ref<engine::GameObject>& ref) { return ref && ref->ActiveSelf(); };

    QPreBoosterItem& line = item("pre_line_erase");
    EXPECT_EQ(line.num->GetText(), "12");
    EXPECT_TRUE(shown(line.num));
    EXPECT_TRUE(active(line.numRoot));
    EXPECT_FALSE(active(line.buy));

    QPreBoosterItem& small = item("pre_small_erase");
    // Below ten the count carries an x: 3 reads "x3", while 12 above reads "12".
    EXPECT_EQ(small.num->GetText(), "x3");
    EXPECT_TRUE(small.ani->IsPlaying(QPreBoosterItem::kUnlockClip));
    // The button stays off while the unlock clip plays; the end of the test checks that it comes
    // back on.
    EXPECT_FALSE(small.button->Interactable());
    // The seen mark is already stored while the clip is still playing, so it does not wait for the
    // animation to finish.
    EXPECT_EQ(base::Preferences::Shared().GetInt(QPreBoosterItem::SeenKey("pre_small_erase")), 1);

    QPreBoosterItem& bomb = item("pre_bomb_erase");
    EXPECT_TRUE(active(bomb.locked));
    EXPECT_FALSE(shown(bomb.icon));
    EXPECT_FALSE(active(bomb.numRoot)) << "a locked booster shows no count";

    QPreBoosterItem& color = item("pre_color_erase");
    EXPECT_TRUE(active(color.unlimited));
    EXPECT_FALSE(active(color.numRoot));
    EXPECT_EQ(color.unlimitedTimeLabel->GetText(), "10:00");
    // Of the 600 seconds, 525 are left after 75, which is 8:45. The fake clock moves at once, but
    // the label follows on its next refresh, and 31 frames (0.52 s) are enough to reach one.
    now += 75;
    RunFrames(31);
    EXPECT_EQ(color.unlimitedTimeLabel->GetText(), "08:45");

    // The first display's unlock ends 1.6 s after it began; the others end after half a second.
    RunFrames(30);  // 1.68 s
    // 40 + 31 + 30 frames make 101, and the 1.6 s unlock needs 96.
    EXPECT_TRUE(small.button->Interactable());
    // Comparing with an exact count catches an event sent again on a later frame as well as one
    // that never came.
    const auto count = [&events](const std::string& line) {
        return std::count(events.begin(), events.end(), line);
    };
    EXPECT_EQ(count("unlock pre_small_erase"), 1);
    EXPECT_EQ(count("done pre_small_erase"), 1);
    EXPECT_EQ(count("done pre_line_erase"), 1);
    EXPECT_EQ(count("unlock pre_bomb_erase"), 0) << "a locked booster sends nothing";
}

TEST_F(LevelStartDialog, MasterAndRetryPlays) {
    SetGroupAndLevel(3, 40);
    QGameLevelStartDialog* master = Open(QGameMode::MASTER, 20, true);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(TitleKey(*master), "TID_UI_MATER_TITLE");
    // In master mode neither state of the candy gift is shown, open or closed.
    EXPECT_FALSE(master->candyGiftInfo->ActiveSelf());
    EXPECT_FALSE(master->candyGiftClosed->ActiveSelf());
    master->OnStart();
    // The dialog was opened with fromGame true, yet the master play carries no retry mark.
    EXPECT_EQ(plays_, (std::vector<std::string>{"master 20"}));

    plays_.clear();
    QGameLevelStartDialog* retry = Open(QGameMode::NORMAL, 20, true);
    ASSERT_NE(retry, nullptr);
    // Closing a dialog that was opened from a game leaves the match: ExitMatch arrives and is
    // recorded as "home", with no play beside it.
    retry->OnClose();
    RunFrames(40);
    EXPECT_EQ(plays_, (std::vector<std::string>{"home"}));
}

TEST_F(LevelStartDialog, TooLittleEnergyHidesTheDialogUnderTheEnergyPopUp) {
    SetGroupAndLevel(3, 20);
    EnergyData& energy = Player().energyData();
    // Both ways to pay for a play are taken away: no energy is left and the unlimited time has
    // ended.
    energy.FromJson(base::Json::parse(R"({"unlimitedEnergyEndTime": 0, "curValue": 0})"));
    QGameLevelStartDialog* dialog = Open(QGameMode::NORMAL, 20, false);
    ASSERT_NE(dialog, nullptr);
    dialog->OnStart();
    RunFrames(40);
    EXPECT_TRUE(plays_.empty());
    QGameDialogBase* energyDialog = Manager().GetTop();
    ASSERT_NE(energyDialog, nullptr);
    EXPECT_EQ(energyDialog->dialogName(), "Game_Energy");
    // The start dialog is only switched off, not destroyed, so the pointer can still be used after
    // the pop-up closes and the dialog is shown again.
    EXPECT_FALSE(dialog->Owner().ActiveSelf());
    energyDialog->OnClose();
    RunFrames(40);
    EXPECT_TRUE(dialog->Owner().ActiveSelf());
}

// Fills from 0.1 to the end over two seconds, then goes by itself and leaves the stack.
TEST_F(LevelStartDialog, LoadingDialogFillsThenClosesItself) {
    auto* dialog = dynamic_cast<QGameLoadingDialog*>(Manager().PushDialog("otherui", "Game_Loading_Dialog"));
    ASSERT_NE(dialog, nullptr);
    // The dialog destroys itself during this test, which a raw pointer could not show. The Ref
    // turns false once its object is gone, so it can be tested afterwards.
    engine::Ref<QGameLoadingDialog> loading(dialog);
    RunFrames(1);
    EXPECT_FLOAT_EQ(loading->slider->FillAmount(), 0.1f);
    RunFrames(60);
    // About one second in, the fill must lie between 0.48 and 0.52.
    EXPECT_NEAR(loading->slider->FillAmount(), 0.5f, 0.02f);
    RunFrames(90);
    EXPECT_FALSE(loading);
    // A destroyed dialog could still hold its place in the stack. Pushing another one and finding
    // a count of 1 shows that the entry went too.
    Manager().PushDialog("otherui", "Game_Energy");
    EXPECT_EQ(Manager().GetDialogCount(), 1);
}

// The level rules open the start dialog set up for the play they offer, so that its play button
// starts that play: a new level, a master level, and each of them again after a loss.
TEST_F(LevelStartDialog, TheLevelRulesOpenItForThePlayTheyOffer) {
    for (const char* key : {"m3_element", "m3_goal", "m3_swap"})
        LoadTable(key, ReadFile(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/" + key + ".json"));
    // Nothing calls these two components directly; they have to answer the events sent in the loop
    // below.
    engine::GameObject::Create("levels").AddComponent<QMatch3::QEraseGameLogic>();
    engine::GameObject::Create("master").AddComponent<QMatch3::QEraseMasterLogic>();
    SetGroupAndLevel(3, 20);
    // Builds the event of a finished, unsuccessful game on level 20. The page is copied from the
    // loaded level, so the map, extra data and runtime data share no record with the level
    // loader's own.
    auto lost = [](QGameMode mode) {
        QEraseMapData page = *QGameTools::LoadLevelMapDatas(20).front();
        auto extra = std::make_shared<QEraseMapExtraData>(std::make_shared<QEraseMapData>(page), 20, true);
        auto runtime = std::make_shared<QEraseRuntimeData>(20, std::vector<QEraseMapData>{page}, std::nullopt,
                                                           extra, mode, false);
        QEraseMap map(page, extra, true);
        runtime->LoadPage(0, map);
        return GameEvents::EraseGameFinish::Create(runtime, false, QEraseExitOption::NULL_);
    };
    // offer is a function so that its event is built just before it is sent, after the previous
    // case has been cleared away; play is the line expected in plays_.
    struct Case {
        const char* name;
        std::function<EventPtr<QGameEvent>()> offer;
        const char* play;
    };
    // A lost normal level is played again with the retry mark, while a lost master level gives the
    // same line as a new one.
    const Case cases[] = {
        {"new level", [] { return GameEvents::EraseLevelPrepare::Create(20, false, false); },
         "level 20 boosters 0"},
        {"master level", [] { return GameEvents::EraseMasterPrepare::Create(20); }, "master 20"},
        {"level lost", [&] { return lost(QGameMode::NORMAL); }, "level 20 boosters 0 retry"},
        {"master lost", [&] { return lost(QGameMode::MASTER); }, "master 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the stack first makes sure that GetTop later returns the dialog this case
        // opened, not one left by the case before.
        Manager().ClearDialogsTillLevel(0);
        RunFrames(40);
        QEventManager::Instance()->Send(c.offer());
        RunFrames(40);
        auto* dialog = dynamic_cast<QGameLevelStartDialog*>(Manager().GetTop());
        ASSERT_NE(dialog, nullptr);
        plays_.clear();
        dialog->OnStart();
        EXPECT_EQ(plays_, std::vector<std::string>{c.play});
    }
}

}  // namespace
}  // namespace levelflowtest
