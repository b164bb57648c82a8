// The level editor's test play with the game's own board, the play bar, the "AI测试" tab's bot
// simulation, and the batch operations (the bot over a range of level files, the save checks
// over every level, the board tests of a folder).
#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <exception>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/levelflow/QEraseLogic.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/dialogs/QGameContinueDialog.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/tools/boards/QUnitTestFolder.h"
#include "game/tools/bot/QBotTask.h"
#include "game/tools/editor/QEditorEraseDialog.h"
#include "game/ui/audio/QAudioLogic.h"
#include "game/ui/dialogs/QUIManager.h"

namespace QMatch3Editor {

namespace {

// Null comes back both when there is no manager and when the manager has no board controller, so
// callers need a single test. They ask again on each use and keep no pointer from one play to the
// next.
QMatch3::QEraseMapController* CurrentPlay() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->eraseController() : nullptr;
}

// An unset object is skipped, so the editor runs without the left or right panel.
void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ClearDialogs() {
    if (QUIManager* stack = QUIManager::Existing()) stack->ClearDialogs();
}

}  // namespace

// --- Start-up ---

void QEditorEraseDialog::InitPlay() {
    ShowObject(left, false);
    ShowObject(right, false);
    // AIMove uses the bot without a null test, so it has to exist before the listeners below are
    // registered.
    _ai = std::make_unique<QBotAI>(false);
    // The game's audio and play logic, as the game makes them, hear the play's events.
    engine::GameObject::Create("QAudioLogic").AddComponent<QAudioLogic>();
    engine::GameObject::Create("QEraseLogic").AddComponent<QMatch3::QEraseLogic>();
    GetEventComp().Send(GameEvents::EditoPreLoadSound::Create());

    // The listeners hold this reference instead of a raw this, and test it before they touch the
    // dialog.
    engine::Ref<QEditorEraseDialog> self(this);
    auto& events = GetEventComp();
    // This drives automatic play: each time the board waits for input the bot makes one move, and
    // the next wait brings the next move. With _autoPlay off the event is ignored and the player
    // moves.
    events.Listen<GameEvents::EraseWaitForInput>([self](GameEvents::EraseWaitForInput*) {
        if (self && self->_autoPlay) self->AIMove();
    });
    events.Listen<GameEvents::EraseTryContinueGame>([self](GameEvents::EraseTryContinueGame* e) {
        if (!self || !e || !e->runtime) return;
        // The answer may be given long after this listener has returned, so the runtime and the
        // callback are copied out of the event instead of being read through it later.
        const auto runtime = e->runtime;
        const auto callback = e->callback;
        // A timed level gets no offer here; it is answered with false at once.
        if (runtime->mode() == QMapMode::TIME) {
            if (callback) callback(false);
            return;
        }
        // The offer answers true only when the play really runs on.
        auto answer = [runtime, callback](bool continued) {
            // The end of the level is tested when the dialog answers, not when it opens. A yes
            // that arrives after the level has ended is passed on as false.
            if (callback) callback(continued && !runtime->IsLevelEnded());
        };
        // The offer stays null when there is no dialog stack, when the push throws, or when the
        // pushed dialog is of another class. All three end in the false answer below.
        QGameContinueDialog* offer = nullptr;
        if (QUIManager* stack = QUIManager::Existing()) {
            try {
                offer =
                    dynamic_cast<QGameContinueDialog*>(stack->PushDialog("otherui", "Main_Level_No_Move"));
            } catch (const std::exception& error) {
                base::Log::Error(std::string("editor: no continue offer: ") + error.what());
            }
        }
        // Without an offer on screen the play ends as lost rather than waiting for ever.
        if (offer)
            offer->Init(runtime, answer);
        else
            answer(false);
    });
    events.Listen<GameEvents::EraseTryEndGame>([self](GameEvents::EraseTryEndGame* e) {
        if (!self || !e) return;
        // No ad is shown in the editor: a request with watchAd set counts as watched straight
        // away. The three extra moves are sent and the counter is raised before the callback hears
        // true. Without watchAd, or without a runtime, the answer is false.
        if (e->watchAd && e->runtime) {
            self->GetEventComp().Send(GameEvents::EraseIncreaseMove::Create(3, {}, false));
            e->runtime->increaseWatchedRvTimes();
            if (e->callback) e->callback(true);
        } else if (e->callback) {
            e->callback(false);
        }
    });
    events.Listen<GameEvents::PurchaseContinue>([self](GameEvents::PurchaseContinue* e) {
        // A purchase adds its five moves only in a level limited by moves; in other modes this
        // listener does nothing.
        if (self && e && e->mode == QMapMode::MOVE)
            self->GetEventComp().Send(GameEvents::EraseIncreaseMove::Create(5, {}, false));
    });
    // The end is reported from inside the board's step: the play is torn down a frame later,
    // once that step has returned.
    events.Listen<GameEvents::EraseGameFinish>([self](GameEvents::EraseGameFinish*) {
        // The mode changes to Edit at once, while the teardown waits a frame. A second finish
        // event in between therefore fails this test and starts no second teardown.
        if (!self || self->_mode != EditorMode::Play) return;
        self->SetMode(EditorMode::Edit);
        self->StartRoutine(self->ReturnEditNextFrame());
    });
}

// --- What every editor play gets ---

int QEditorEraseDialog::GetLevelId() const {
    // The id is the file name read as a number: "12.json" gives 12. The number has to fill the
    // whole name, so "12a.json" gives 1, as does a level that has no file name yet.
    std::string name = _fileName;
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    int id = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (name.empty() || error != std::errc{} || end != name.data() + name.size()) return 1;
    return id;
}

// The flags and the names share an index, so kItems needs a name for each slot of _levelItems.
// Flags of true, false, true give "pre_line_erase" and "pre_color_erase".
std::vector<BoosterItem> QEditorEraseDialog::GetUsedItems() const {
    static const char* kItems[] = {"pre_line_erase", "pre_bomb_erase", "pre_color_erase"};
    std::vector<BoosterItem> items;
    for (std::size_t i = 0; i < _levelItems.size(); ++i)
        if (_levelItems[i]) items.emplace_back(kItems[i], false);
    return items;
}

std::shared_ptr<QEraseMapExtraData> QEditorEraseDialog::GetMapExtraData(
    std::shared_ptr<const QEraseMapData> record) const {
    // The extra data shares ownership of the record with the caller, so neither has to outlive the
    // other.
    auto extra = std::make_shared<QEraseMapExtraData>(std::move(record), 1, true);
    extra->SetIsOpenEasyMode(_openEasyMode);
    return extra;
}

// Null means that a field could not be read or a check failed, and the tip is already on screen,
// so callers simply return. The record is built afresh by Save, so edits made afterwards do not
// reach a play or simulation that uses it.
std::shared_ptr<const QEraseMapData> QEditorEraseDialog::CheckedRecord() {
    try {
        auto record = std::make_shared<const QEraseMapData>(Save());
        if (!CheckLevel(*record)) return nullptr;
        return record;
    } catch (const std::exception& error) {
        ShowTip(std::string("保存失败: ") + error.what());
        return nullptr;
    }
}

// --- Test play ---

void QEditorEraseDialog::TestPlayMenu() {
    // The record is checked before the mode changes, so a level that fails leaves the editor in
    // Edit mode.
    auto record = CheckedRecord();
    if (!record) return;
    SetMode(EditorMode::Play);
    PlayGame(std::move(record), GetUsedItems());
}

// The caller sets the mode to Play; this method does not. Without it the finish listener would
// ignore the end of the game.
void QEditorEraseDialog::PlayGame(std::shared_ptr<const QEraseMapData> record,
                                  std::vector<BoosterItem> items) {
    ClearDialogs();
    ShowObject(left, true);
    ShowObject(right, true);
    // This has to come before the event is created, because the record is moved into the event and
    // the pointer is empty afterwards.
    auto extra = GetMapExtraData(record);
    GetEventComp().Send(
        GameEvents::EraseStartGame::CreateEditor(GetLevelId(), std::move(record), std::move(items), extra));
}

// This undoes PlayGame but leaves the mode alone: the play bar and the finish listener both switch
// to Edit before it runs.
void QEditorEraseDialog::ReturnEdit() {
    ShowObject(left, false);
    ShowObject(right, false);
    ClearDialogs();
    GetEventComp().Send(GameEvents::PauseMusic::Create());
    GetEventComp().Send(GameEvents::EraseEndGame::Create(false));
}

engine::Routine QEditorEraseDialog::ReturnEditNextFrame() {
    co_await engine::WaitNextFrame();
    ReturnEdit();
}

// Nothing happens unless the board waits for input, so a call at the wrong moment is harmless. The
// bot is initialised from the flow for each move and does not rely on an earlier board. When it
// finds no move the turn stays open. A tap uses just coFrom, a swap both cells.
void QEditorEraseDialog::AIMove() {
    QMatch3::QEraseMapController* play = CurrentPlay();
    if (!play || !play->isWaitingForInput() || !play->eraseFlow()) return;
    _ai->Init(*play->eraseFlow());
    const std::optional<QBotAI::AIMove> move = _ai->GetMove();
    if (!move) return;
    if (move->type == AIMoveType::TAP)
        play->DoubleTap(move->coFrom);
    else
        play->Swap(move->coFrom, move->coTo);
}

void QEditorEraseDialog::DrawPlayBar() {
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("##playbar", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::Dummy(ImVec2(40.0f, 0.0f));
    ImGui::SameLine();
    if (Button("返回", {100.0f, 40.0f})) {
        // The mode is changed first, so that a finish event raised while the play is ended finds
        // the editor out of Play mode and is ignored.
        SetMode(EditorMode::Edit);
        ReturnEdit();
    }
    ImGui::SameLine();
    // The button's text names the current state, and a click switches to the other one.
    if (_autoPlay) {
        if (Button("自动", {100.0f, 40.0f})) _autoPlay = false;
    } else if (Button("手动", {100.0f, 40.0f})) {
        _autoPlay = true;
        // The wait event for the present turn may already have gone by, so the first move is made
        // here. Later ones follow from the listener.
        AIMove();
    }
    QMatch3::QEraseMapController* play = CurrentPlay();
    if (play && play->eraseFlow()) {
        ImGui::SameLine();
        ImGui::AlignTextToFramePadding();
        // The flow can exist without a runtime; the count then shows as 0.
        const int used = play->eraseRuntime() ? play->eraseRuntime()->EasyModeMoveUsed : 0;
        ImGui::Text("是否触发简单模式：%s %d", play->eraseFlow()->isTriggerEasyMode ? "True" : "False", used);
    }
    ImGui::End();
}

// --- The bot simulation ---

void QEditorEraseDialog::SetSimCountText(const std::string& text) {
    // The text is kept even when it is wrong, so the field goes on showing what was typed. The
    // count changes only for a complete integer: after "50", typing "50x" leaves the count at 50
    // and sets the error that hides the GO button.
    _aiSimCountText = text;
    int count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        _inputError = "计算次数不是整数: \"" + text + "\"";
        return;
    }
    _aiSimCount = count;
    _inputError.reset();
}

void QEditorEraseDialog::StartSimulation() {
    auto record = CheckedRecord();
    if (record) RunAiSim(std::move(record), GetUsedItems());
}

void QEditorEraseDialog::RunAiSim(std::shared_ptr<const QEraseMapData> record,
                                  std::vector<BoosterItem> items) {
    // The count is passed by value, so editing the field during a run does not change that run.
    StartRoutine(AIProcess(_aiSimCount, std::move(record), std::move(items)));
}

// The routine is suspended between games, so it takes the record and the items by value and owns
// them for the whole run. One game is played per frame, which keeps the window responsive between
// games. A count of 0 or less plays none and goes straight to Finish.
engine::Routine QEditorEraseDialog::AIProcess(int count, std::shared_ptr<const QEraseMapData> record,
                                              std::vector<BoosterItem> items) {
    _isRunningAI = true;
    _botCollection.Begin(count, record, _mapController->CountCellInMap());
    const int levelId = GetLevelId();
    const auto extra = GetMapExtraData(record);
    for (int i = 0; i < count; ++i) {
        {
            // The inner block destroys the task before the routine suspends, so no finished game
            // is kept alive across the frame.
            QBotTask task(levelId, record, extra, items, false);
            task.Run();
            _botCollection.AddTask(task.Result());
        }
        co_await engine::WaitNextFrame();
    }
    _botCollection.Finish();
    _isRunningAI = false;
}

void QEditorEraseDialog::CancelRuns() {
    StopAllRoutines();
    // A stopped routine never reaches its own closing lines, so the flags are reset here.
    // Otherwise the tab would keep the cancel button and go on hiding GO.
    _isRunningAI = false;
    _levelCheck.isChecking = false;
    _botCollection.Clear();
}

// --- Batch operations ---

void QEditorEraseDialog::TestLevels(std::function<void()> callback) {
    StartRoutine(RunLevel(std::move(callback)));
}

// One level number a frame, so that the panel shows how far the test has come.
engine::Routine QEditorEraseDialog::RunLevel(std::function<void()> callback) {
    const std::filesystem::path folder = QEditorBatchTest::StoredLevelFolder();
    const auto find = QEditorBatchTest::FolderLevels(folder);
    // The end is fixed when the test starts, while addMoveCount is read again for each level, so a
    // change in that field applies from the next level on.
    const int last = _batch.endLevel;
    QEditorBatchTest::Result total;
    _batchReport = "...";
    for (int n = _batch.currentLevel; n <= last; ++n) {
        QEditorBatchTest one;
        // Each pass is a batch of exactly one level. A range of 3 to 5 becomes three batches, 3 to
        // 3, 4 to 4 and 5 to 5, whose results are added up in total.
        one.currentLevel = n;
        one.endLevel = n;
        one.addMoveCount = _batch.addMoveCount;
        _batch.currentLevel = n;
        const auto result = one.RunLevel(
            find, [](const QEraseMapData& record) { return QEditorBatchTest::PlayWithBot(record, 1); });
        total.played += result.played;
        // The "all pass" of a single level is dropped, so that the total holds failures alone. The
        // words are added once after the loop if nothing went wrong.
        if (result.report != "all pass") total.report += result.report;
        total.unreadable.insert(total.unreadable.end(), result.unreadable.begin(), result.unreadable.end());
        // An unreadable file ends the whole range; the levels after it are not played.
        if (!result.unreadable.empty()) break;
        co_await engine::WaitNextFrame();
    }
    if (total.report.empty() && total.unreadable.empty()) total.report = "all pass";
    for (const std::string& error : total.unreadable) total.report += error + "\n";
    // Beside the error log, not among the levels: a ".json" there would be taken for a level.
    try {
        QEditorBatchTest::WriteReport(errorLogFolder, total);
        _batchReport = (errorLogFolder / "temp.json").string() + ": " + total.report;
    } catch (const std::exception& error) {
        _batchReport = std::string("保存失败: ") + error.what();
    }
    if (callback) callback();
}

void QEditorEraseDialog::CheckAllLevel() { StartRoutine(CheckLevels()); }

engine::Routine QEditorEraseDialog::CheckLevels() {
    // The open level is checked first, as the dialog holds it, including edits that are not saved.
    // If it fails, no file of the folder is looked at.
    if (!_fileName.empty()) {
        if (!CheckedRecord()) co_return;
        _levelCheck.checkedFiles[_fileName] = true;
    }
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(levelFolder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting makes the run stop at the same file each
    // time as long as the files do not change.
    std::sort(files.begin(), files.end());
    _levelCheck.isChecking = true;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const std::optional<std::string> text = base::ReadFile(file);
        bool passed = false;
        if (text)
            passed = _levelCheck.CheckAllLevel({{name, *text}},
                                               [this](const std::string& message) { ShowTip(message); });
        else
            ShowTip("加载失败: " + name);
        // The first file that fails or cannot be read ends the run, and its name stays in the
        // report.
        if (!passed) {
            _levelCheck.fileName = name;
            _checkReport = name;
            _levelCheck.isChecking = false;
            co_return;
        }
        // DrawAITab shows the cancel button by this flag, so it is set again before the routine
        // waits for the next frame.
        _levelCheck.isChecking = true;
        _checkReport = name;
        co_await engine::WaitNextFrame();
    }
    _levelCheck.isChecking = false;
    _levelCheck.fileName.clear();
    _checkReport = "全部通过";
}

// This is no routine: the whole folder is played within one call, and the window does not redraw
// until it returns.
void QEditorEraseDialog::UnitTest(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        ShowTip("目录不存在");
        return;
    }
    const auto files = QUnitTestFolder::TestFiles(folder);
    // The count covers the whole folder before anything is played. A run cut short by an
    // unreadable file thus stays below it and cannot be reported as passed.
    _unitCount = static_cast<int>(files.size());
    _unitPassed = 0;
    _unitUnPassedMsg.clear();
    for (const auto& file : files) {
        const QUnitTestFolder::Outcome outcome = QUnitTestFolder::RunFile(file, false);
        if (outcome.passed) {
            ++_unitPassed;
            continue;
        }
        _unitUnPassedMsg += (outcome.levelName.empty() ? outcome.name : outcome.levelName) + "\n";
        if (outcome.unreadable) break;  // the rest of the folder is not played
    }
    if (_unitPassed >= _unitCount) _unitUnPassedMsg = "全部通过";
}

// --- The "AI测试" tab ---

void QEditorEraseDialog::DrawAITab() {
    ImGui::Separator();
    ImGui::BeginGroup();
    ImGui::Checkbox("开启简单模式", &_openEasyMode);
    ImGui::Dummy(ImVec2(0.0f, 10.0f));
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("计算次数");
    ImGui::SameLine(150.0f);
    // The field edits a copy, so that a change goes through SetSimCountText and is validated
    // there.
    std::string count = _aiSimCountText;
    if (TextField("##simCount", count, 100.0f)) SetSimCountText(count);
    if (_inputError) {
        ImGui::TextColored(ImVec4(1.0f, 0.25f, 0.25f, 1.0f), "%s", _inputError->c_str());
    } else if (!_isRunningAI && Button("GO", {100.0f, 40.0f})) {
        StartSimulation();
    }
    for (const std::string& line : _botCollection.Labels()) ImGui::TextUnformatted(line.c_str());
    if ((_isRunningAI || _levelCheck.isChecking) && Button("取消", {100.0f, 40.0f})) CancelRuns();
    ImGui::EndGroup();

    ImGui::Separator();
    ImGui::TextUnformatted("批量");
    // Only a text that is an integer from end to end is stored; "", "7a" and a number too large
    // for int leave the value as it was. The ids start with "##" so that ImGui shows no label, and
    // they must differ from one another.
    auto number = [this](const char* label, const std::string& id, int& value) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(label);
        ImGui::SameLine(150.0f);
        std::string text = std::to_string(value);
        int parsed = 0;
        if (TextField(id, text, 100.0f)) {
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            if (error == std::errc{} && end == text.data() + text.size()) value = parsed;
        }
    };
    number("起始关卡", "##batchFrom", _batch.currentLevel);
    number("结束关卡", "##batchTo", _batch.endLevel);
    number("增加步数", "##batchMoves", _batch.addMoveCount);
    if (Button("批量测试")) TestLevels();
    if (!_batchReport.empty()) ImGui::TextWrapped("%s", _batchReport.c_str());
    if (Button("检查全部关卡")) CheckAllLevel();
    if (!_checkReport.empty()) ImGui::TextWrapped("%s", _checkReport.c_str());
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("盘面测试目录");
    ImGui::SameLine(150.0f);
    TextField("##unitPath", _unitTestPath, 260.0f);
    if (Button("盘面测试")) UnitTest(_unitTestPath);
    // The message is tested as well as the count, so that the result of a folder without tests is
    // shown too.
    if (_unitCount > 0 || !_unitUnPassedMsg.empty()) {
        ImGui::Text("%d / %d", _unitPassed, _unitCount);
        ImGui::TextWrapped("%s", _unitUnPassedMsg.c_str());
    }
}

}  // namespace QMatch3Editor
