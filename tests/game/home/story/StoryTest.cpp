// The story controller and its dialog on a table of test rows: which row answers a trigger, how a
// scene is walked, skipped and recorded, and how the dialog paces taps to its sides' clips and the
// line's reading time.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonAsset.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/StoryEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/home/story/QStoryDialog.h"
#include "game/home/story/QStoryHelper.h"
#include "game/home/story/QStoryLogic.h"
#include "game/levelflow/QEraseManager.h"
#include "game/playerdata/QAccountManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QStoryData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"

namespace storytest {
namespace {

// Waits are counted in steps of this length and converted back to seconds by multiplying: 25
// frames are about 0.417 s.
constexpr double kFrame = 1.0 / 60.0;

// The first name doubles as the mark by which AddSideClips recognises a side that already has its
// clips.
const char* const kClips[] = {"Story_Dialog_friend_l_open",  "Story_Dialog_friend_l_open_no_name",
                              "Story_Dialog_friend_r_open",  "Story_Dialog_friend_r_open_no_name",
                              "Story_Dialog_friend_l_close", "Story_Dialog_friend_r_close",
                              "Story_Dialog_friend_talk",    "Story_Dialog_friend_notalk"};

// Builds the template JSON of one side of the dialog. The name is both the node's name and the
// prefix of each path in the role's fields, so nodes and references have to be renamed together.
// The placeholder under root stands for content that the dialog must remove when it fills the
// side.
std::string Side(const std::string& name, bool isLeft) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "ClipAnimation"},
      {"type": "QStoryRole", "fields": {"roleRoot": ")" +
           name + R"(/root", "rootAnimation": ")" + name + R"(", "nameLabel": ")" + name +
           R"(/plate/name", "arrow": ")" + name + R"(/arrow", "nameRoot": ")" + name +
           R"(/plate", "isLeft": )" + (isLeft ? "true" : "false") + R"(}}],
      "children": [{"name": "root", "children": [{"name": "placeholder"}]},
                   {"name": "plate", "children": [{"name": "name", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
                   {"name": "arrow"}]})";
}

// Rows: {id, type, param, left, right, speaker, content}.
std::string Row(int id, const std::string& type, const std::string& param, const std::string& left,
                const std::string& right, int speaker, const std::string& content) {
    // An empty speaker leaves that side's name empty as well, while "Lily" becomes
    // "TID_ROLE_Lily". The speaker number is 0 for the left side, 1 for the right and 2 for
    // nobody.
    nlohmann::json row = {{"id", id},
                          {"note", ""},
                          {"type", type},
                          {"type_param", param},
                          {"speaker_left", left},
                          {"name_left", left.empty() ? "" : "TID_ROLE_" + left},
                          {"speaker_right", right},
                          {"name_right", right.empty() ? "" : "TID_ROLE_" + right},
                          {"content", content},
                          {"speaker", speaker}};
    return row.dump();
}

// Sets up a player, a recorder of story events and the controller under test, with a minimal
// dialog template unless the derived fixture brings the packed one. Tests load rows with Table or
// ChainTable, send a trigger and then work on the dialog that the controller pushed.
class StoryLogic : public uitest::UiFixture {
protected:
    // With `shipped`, the test serves the packed dialog itself.
    explicit StoryLogic(bool shipped = false) {
        // The current story id is static and outlives a test, so it is cleared here and again in
        // the destructor.
        QStoryHelper::currentStoryId = -1;
        Canvas().SetActive(true);
        if (!shipped)
            AddDialog(
                "otherui", "Story_Dialog",
                R"("left": "left", "right": "right", "tapContinue": "hint", "msgLabel": "line")",
                "QStoryDialog",
                Side("left", true) + ", " + Side("right", false) +
                    R"(, {"name": "hint"}, {"name": "line", "components": [{"type": "RectTransform"}, {"type": "Text"}]})");
        player_ = std::make_shared<QUserData>();
        QGameRuntime::Instance()->SetUserData(player_);
        // Counts change notices from the player data, which lets a test tell a real change from a
        // repeated one.
        saves_ = player_->DataChangedEvent.Connect([this] { ++saves; });
        auto* bus = QEventManager::Instance();
        // Start and end notices go into one list, so a comparison checks their order and number
        // together.
        listeners_.push_back(bus->Listen<GameEvents::StartStory>(
            [this](GameEvents::StartStory* e) { events.push_back("start " + std::to_string(e->storyId)); }));
        listeners_.push_back(bus->Listen<GameEvents::EndStory>(
            [this](GameEvents::EndStory* e) { events.push_back("end " + std::to_string(e->storyId)); }));
        // The sides' clips, added as the dialog is pushed so that its first row finds them.
        listeners_.push_back(bus->Listen<QUIEvents::DialogPush>([this](QUIEvents::DialogPush* e) {
            if (e->dialogName == "Story_Dialog") AddSideClips();
        }));
        // The controller comes last, when the player data is installed and the recording listeners
        // are already in place.
        logic_ = &engine::GameObject::Create("QStoryLogic").AddComponent<QStoryLogic>();
    }
    ~StoryLogic() override { QStoryHelper::currentStoryId = -1; }

    void Table(const std::vector<std::string>& rows) {
        std::string json = "[";
        // The text starts as a lone bracket, so its size exceeds 1 from the second row on, and
        // that is when a separator is added.
        for (const std::string& row : rows) json += (json.size() > 1 ? ", " : "") + row;
        QTableManager::Instance().FindTable("story")->LoadTable(json + "]");
    }
    // Rows 101-103 tell one scene at level 12: Lily alone, then Lily listening to Bram, then Bram
    // replaced by Tansy; a row spelled "Level" waits on level 13.
    void ChainTable() {
        // A "story" row names its predecessor in the parameter: 101 answers level 12, 102 answers
        // 101 and 103 answers 102. Since no row names 103, the scene ends there.
        Table({Row(101, "level", "12", "Lily", "", 0, "TID_STORY_101"),
               Row(102, "story", "101", "Lily", "Bram", 1, "TID_STORY_102"),
               Row(103, "story", "102", "Lily", "Tansy", 1, "TID_STORY_103"),
               Row(201, "Level", "13", "Lily", "", 0, "TID_STORY_201")});
    }

    // Sends the event that reports a level's start animation as done, which is what makes the
    // controller look for a scene.
    void StartLevel(int level) {
        QEventManager::Instance()->Send(GameEvents::EraseStartAnimationDone::Create(level));
    }
    // Null when no story dialog is open, which several tests check for on purpose.
    QStoryDialog* Dialog() { return dynamic_cast<QStoryDialog*>(Manager().FindDialogByName("Story_Dialog")); }
    // For tests that need the dialog: the exception fails the test at this point instead of
    // letting it go on with a null pointer.
    QStoryDialog& Shown() {
        QStoryDialog* dialog = Dialog();
        if (!dialog) throw std::runtime_error("no story dialog");
        return *dialog;
    }
    void AddSideClips() {
        QStoryDialog* dialog = Dialog();
        if (!dialog) return;
        for (QStoryRole* side : {dialog->left.Get(), dialog->right.Get()}) {
            // A side that already holds the first clip is passed over, so nothing is added twice.
            if (!side || side->rootAnimation->HasClip(kClips[0])) continue;
            for (const char* name : kClips) {
                auto clip = std::make_shared<engine::AnimationClip>(name);
                // The scale stays at 1 from start to end, so the clip plays without changing
                // anything. Its 2 s are far longer than the waits measured below, so those waits
                // cannot come from the clip's length and IsPlaying stays true while they are
                // checked.
                clip->AddCurve("", engine::ClipProperty::ScaleY,
                               engine::AnimationCurve::Linear({{0, 1}, {2, 1}}));
                clip->SetLength(2.0f);
                side->rootAnimation->AddClip(clip, name);
            }
        }
    }
    // Taps until the row after `id` shows: the first tap ends the reading time, the second goes on.
    void TapThrough(QStoryDialog& dialog) {
        // Taps are refused while continueBreak is true, so both taps would be lost without this
        // wait.
        RunUntil([&] { return !dialog.continueBreak(); }, 120, kFrame);
        dialog.OnTapContinue();
        dialog.OnTapContinue();
        RunFrames(1, kFrame);
    }

    // Frames until taps are taken again after a row's Init, tapping (in vain) every frame.
    int FramesHeldBack(QStoryDialog& dialog) {
        // Tapping through the whole wait shows that refused taps are not saved up: the caller then
        // finds the dialog on the same row. The limit of 200 frames ends the loop if the dialog
        // never gives way.
        int frames = 0;
        while (dialog.continueBreak() && frames < 200) {
            dialog.OnTapContinue();
            RunFrames(1, kFrame);
            ++frames;
        }
        return frames;
    }

    // Declared before saves_, so the connection is destroyed first and the player data after it.
    std::shared_ptr<QUserData> player_;
    base::Connection saves_;
    int saves = 0;
    std::vector<std::string> events;
    std::vector<QEventManager::ListenerPtr> listeners_;
    // Not owned: the component belongs to the game object created in the constructor.
    QStoryLogic* logic_ = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(StoryLogic, ALevelsSceneIsToldRowByRowRecordedByItsFirstRowAndNotToldAgain) {
    ChainTable();
    StartLevel(12);
    QStoryDialog& dialog = Shown();
    EXPECT_EQ(events, Lines{"start 101"});
    // The current id follows the row on show, while mainId stays on the scene's first row. That
    // first id is the one recorded and sent with the end event.
    EXPECT_EQ(QStoryHelper::currentStoryId, 101);
    EXPECT_EQ(dialog.thisStoryId(), 101);
    TapThrough(dialog);
    EXPECT_EQ(QStoryHelper::currentStoryId, 102);
    EXPECT_EQ(dialog.thisStoryId(), 102);
    TapThrough(dialog);
    EXPECT_EQ(dialog.thisStoryId(), 103);
    EXPECT_EQ(dialog.mainId(), 101);
    // Nothing is recorded while the scene is still running, even on its last row.
    EXPECT_TRUE(player_->storyData().finishedStoryList().empty());
    // Row 103 has no successor, so this tap ends the scene. The frames after it let the dialog
    // close.
    TapThrough(dialog);
    RunFrames(30, kFrame);
    EXPECT_EQ(events, (Lines{"start 101", "end 101"}));
    EXPECT_EQ(QStoryHelper::currentStoryId, -1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(player_->storyData().finishedStoryList(), std::vector<int>{101});

    // Level 12 has a row but its scene is recorded, and level 13 has a row whose type does not
    // match in case. Neither may open a dialog or add an event.
    StartLevel(12);
    StartLevel(13);  // "Level" is not "level"
    RunFrames(2, kFrame);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(StoryLogic, SkippingOnALaterRowRecordsTheScenesFirstRow) {
    ChainTable();
    StartLevel(12);
    QStoryDialog& dialog = Shown();
    TapThrough(dialog);
    ASSERT_EQ(dialog.thisStoryId(), 102);
    dialog.SkipStory();
    dialog.SkipStory();  // a second tap while it closes changes nothing
    RunFrames(30, kFrame);
    // One end event despite two skips, and it names 101 although the dialog stood on row 102.
    EXPECT_EQ(events, (Lines{"start 101", "end 101"}));
    EXPECT_EQ(player_->storyData().finishedStoryList(), std::vector<int>{101});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(QStoryHelper::currentStoryId, -1);
}

TEST_F(StoryLogic, ADelayedTriggerAnswersAtOnceAndOpensLaterWithItsFinishCallback) {
    ChainTable();
    std::vector<bool> answers;
    int finished = 0;
    // The callbacks refer to locals of this test. The delayed trigger calls them later, so the
    // frames that fire it have to run before the test returns.
    auto send = [&](std::shared_ptr<const QStoryTrigger> trigger, float delay) {
        QEventManager::Instance()->Send(GameEvents::TryTriggerStory::Create(
            std::move(trigger), [&](bool found) { answers.push_back(found); }, delay, [&] { ++finished; }));
    };
    // Level 12 has a row and opens after its delay; level 14 has none and answers false.
    send(QStoryTrigger::Level(12), 2.0f);
    send(QStoryTrigger::Level(14), 0.0f);
    // No frame has run yet, so both answers were given inside Send, before the delay of the first
    // had begun to pass.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // The 2 s delay is 120 frames. After 110 the dialog must still be absent, and after 125 it
    // must be there.
    RunFrames(110, kFrame);
    EXPECT_EQ(Dialog(), nullptr);
    RunFrames(15, kFrame);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(events, Lines{"start 101"});
    QStoryDialog& dialog = Shown();
    dialog.SkipStory();
    RunFrames(30, kFrame);
    // Skipping counts as finishing. The trigger for level 14 found no row, so its finish callback
    // is never run and the count stays at one.
    EXPECT_EQ(finished, 1);
}

TEST_F(StoryLogic, TriggersAnswerNothingWhileTheRecordIsUnstableAndDebugShowsFinishedRows) {
    ChainTable();
    // The flag lives on a shared instance, so it is put back straight after the one call that
    // needs it. The same trigger then answers 101, which shows that the flag alone caused the -1.
    QAccountManager::Instance()->IsDataChoosing = true;
    EXPECT_EQ(logic_->TriggerOneStory(*QStoryTrigger::Level(12)), -1);
    QAccountManager::Instance()->IsDataChoosing = false;
    EXPECT_EQ(logic_->TriggerOneStory(*QStoryTrigger::Level(12)), 101);
    EXPECT_EQ(logic_->TriggerOneStory(*QStoryTrigger::Story(101)), 102);
    EXPECT_EQ(logic_->TriggerOneStory(*QStoryTrigger::Level(13)), -1);

    // Recording 101 silences the level trigger that leads to it, but not the row chained behind
    // it.
    player_->storyData().FinishStory(101);
    EXPECT_EQ(logic_->TriggerOneStory(*QStoryTrigger::Level(12)), -1);
    // A recorded scene's chained rows still answer their predecessor.
    EXPECT_EQ(logic_->TriggerOneStory(*QStoryTrigger::Story(101)), 102);
    // Row 101 is already recorded at this point, so an ordinary trigger would refuse it; the debug
    // event shows it all the same.
    QEventManager::Instance()->Send(GameEvents::DebugTriggerStory::Create(101));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->thisStoryId(), 101);
    EXPECT_EQ(QStoryHelper::currentStoryId, 101);
    EXPECT_TRUE(events.empty());  // the debug path sends no StartStory
    // A stack cleared under the dialog leaves no story marked as shown.
    Manager().ClearDialogs();
    // The dialog was removed without a skip or a last tap, so the reset of the current id has to
    // come from its removal and is given two frames.
    RunFrames(2, kFrame);
    EXPECT_EQ(QStoryHelper::currentStoryId, -1);
}

TEST_F(StoryLogic, TheRecordKeepsEachSceneOnceAndANullDocumentChangesNothing) {
    QStoryData& record = player_->storyData();
    record.FinishStory(7);
    record.FinishStory(7);
    record.FinishStory(3);
    // Three calls, two notices: the repeated 7 neither enters the list again nor reports a change.
    EXPECT_EQ(saves, 2);
    const base::Json saved = record.ToJson();
    // Ids are written as strings, in the order in which the scenes were finished rather than
    // sorted.
    EXPECT_EQ(saved.dump(), R"({"_finishedStoryList":["7","3"]})");
    // A null document must not wipe the record, so both ids are still there afterwards.
    record.FromJson(base::Json());
    EXPECT_EQ(record.finishedStoryList(), (std::vector<int>{7, 3}));
    record.DebugClear();
    EXPECT_FALSE(record.IsStoryFinished(7));
    // Reading the saved text back turns "3" into the number 3 again, which completes the round
    // trip after the clear.
    record.FromJson(saved);
    EXPECT_TRUE(record.IsStoryFinished(3));
}

// --- The dialog ---

using StoryDialog = StoryLogic;

// Walks the three rows of the chain and measures how long taps are refused after each. The fixture
// is the controller's own under a second name, so the dialog is opened by a real trigger here too.
TEST_F(StoryDialog, SidesArriveTurnAndChangeAndTapsWaitForTheirClips) {
    ChainTable();
    StartLevel(12);
    QStoryDialog& dialog = Shown();
    QStoryRole& left = *dialog.left;
    QStoryRole& right = *dialog.right;
    // Only Lily, speaking: full size, her arrow, nobody on the right.
    EXPECT_TRUE(left.rootAnimation->IsPlaying("Story_Dialog_friend_l_open"));
    EXPECT_FLOAT_EQ(left.roleRoot->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(left.arrow->ActiveSelf());
    EXPECT_FALSE(right.nameRoot->ActiveSelf());
    EXPECT_FALSE(right.arrow->ActiveSelf());
    RunFrames(1, kFrame);
    EXPECT_EQ(left.roleRoot->Find("placeholder"), nullptr);
    // 0.417 s is 25 frames, and the tolerance of one and a half frames accepts 24 to 26.
    EXPECT_NEAR(FramesHeldBack(dialog) * kFrame, 0.417, 1.5 * kFrame);
    EXPECT_EQ(dialog.thisStoryId(), 101);

    // Lily turns to listen while Bram arrives: the arrival is the longer wait.
    dialog.OnTapContinue();
    dialog.OnTapContinue();
    EXPECT_TRUE(left.rootAnimation->IsPlaying("Story_Dialog_friend_notalk"));
    EXPECT_TRUE(right.rootAnimation->IsPlaying("Story_Dialog_friend_r_open"));
    EXPECT_FALSE(left.arrow->ActiveSelf());
    EXPECT_TRUE(right.arrow->ActiveSelf());
    EXPECT_NEAR(FramesHeldBack(dialog) * kFrame, 0.417, 1.5 * kFrame);

    // Bram leaves for Tansy, who arrives 0.283 s later.
    dialog.OnTapContinue();
    dialog.OnTapContinue();
    EXPECT_TRUE(right.rootAnimation->IsPlaying("Story_Dialog_friend_r_close"));
    // 15 frames are 0.25 s, still short of the 0.283 s that the leaving takes; three more make 0.3
    // s, just past it.
    RunFrames(15, kFrame);
    EXPECT_TRUE(right.rootAnimation->IsPlaying("Story_Dialog_friend_r_close"));
    RunFrames(3, kFrame);
    EXPECT_TRUE(right.rootAnimation->IsPlaying("Story_Dialog_friend_r_open"));
    EXPECT_EQ(right.rolePath(), "Tansy");
    // The leaving and the arrival add up: 0.283 s and 0.417 s make 0.7 s, or 42 frames. The 18
    // frames already run belong to that wait, so they are added back.
    EXPECT_NEAR((18 + FramesHeldBack(dialog)) * kFrame, 0.7, 1.5 * kFrame);
    // Lily stands on the left in both rows, so her side must not be closed and opened again.
    EXPECT_FALSE(left.rootAnimation->IsPlaying("Story_Dialog_friend_l_close"));
}

TEST_F(StoryDialog, NobodySpeakingMeansNoArrowAndListenersArriveSmaller) {
    // Speaker 2 stands for neither side, so both characters are listeners at scale 0.85 instead of
    // the speaker's 1.0. Their name plates stay active, yet the no_name opening clips are the ones
    // that play.
    Table({Row(1, "level", "20", "Lily", "Bram", 2, "TID_STORY_1")});
    StartLevel(20);
    QStoryDialog& dialog = Shown();
    for (QStoryRole* side : {dialog.left.Get(), dialog.right.Get()}) {
        EXPECT_FALSE(side->arrow->ActiveSelf());
        EXPECT_TRUE(side->nameRoot->ActiveSelf());
        EXPECT_FLOAT_EQ(side->roleRoot->GetTransform().LocalScale().x, 0.85f);
    }
    EXPECT_TRUE(dialog.left->rootAnimation->IsPlaying("Story_Dialog_friend_l_open_no_name"));
    EXPECT_TRUE(dialog.right->rootAnimation->IsPlaying("Story_Dialog_friend_r_open_no_name"));
}

TEST_F(StoryDialog, TheLinesReadingTimeIsOneUnitAFrameInALevelAndTwoOutsideAndATapEndsIt) {
    // 40 units, one of them a character beyond the basic plane that counts twice.
    const std::string line = std::string(38, 'a') + "\xF0\x9F\x8D\x8E";
    // The second row is chained to the first so that the last tap of the test has somewhere to go.
    Table({Row(1, "level", "20", "Lily", "", 0, line), Row(2, "story", "1", "Lily", "", 0, line)});
    StartLevel(20);
    QStoryDialog& dialog = Shown();
    // Waits until the clips have let reading begin, then counts the frames until the hint appears.
    // Both loops are bounded, so a hint that never comes gives a wrong number instead of a hang.
    auto framesToHint = [&] {
        RunUntil([&] { return dialog.IsReading(); }, 60, kFrame);
        int frames = 0;
        while (!dialog.tapContinue->ActiveSelf() && frames < 100) {
            RunFrames(1, kFrame);
            ++frames;
        }
        return frames;
    };
    // Two units a frame outside a level: 40 units take 20 frames.
    EXPECT_EQ(framesToHint(), 20);
    EXPECT_EQ(dialog.msgLabel->GetText(), line);

    // In a level (the manager holds a play; only its presence is asked).
    int stand = 0;
    // The address of a local integer serves as a non-null pointer. Nothing may call through it,
    // and it has to be cleared before the test returns.
    QMatch3::QEraseManager::Instance()->SetEraseController(
        reinterpret_cast<QMatch3::QEraseMapController*>(&stand));
    // Setting the line again restarts the reading time on the same row, without going through
    // another trigger.
    dialog.SetMsg(line);
    const int inLevel = framesToHint();
    QMatch3::QEraseManager::Instance()->SetEraseController(nullptr);
    EXPECT_EQ(inLevel, 40);

    // A tap while reading shows the hint at once and stays on the row; the next goes on.
    dialog.SetMsg(line);
    // Three frames cover 6 of the 40 units, so the hint that follows comes from the tap and not
    // from the time running out.
    RunFrames(3, kFrame);
    dialog.OnTapContinue();
    EXPECT_TRUE(dialog.tapContinue->ActiveSelf());
    EXPECT_FALSE(dialog.IsReading());
    RunFrames(1, kFrame);
    EXPECT_EQ(dialog.thisStoryId(), 1);
    dialog.OnTapContinue();
    EXPECT_EQ(dialog.thisStoryId(), 2);
    // The new row starts its own wait, so the hint is hidden again.
    EXPECT_FALSE(dialog.tapContinue->ActiveSelf());
}

// The shipped dialog and characters: the template's references hold, a speaker stands talking and
// a listener listening, and a character that replaces another this frame is the one its clip poses.
class ShippedStoryDialog : public StoryLogic {
protected:
    // Passing true keeps the base from adding its minimal template, which leaves the name free for
    // the packed one registered at the end.
    ShippedStoryDialog() : StoryLogic(true) {
        // The sides' clips from the packed bundle, as the game finds them.
        engine::AnimationAssets::Install(
            [this](std::string_view name) -> std::shared_ptr<const engine::AnimationClip> {
                // Names have the form "bundle:clip". One without a colon names no bundle and
                // resolves to nothing.
                const std::size_t colon = name.find(':');
                if (colon == std::string_view::npos) return nullptr;
                const std::string bundleName(name.substr(0, colon));
                // The bundle is opened at the first request and kept in the map, so later clips
                // from it reuse the open one.
                auto& open = bundles_[bundleName];
                if (!open) open = engine::AssetLibrary::OpenBundle(bundleName);
                auto clip = open ? open->LoadClip(name.substr(colon + 1)) : nullptr;
                return clip ? clip->clip : nullptr;
            },
            nullptr);
        auto bundle = engine::AssetLibrary::OpenBundle("otherui/story_dialog");
        auto json = bundle ? bundle->ReadEntry("Story_Dialog.prefab") : std::nullopt;
        // Without the packed bundle the tests could show nothing, so construction fails with a
        // hint on how to build it.
        if (!json) throw std::runtime_error("the story dialog is not packed (run scripts/build)");
        // Served from memory, the template knows no bundle of its own: its bare clip names say it.
        std::string text = *json;
        // Puts the bundle's name inside the opening quote of each clip name, so "Story_Dialog_x"
        // becomes "otherui/story_dialog:Story_Dialog_x", the form the lookup above splits. The
        // search then goes on from the closing quote of that name.
        for (std::size_t at = 0; (at = text.find("\"Story_Dialog_", at)) != std::string::npos;)
            at = text.insert(at + 1, "otherui/story_dialog:").find('"', at + 1);
        AddTemplate("otherui/Story_Dialog", "Story_Dialog.prefab", text);
    }
    // The installed lookup captures this fixture and uses bundles_. It is removed here, while that
    // map still exists, because members are destroyed after the destructor's body.
    ~ShippedStoryDialog() override { engine::AnimationAssets::Install(nullptr, nullptr); }
    // Looks for a pose below the character's Role node and gives null when no character stands
    // there, so the first use asserts on the result.
    static engine::GameObject* Pose(QStoryRole& side, const char* pose) {
        return side.roleRoot->Find(std::string("Role/") + pose);
    }

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles_;
};

TEST_F(ShippedStoryDialog, CharactersStandInTheirPosesAndAReplacementIsPosedItself) {
    ChainTable();
    StartLevel(12);
    QStoryDialog& dialog = Shown();
    QStoryRole& left = *dialog.left;
    // The references come from the packed template, so they are checked before anything is read
    // through them.
    ASSERT_TRUE(dialog.msgLabel && dialog.tapContinue && dialog.right);
    RunFrames(1, kFrame);
    ASSERT_NE(Pose(left, "talk"), nullptr) << "Lily's template should be under the left side";
    EXPECT_TRUE(Pose(left, "talk")->ActiveSelf());
    EXPECT_FALSE(Pose(left, "listen")->ActiveSelf());
    EXPECT_EQ(dialog.right->roleRoot->ChildCount(), 0u);  // the placeholder went
    TapThrough(dialog);                                   // Lily listens, Bram arrives speaking
    // 30 frames are 0.5 s, longer than the 0.417 s of an arrival, so the character has settled
    // before its pose is read.
    RunFrames(30, kFrame);
    EXPECT_FALSE(Pose(left, "talk")->ActiveSelf());
    EXPECT_TRUE(Pose(*dialog.right, "talk")->ActiveSelf());
    TapThrough(dialog);  // Tansy replaces Bram, speaking
    RunFrames(30, kFrame);
    // One child means that Bram is gone. Were he still there, two characters would share the Role
    // path and the clip could pose the wrong one.
    ASSERT_EQ(dialog.right->roleRoot->ChildCount(), 1u);
    EXPECT_TRUE(Pose(*dialog.right, "talk")->ActiveSelf());
    EXPECT_FALSE(Pose(*dialog.right, "listen")->ActiveSelf());
    // With no text table loaded, the label shows the key itself, which is enough to tell whose
    // name was set.
    EXPECT_EQ(dialog.right->nameLabel->GetText(), "TID_ROLE_Tansy");  // no text table here
}

}  // namespace
}  // namespace storytest
