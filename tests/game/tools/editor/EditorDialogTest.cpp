// The level editor's dialog without a window: its record, its files and its taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/view/ViewFixture.h"
#include "game/tools/editor/EditorTables.h"
#include "game/tools/editor/QEditorEraseDialog.h"

namespace {

namespace fs = std::filesystem;
using QMatch3Editor::Editor_Element_Group;
using QMatch3Editor::Editor_Layer;
using QMatch3Editor::QEditorEraseDialog;

// Binary mode keeps line ends as they are, which the exact text comparisons need. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Finds a menu entry by its label, so tests do not depend on positions in a list. An unknown label
// marks the test as failed and returns 0, and the test then goes on with the first entry.
template <typename T>
int IndexOf(const GuiList<T>& list, const std::string& label) {
    for (int i = 0; i < list.count(); ++i)
        if (list.names[static_cast<std::size_t>(i)] == label) return i;
    ADD_FAILURE() << "no entry " << label;
    return 0;
}

class EditorDialog : public ::testing::Test {
protected:
    // The element table is loaded once, before the first dialog of the suite is built.
    static void SetUpTestSuite() { editortest::LoadElementTable(); }
    void SetUp() override {
        dialog = &engine::GameObject::Create("Editor").AddComponent<QEditorEraseDialog>();
        dialog->Init();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        folder = fs::temp_directory_path() / ("pomvale_editor_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Picks a layer tab, then a palette entry (of the object group, when the tab is the element tab).
    void Choose(Editor_Layer layer, const std::string& entry,
                Editor_Element_Group group = Editor_Element_Group::Cell) {
        // The tabs follow the layer values except for two that are swapped: layer 6 sits on tab 5
        // and layer 5 on tab 6. The assertion below catches a change in that order.
        dialog->_layerMenu.currentIndex = static_cast<int>(layer) == 6   ? 5
                                          : static_cast<int>(layer) == 5 ? 6
                                                                         : static_cast<int>(layer);
        ASSERT_EQ(dialog->_layerMenu.GetId(), layer);
        if (layer == Editor_Layer::Object) {
            // The group is then looked up by its id; the entry set here by label stays only if no
            // id matches.
            dialog->_objectGroupMenu.currentIndex = IndexOf(dialog->_objectGroupMenu, "格子");
            for (int i = 0; i < dialog->_objectGroupMenu.count(); ++i)
                if (dialog->_objectGroupMenu.GetId(i) == group) dialog->_objectGroupMenu.currentIndex = i;
            // Each object group has a palette with a selection of its own, so the entry is chosen
            // in the palette of the group just opened.
            auto& palette = dialog->_groupPalettes[group];
            palette.currentIndex = IndexOf(palette, entry);
        } else if (layer == Editor_Layer::Ice) {
            dialog->_iceMenu.currentIndex = IndexOf(dialog->_iceMenu, entry);
        }
    }
    // The world is a member, so it exists before SetUp creates the editor object in it and until
    // after TearDown. The dialog pointer below does not own anything.
    viewtest::ScopedWorld world;
    QEditorEraseDialog* dialog = nullptr;
    fs::path folder;
};

TEST_F(EditorDialog, ShippedLevelsOpenAndSaveUnchangedToTheirOwnText) {
    int compared = 0;
    std::vector<std::string> changed;
    for (const auto& entry : fs::directory_iterator(fs::path(POMVALE_SOURCE_DIR) / "assets/levels")) {
        const std::string text = ReadFile(entry.path());
        if (!text.empty() && text.front() == '[') {
            // Pages in play order: the editor would keep one of them, so it does not open them.
            EXPECT_FALSE(dialog->LoadFile(entry.path())) << entry.path().filename();
            EXPECT_NE(dialog->tipText().find("多页关卡"), std::string::npos) << dialog->tipText();
            // The refusal leaves its message window open; it is answered so that the next file
            // starts without it.
            dialog->AnswerTip(false);
            continue;
        }
        ASSERT_TRUE(dialog->LoadFile(entry.path())) << entry.path() << ": " << dialog->tipText();
        // A level goes through a full load and save, and the result must match the file character
        // for character, layout included.
        const std::string saved = dialog->LevelText(dialog->Save());
        if (saved != text) changed.push_back(entry.path().filename().string());
        ++compared;
    }
    // front() on an empty list would be undefined, but gtest evaluates the streamed message only
    // when the check has failed, and then the list has an entry.
    EXPECT_TRUE(changed.empty()) << changed.size() << " files save to other text, the first "
                                 << changed.front();
    // Guards against a folder with few or no levels, for which the loop above would find nothing
    // to complain about.
    EXPECT_GE(compared, 140);
}

TEST_F(EditorDialog, SavePaintedLevelPassesTheChecksAndABrokenOneIsRefusedWithItsMessage) {
    const fs::path file = folder / "level.json";
    Choose(Editor_Layer::Object, "蓝色A", Editor_Element_Group::Normal);
    dialog->OnTouch({4, 4});
    ASSERT_TRUE(dialog->SaveTo(file)) << dialog->tipText();
    const QEraseMapData saved = QEraseMapData::FromJsonText(ReadFile(file));
    // Cells are stored row by row on a board 9 wide, at x + y * 9, so the tap at (4, 4) is found
    // at index 40 of the last layer.
    EXPECT_EQ(saved.layers.back().elements[4 + 4 * 9], "NORMAL_A");
    EXPECT_EQ(saved.creators.size(), 10u) << "a new level writes every generator slot";

    // Six stones on the board against a stone target of their number: fine; one more is not.
    Choose(Editor_Layer::Object, "石像1", Editor_Element_Group::Stone);
    // The stones go to (0, 0) up to (5, 0), six in all. A target of 5 is below that number and is
    // refused; a target of 6 is accepted.
    for (int x = 0; x < 6; ++x) dialog->OnTouch({x, 0});
    dialog->_normalTargets.GetItem(0).selected = false;
    dialog->_normalTargets.GetItem(1).selected = false;
    dialog->_otherTargets = {{"STONE", 5, false}};
    // The file written by the first save is removed, so that the check after the refused save can
    // tell whether anything was written.
    fs::remove(file);
    EXPECT_FALSE(dialog->SaveTo(file));
    EXPECT_TRUE(dialog->tipShown());
    EXPECT_EQ(dialog->tipText(), "STONE关卡目标的个数小于棋盘上的数量");
    EXPECT_FALSE(fs::exists(file)) << "nothing is written for a refused level";
    dialog->AnswerTip(false);
    dialog->_otherTargets = {{"STONE", 6, false}};
    EXPECT_TRUE(dialog->SaveTo(file)) << dialog->tipText();
}

TEST_F(EditorDialog, TargetsFollowTheBoardWhereTheyCount) {
    dialog->_specialTargets.GetItem(IndexOf(dialog->_specialTargets, "冰块")).selected = true;
    dialog->_countTargets.GetItem(IndexOf(dialog->_countTargets, "甜甜圈")).selected = true;
    dialog->_birdTarget = true;
    // The collection target keeps its typed total of 7 although no collection piece is painted,
    // unlike ice and donuts, whose saved counts come from the board.
    dialog->_collectionTarget.total = "7";
    dialog->_collectionTarget.collection2 = true;
    Choose(Editor_Layer::Ice, "冰块2");
    for (int x = 0; x < 3; ++x) dialog->OnTouch({x, 2});
    Choose(Editor_Layer::Object, "甜甜圈1", Editor_Element_Group::Donut);
    dialog->OnTouch({5, 5});
    dialog->OnTouch({6, 5});
    const QEraseMapData record = dialog->Save();
    auto count = [&](const std::string& name) {
        for (const auto& target : record.targets)
            if (target.name == name) return target.count;
        // A target that is missing from the record gives -1, which cannot be mistaken for a target
        // with a count of 0.
        return -1;
    };
    EXPECT_EQ(count("ICE"), 3);
    EXPECT_EQ(count("DONUT"), 2);
    EXPECT_EQ(count("COLLECTION"), 7);
    // The test switches on only the second collection; the first is part of the target without
    // being set here.
    EXPECT_EQ(record.collectionTarget.elements, (std::vector<std::string>{"COLLECTION1", "COLLECTION2"}));

    // Read back, the counted target still counts the board itself.
    dialog->Load(record);
    EXPECT_EQ(dialog->_countTargets.GetValue(IndexOf(dialog->_countTargets, "甜甜圈")), "auto");
}

TEST_F(EditorDialog, PaintingToolsWriteTheirParametersAndWormHoleEndsMove) {
    auto& boxes = dialog->_colorBoxMenuArray;
    // Each of the four slots contributes two equal digits to the saved parameter, in slot order:
    // blue 11, yellow 22, green 44, red 55.
    for (int slot = 0; slot < 4; ++slot)
        boxes[static_cast<std::size_t>(slot)].currentIndex = slot;  // blue, yellow, green, red
    Choose(Editor_Layer::Object, "彩色盒子", Editor_Element_Group::ColorBox);
    dialog->OnTouch({1, 1});
    const auto& box = dialog->controller().eraseMap().GetElement({1, 1}, QElementLayer::OBJECT);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->param(), "11224455");

    dialog->_layerMenu.currentIndex = IndexOf(dialog->_layerMenu, "传送门");
    // The selected number counts from 1, while the array counts from 0, so number 3 is read back
    // as wormHoles[2].
    dialog->_selectedWormHole = 3;
    // Operation 0 places the entry and operation 1 the exit. A further tap under the same
    // operation moves that end instead of starting another pair.
    dialog->_wormHoleOperation = 0;
    dialog->OnTouch({2, 2});
    dialog->OnTouch({3, 3});
    dialog->_wormHoleOperation = 1;
    dialog->OnTouch({3, 4});
    EXPECT_EQ(dialog->wormHoles[2][0], QCoordinate(3, 3)) << "the second tap moved the entry";
    const QEraseMapData record = dialog->Save();
    // Only the pair that was placed is written; the unused slots before it leave no entries.
    ASSERT_EQ(record.wormHole.size(), 1u);
    EXPECT_EQ(record.wormHole[0].from, QCoordinate(3, 3));
    EXPECT_EQ(record.wormHole[0].to, QCoordinate(3, 4));
}

TEST_F(EditorDialog, TheConfirmationWindowHoldsTapsAndAnswersAMomentLater) {
    int answers = 0;
    // A yes adds 1 and a no adds 100, so the one number tells which answer came and how often: 1
    // means exactly one yes.
    dialog->ShowTip("确定要新建吗？", [&](bool ok) { answers += ok ? 1 : 100; });
    // This palette entry cuts a cell out of the board, which makes IsInside a direct test of
    // whether the tap took effect.
    Choose(Editor_Layer::Object, "挖空");
    dialog->OnTouch({0, 0});
    EXPECT_TRUE(dialog->controller().eraseMap().IsInside({0, 0})) << "a tap under the window changes nothing";
    dialog->AnswerTip(true);
    EXPECT_EQ(answers, 0);
    // The answer is delayed: it has not come after 0.05 seconds and must have come after 0.15 in
    // total.
    world->RunFrame(0.05);
    EXPECT_EQ(answers, 0);
    world->RunFrame(0.1);
    EXPECT_EQ(answers, 1);
    // The same tap as before works now that the window is gone.
    dialog->OnTouch({0, 0});
    EXPECT_FALSE(dialog->controller().eraseMap().IsInside({0, 0}));
}

TEST_F(EditorDialog, ResetWeightsAndTheTablesKeepTheirLimits) {
    // Start-up weighs plain cells most in the cell set; a reset gives it the booster set's weights.
    EXPECT_EQ(dialog->_cellWeightMenu.normalWeight, "10");
    dialog->Clear();
    EXPECT_EQ(dialog->_cellWeightMenu.normalWeight, "1");
    EXPECT_EQ(dialog->_cellWeightMenu.special1Weight, "10");

    QEraseMapData record = dialog->Save();
    // Both lists are made longer than the editor's slots, 25 worm holes for 20 and 12 generators
    // for 10. What does not fit is dropped on loading, so the next save writes 20 and 10.
    for (int i = 0; i < 25; ++i) record.wormHole.push_back({{i % 9, 0}, {i % 9, 5}});
    record.creators.resize(12);
    dialog->Load(record);
    // The last slot holds pair 19, whose x is 19 % 9 = 1; the first pairs are the ones kept.
    EXPECT_EQ(dialog->wormHoles[19][0], QCoordinate(19 % 9, 0));
    const QEraseMapData saved = dialog->Save();
    EXPECT_EQ(saved.wormHole.size(), 20u);
    EXPECT_EQ(saved.creators.size(), 10u);
}

TEST_F(EditorDialog, EachExceptionReplacesTheErrorLogAndShowsIt) {
    // Folder and opener are set before anything is logged. The opener only records the path, so no
    // viewer is started during the test.
    dialog->errorLogFolder = folder;
    std::vector<fs::path> shown;
    dialog->openErrorLog = [&](const fs::path& file) { shown.push_back(file); };
    base::Log::Error("a plain error is not an exception");
    EXPECT_FALSE(fs::exists(folder / "error.log"));
    base::Log::Exception("first", std::runtime_error("one"));
    base::Log::Exception("second", std::runtime_error("two"));
    const std::string text = ReadFile(folder / "error.log");
    // The log holds the latest exception alone: the first text is gone after the second was
    // written, while the opener was called for both.
    EXPECT_EQ(text.find("one"), std::string::npos) << text;
    EXPECT_NE(text.find("two"), std::string::npos) << text;
    EXPECT_EQ(shown.size(), 2u);
}

// --- The settings and drops tabs ---

TEST_F(EditorDialog, SettingsEditsReachTheSavedFile) {
    // Time mode keeps the last typed limit; a new size applies; a weight "00" saves as no drop.
    dialog->_map_limit = "45";
    dialog->_moveMode = false;
    // The size fields are texts and take effect with ConfirmMapSize. The height is not touched, so
    // the 11 checked below is the editor's starting height.
    dialog->_map_width = "7";
    dialog->_subArea_width = "7";
    dialog->ConfirmMapSize();
    dialog->_mapType = 1;
    dialog->_sortAreaMap = true;
    dialog->_selectedCreator = 3;
    // The weight is judged by its value, not its spelling. "00" counts as 0 and is left out, so
    // the entry with weight 4 moves up to be the only element of this generator.
    dialog->_creators[3].cfg[0].weight = "00";
    dialog->_creators[3].cfg[1].weight = "4";
    dialog->AddSubArea();
    // Moves are steps added to the area's position: (1, 0) and then (0, -1) end at (1, -1), and a
    // negative position is allowed.
    dialog->MoveSubArea({1, 0});
    dialog->MoveSubArea({0, -1});
    const fs::path file = folder / "settings.json";
    ASSERT_TRUE(dialog->SaveTo(file)) << dialog->tipText();
    const QEraseMapData saved = QEraseMapData::FromJsonText(ReadFile(file));
    EXPECT_EQ(saved.mode, QMapMode::TIME);
    EXPECT_EQ(saved.limit, 45);
    EXPECT_EQ(saved.width, 7);
    EXPECT_EQ(saved.height, 11);
    EXPECT_EQ(saved.mapType, 1);
    EXPECT_TRUE(saved.sortAreaMap);
    ASSERT_EQ(saved.subAreas.size(), 1u);
    EXPECT_EQ(saved.subAreas[0].basePoint, QCoordinate(1, -1));
    ASSERT_GE(saved.creators.size(), 4u);
    ASSERT_EQ(saved.creators[3].elements.size(), 1u) << "\"00\" is a weight of 0";
    EXPECT_EQ(saved.creators[3].elements[0].v, 4);
}

TEST_F(EditorDialog, SubBoardsStopAtThreeBoardsAndDeletingSelectsTheFirstTab) {
    dialog->MoveSubArea({1, 0});  // the base area alone: nothing to move
    EXPECT_EQ(dialog->SubAreaCount(), 0);
    // The base board counts towards the limit of three, so the third call adds nothing.
    // SubAreaCount leaves the base out and gives 2.
    dialog->AddSubArea();
    dialog->AddSubArea();
    dialog->AddSubArea();
    EXPECT_EQ(dialog->SubAreaCount(), 2);
    EXPECT_EQ(dialog->_subAreaIndex, 2);
    // Removes the selected area and goes back to tab 0, the base board, although one sub-board is
    // left.
    dialog->RemoveSubArea();
    EXPECT_EQ(dialog->SubAreaCount(), 1);
    EXPECT_EQ(dialog->_subAreaIndex, 0);
}

TEST_F(EditorDialog, AFifthTargetStaysOffAndTheNormalGroupClearsItsColours) {
    // The normal colours are deselected first, so that the four places are all free for the
    // special targets.
    for (auto& item : dialog->_normalTargets.items) item.selected = false;
    auto& special = dialog->_specialTargets.items;
    // Five are selected for four places. LimitTargets walks them in order, keeps indexes 0 to 3
    // and switches index 4 off.
    for (std::size_t i = 0; i < 5; ++i) special[i].selected = true;
    dialog->LimitTargets();
    EXPECT_TRUE(special[3].selected);
    EXPECT_FALSE(special[4].selected) << "the first four in drawing order win";
    special[0].selected = false;
    special[4].selected = true;
    dialog->LimitTargets();
    EXPECT_TRUE(special[4].selected) << "deselecting one frees a place";

    dialog->_normalTargets.GetItem(0).selected = true;
    // With the group switched off, LimitTargets also clears the colour selected inside it, so no
    // hidden selection is left behind.
    dialog->_normalTargetGroup = false;
    dialog->LimitTargets();
    EXPECT_FALSE(dialog->_normalTargets.GetItem(0).selected);
}

// --- Test play and the bot runs ---

// The match-3 tables a whole play reads, and a stand-in loading overlay that lifts at once.
class EditorPlay : public EditorDialog {
protected:
    // This hides the base fixture's function of the same name, so the element table is loaded here
    // along with the other three. The cache is cleared last, so that nothing worked out from
    // earlier tables is used with the new ones.
    static void SetUpTestSuite() {
        for (const char* key : {"m3_element", "m3_goal", "m3_swap", "m3_booster"})
            QTableManager::Instance().FindTable(key)->LoadTable(
                editortest::ReadSource(std::string("assets/tables/") + key + ".json"));
        QEraseDefine::ClearGroupLayerCache();
    }
    void SetUp() override {
        EditorDialog::SetUp();
        auto* events = QEventManager::Instance();
        // The overlay is replaced by running the fade-in at once. The inner function keeps a copy
        // of fadeOut rather than the event pointer, because it may be called after the event is
        // gone, and fadeOut may be empty.
        listeners.push_back(events->Listen<GameEvents::LoadingFade>([](GameEvents::LoadingFade* e) {
            auto fadeOut = e->fadeOut;
            e->fadeIn([fadeOut] {
                if (fadeOut) fadeOut();
            });
        }));
        // Copies out the parts of the start event that tests check; a startedLevel still at 0
        // means that no play was started.
        listeners.push_back(events->Listen<GameEvents::EraseStartGame>([this](GameEvents::EraseStartGame* e) {
            startedLevel = e->levelId;
            startedItems = e->usedItems.size();
            editorFlag = e->isEditor;
        }));
        listeners.push_back(events->Listen<GameEvents::EraseGameFinish>(
            [this](GameEvents::EraseGameFinish*) { ++finished; }));
    }
    void TearDown() override {
        // The listeners write into this fixture, so they are taken off the bus before it is
        // destroyed.
        for (auto& listener : listeners) QEventManager::Instance()->RemoveListener(listener);
        EditorDialog::TearDown();
    }
    // A plain level of few moves, saved under that name and opened, as the designer would have it.
    void OpenLevel(const std::string& name, int moves) {
        // Saving and then loading gives the dialog a file name, which the level id is read from.
        // The assertions leave only this helper, not the test that calls it.
        dialog->_map_limit = std::to_string(moves);
        ASSERT_TRUE(dialog->SaveTo(folder / name)) << dialog->tipText();
        ASSERT_TRUE(dialog->LoadFile(folder / name)) << dialog->tipText();
    }
    std::vector<QEventManager::ListenerPtr> listeners;
    int startedLevel = 0;
    std::size_t startedItems = 0;
    bool editorFlag = false;
    int finished = 0;
};

TEST_F(EditorPlay, LevelIdComesFromTheFileName) {
    EXPECT_EQ(dialog->GetLevelId(), 1) << "an unsaved level";
    // "7.json" gives 7, while "12_1.json" gives 1, not 12.
    for (const auto& [name, id] : std::vector<std::pair<std::string, int>>{{"7.json", 7}, {"12_1.json", 1}}) {
        OpenLevel(name, 5);
        EXPECT_EQ(dialog->GetLevelId(), id) << name;
    }
}

TEST_F(EditorPlay, ATestPlayStartsTheGamesPlayAndGoingBackEndsIt) {
    OpenLevel("7.json", 3);
    // Two of the three items are chosen, and just those are passed on, so the start event carries
    // 2.
    dialog->_levelItems = {true, false, true};
    dialog->TestPlayMenu();
    ASSERT_EQ(dialog->mode(), QEditorEraseDialog::EditorMode::Play) << dialog->tipText();
    EXPECT_EQ(startedLevel, 7);
    EXPECT_EQ(startedItems, 2u);
    EXPECT_TRUE(editorFlag);
    // The play is built during the next frame, not inside the call that starts it.
    world->RunFrame(0.02);
    // The manager outlives the play: the same pointer is used after the return, when its
    // controller has become null.
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    ASSERT_TRUE(manager && manager->eraseController()) << "the game's play logic built the play";
    EXPECT_TRUE(manager->eraseController()->isEditor());

    // "返回": editing again, and the play is torn down.
    dialog->SetMode(QEditorEraseDialog::EditorMode::Edit);
    // The controller is checked one frame later, since the play is taken down with the frame that
    // follows the return.
    dialog->ReturnEdit();
    world->RunFrame(0.02);
    EXPECT_EQ(manager->eraseController(), nullptr);
    EXPECT_EQ(dialog->mode(), QEditorEraseDialog::EditorMode::Edit);
}

TEST_F(EditorPlay, AFailingCheckKeepsTheEditorEditing) {
    // A limit that is no number fails the check that comes before a test play, so the mode stays
    // on Edit and no start event is sent.
    dialog->_map_limit = "twenty";
    dialog->TestPlayMenu();
    EXPECT_EQ(dialog->mode(), QEditorEraseDialog::EditorMode::Edit);
    EXPECT_TRUE(dialog->tipShown());
    EXPECT_EQ(startedLevel, 0);
}

TEST_F(EditorPlay, ASimulationRunsOnePlayAFrameAndCancelLeavesNoStatistics) {
    OpenLevel("3.json", 5);
    dialog->SetSimCountText("x3");
    EXPECT_TRUE(dialog->_inputError.has_value());
    EXPECT_EQ(dialog->_aiSimCount, 20) << "a count that is no integer is not taken";
    dialog->SetSimCountText("3");
    EXPECT_FALSE(dialog->_inputError.has_value());
    // Three runs are asked for. The first is made inside this call, the second in the next frame,
    // and the five frames after that leave more than enough time for the third and for finishing.
    dialog->StartSimulation();
    ASSERT_TRUE(dialog->isRunningAI()) << dialog->tipText();
    EXPECT_EQ(dialog->botCollection().tasks().size(), 1u) << "the first run starts at once";
    world->RunFrame(0.02);
    EXPECT_EQ(dialog->botCollection().tasks().size(), 2u) << "then one run a frame";
    for (int frame = 0; frame < 5; ++frame) world->RunFrame(0.02);
    EXPECT_FALSE(dialog->isRunningAI());
    EXPECT_EQ(dialog->botCollection().state(), QBotTaskCollections::State::FINISHED);
    EXPECT_EQ(dialog->botCollection().tasks().size(), 3u);
    EXPECT_FALSE(dialog->botCollection().Labels().empty());

    dialog->StartSimulation();
    world->RunFrame(0.02);
    // Cancelled with runs still to go. The labels are empty afterwards, so neither the partial
    // results nor those of the finished simulation before it are shown.
    dialog->CancelRuns();
    EXPECT_FALSE(dialog->isRunningAI());
    EXPECT_TRUE(dialog->botCollection().Labels().empty());
}

TEST_F(EditorPlay, LevelChecksStopAtAFailingFileAndKeepTheFileInWork) {
    OpenLevel("5.json", 5);
    dialog->levelFolder = folder / "levels";
    fs::create_directories(dialog->levelFolder);
    dialog->SaveTo(dialog->levelFolder / "a.json");
    // The temporary stream closes the file at the end of this statement, so the broken text is
    // complete on disk before the check reads it.
    std::ofstream(dialog->levelFolder / "b.json") << "{ not a level";
    dialog->CheckAllLevel();
    // The check works across frames, so a few are run before the result is read. On a failure the
    // report holds the name of the file that stopped it.
    for (int frame = 0; frame < 5; ++frame) world->RunFrame(0.02);
    EXPECT_FALSE(dialog->isChecking());
    EXPECT_TRUE(dialog->tipShown());
    EXPECT_EQ(dialog->_checkReport, "b.json");
    EXPECT_EQ(dialog->fileName(), "5.json") << "the file in work stays the one being edited";
    dialog->AnswerTip(false);
    // With the broken file gone the same folder passes, which shows that the earlier stop left
    // nothing behind that blocks a new check.
    fs::remove(dialog->levelFolder / "b.json");
    dialog->CheckAllLevel();
    for (int frame = 0; frame < 5; ++frame) world->RunFrame(0.02);
    EXPECT_EQ(dialog->_checkReport, "全部通过");
}

TEST_F(EditorPlay, BoardTestsOfAFolderWithoutTestsAllPass) {
    // A folder that does not exist is reported in the message window, which is answered before the
    // next run.
    dialog->UnitTest(folder / "missing");
    EXPECT_EQ(dialog->tipText(), "目录不存在");
    dialog->AnswerTip(false);
    // The folder exists but is empty in this test, and a run that finds nothing to test counts as
    // passed.
    dialog->UnitTest(folder);
    EXPECT_EQ(dialog->_unitUnPassedMsg, "全部通过");
}

}  // namespace
