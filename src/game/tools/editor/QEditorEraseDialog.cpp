/*
 * Runs the level editor's screen in immediate mode: Init builds the menus, event listeners and map
 * once, then every DrawGui pass draws the controls again from the current state and acts on the
 * presses it sees. The file dialog replaces the whole screen while showGui is false, whereas the
 * confirmation window is drawn over a disabled screen. Both keep a callback that is moved out
 * before it is answered, so the answer may open another window. Board work goes through the map
 * controller, and its board may be absent, which the code handling the view checks for.
 */
#include "game/tools/editor/QEditorEraseDialog.h"

#include <imgui.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/gui/imgui/ImGuiLayer.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/tools/editor/QEditorEraseMapBoard.h"

namespace QMatch3Editor {

namespace {

constexpr float kMenuTop = 20.0f;
// NoBringToFrontOnFocus keeps a clicked panel at its depth, so the fixed panels never rise over
// the confirmation window.
constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
const ImVec4 kSelected(0.86f, 0.45f, 0.12f, 1.0f);

}  // namespace

// Fills the menus that need neither a board nor a gui; the layer menus, the drops and the map wait
// for Init.
QEditorEraseDialog::QEditorEraseDialog() {
    _objectGroupMenu = QEditorUIBuilder::BuildObjectMenu();
    for (const auto& item : _objectGroupMenu.items)
        _groupPalettes[item.id] = QEditorUIBuilder::BuildGroupMenu(item.id);
    // Set after the loop, so this palette stands even if the object menu also has a Shell entry
    // and the loop has stored one for it.
    _groupPalettes[Editor_Element_Group::Shell] = QEditorUIBuilder::ShellMenu();
    _iceMenu = QEditorUIBuilder::BuildIceMenu();
    _woodMenu = QEditorUIBuilder::BuildWoodMenu();
    _lockChainMenu = QEditorUIBuilder::BuildLockChainMenu();
    _bearMenu = QEditorUIBuilder::BuildBearLayerMenu();
    _puddingMenu = QEditorUIBuilder::BuildPuddingMenu();
    _foamMenu = QEditorUIBuilder::BuildFoamMenu();
    _ladderMenu = QEditorUIBuilder::BuildLadderMenu();
    _woodColorMenu = QEditorUIBuilder::BuildColorMenu(5);
    _gemColorMenu = QEditorUIBuilder::BuildColorMenuWithoutNone(4);
    _buttonIndexMenu = QEditorUIBuilder::ButtonIndexMenu();
    _ladderIndexMenu = QEditorUIBuilder::LadderIndexMenu();
    _normalTargets = QEditorUIBuilder::BuildNormalTarget();
    _countTargets = QEditorUIBuilder::BuildCountTarget();
    _specialTargets = QEditorUIBuilder::BuildSpecialTarget();
    // Both ends start as invalid coordinates, which marks a slot as having no portal placed yet.
    for (auto& slot : wormHoles) slot = {QCoordinate::invalid, QCoordinate::invalid};
    // At start-up the cell, collection and gift-box sets weigh plain cells most; a reset (Clear)
    // gives all four the booster set's weights.
    for (EditorItemBooster* set : {&_cellWeightMenu, &_collectionWeightMenu, &_giftBoxWeightMenu}) {
        set->normalWeight = "10";
        set->special1Weight = "1";
    }
}

QEditorEraseDialog::~QEditorEraseDialog() {
    // The listener captures this, so it must be gone before the dialog is. A negative id means
    // there is none to remove.
    if (_logListener >= 0) base::Log::RemoveListener(_logListener);
}

// --- Start-up ---

void QEditorEraseDialog::Init() {
    // A second run would register every listener again and overwrite the log listener's id,
    // leaving the first one impossible to remove.
    if (_inited) return;
    QMatch3::QEraseManager::Instance()->MarkEditor();
    InitPlay();
    InitUI();
    InitMap();
    _inited = true;
    // Every exception goes to error.log, which holds the last one only, and is shown at once;
    // the editor keeps its state.
    _logListener = base::Log::AddListener([this](const base::LogEntry& entry) {
        // Ordinary errors and infos pass by; only entries of level Exception reach the file and
        // the viewer.
        if (entry.level != base::LogLevel::Exception) return;
        const std::filesystem::path file = errorLogFolder / "error.log";
        try {
            std::filesystem::remove(file);
            base::WriteAtomically(file, entry.message + "\n" + entry.stack);
        } catch (const std::exception&) {
            return;  // a log that cannot be written must not raise another exception
        }
        if (openErrorLog) openErrorLog(file);
    });
}

void QEditorEraseDialog::InitUI() {
    // Starting from an empty list keeps entries from doubling if the menus are ever built again.
    _layerMenu = {};
    const std::pair<const char*, Editor_Layer> layers[] = {
        {"元素", Editor_Layer::Object},  {"小熊", Editor_Layer::Bear},
        {"冰块", Editor_Layer::Ice},     {"木箱", Editor_Layer::Wood},
        {"奶油", Editor_Layer::Foam},    {"锁链", Editor_Layer::LockChain},
        {"果冻", Editor_Layer::Pudding}, {"传送门", Editor_Layer::WormHole},
        {"权重", Editor_Layer::Weight},  {"其它", Editor_Layer::Other}};
    for (const auto& [label, id] : layers) _layerMenu.Add(label, id);
    _weightLayerMenu = {};
    _weightLayerMenu.Add("预埋道具", WeightMenu::Booster);
    _weightLayerMenu.Add("田字消权重", WeightMenu::Cell);
    _otherLayerMenu = {};
    const char* others[] = {"生成点+", "生成点-", "小鸟生成+", "小鸟生成-", "小鸟收集点+", "小鸟收集点-"};
    // The position of a label is its Editor_Other_Layer value: the label at index 1 acts as value
    // 1. Reordering the labels or the enum alone would make a button do another one's job.
    for (int i = 0; i < 6; ++i) _otherLayerMenu.Add(others[i], static_cast<Editor_Other_Layer>(i));
    for (int i = 0; i < 4; ++i)
        _colorBoxMenuArray[static_cast<std::size_t>(i)] = QEditorUIBuilder::BuildColorMenuWithoutNone(i);
    for (int i = 0; i < 5; ++i)
        _colorBottleMenuArray[static_cast<std::size_t>(i)] = QEditorUIBuilder::BuildColorMenu(i);
    InitDrops();
    // The callbacks hold a Ref instead of a bare pointer and test it first, so an event arriving
    // after the dialog is destroyed does nothing.
    engine::Ref<QEditorEraseDialog> self(this);
    GetEventComp().Listen<GameEvents::EraseAction>([self](GameEvents::EraseAction* action) {
        if (!self || !action) return;
        // Both a tap and a slide paint the cell they report, which lets the designer draw across
        // the board; other actions are ignored.
        if (action->eventType == QEraseActionType::TAP || action->eventType == QEraseActionType::SLIDE)
            self->OnTouch(action->coordinate);
    });
    GetEventComp().Listen<GameEvents::EditorLoadLevel>([self](GameEvents::EditorLoadLevel* event) {
        if (self && event) self->LoadLevelOfFolder(event->fileName);
    });
    // This comes after the menus and drops are filled, because AllLabels reads their names.
    // Without a gui there is no font to extend.
    if (gui) {
        std::string glyphs;
        for (const std::string& label : AllLabels()) glyphs += label;
        gui->AddGlyphs(glyphs);
    }
}

// Puts every generator slot back to its start: slot 0 keeps the default drop weights and the
// others list the same drops at weight 0. kGeneratorSlots counts slot 0, so the loop starts at 1.
void QEditorEraseDialog::InitDrops() {
    _creators.clear();
    _selectedCreator = 0;
    _creators.emplace_back(QEditorUIBuilder::BuildDropCfg(), CreatorType::Default);
    std::vector<DropCfgItem> none = QEditorUIBuilder::BuildDropCfg();
    for (DropCfgItem& item : none) item.weight = "0";
    for (int i = 1; i < kGeneratorSlots; ++i) _creators.emplace_back(none, CreatorType::Default);
}

void QEditorEraseDialog::InitMap() {
    QEditorEraseMapController::BoardFactory factory;
    // Without a gui the factory stays empty and the controller is given no way to make a board
    // view, which is why users of eraseMapBoard() test it for null.
    if (gui)
        factory = [] { return QMatch3::QEraseManager::Instance()->LoadMapBoard<QEditorEraseMapBoard>(); };
    _mapController = std::make_unique<QEditorEraseMapController>(factory, MapArea());
    // The map is filled before the sub-area is updated and the background shown, since both work
    // on what the controller then holds.
    _mapController->FillDefaultMap();
    _mapController->UpdateSubArea();
    ShowBackground();
}

void QEditorEraseDialog::ShowBackground() {
    if (QEditorEraseMapBoard* board = _mapController ? _mapController->eraseMapBoard() : nullptr)
        board->SetBackground(1);
    FitBackground();
}

// The picture arrives blurred a moment after it is asked for and is fitted to the game's screen;
// the editor's window is wider, so each pass grows it to cover the window.
void QEditorEraseDialog::FitBackground() {
    QEditorEraseMapBoard* board = _mapController ? _mapController->eraseMapBoard() : nullptr;
    if (!board) return;
    engine::SpriteRenderer* background = board->background();
    if (!background || !background->GetSprite() || !gui) return;
    const glm::vec2 sprite = background->GetSprite()->Size();
    // The distance between two neighbouring pixels in world units turns the window size into a
    // world size. At 0.5 units per pixel a 1920 by 1080 window measures 960 by 540.
    const glm::vec2 world =
        gui->DisplaySize() * (gui->ToWorld({1.0f, 0.0f}).x - gui->ToWorld({0.0f, 0.0f}).x);
    // The larger ratio covers the window both ways: a 480 by 540 sprite over 960 by 540 needs
    // max(2, 1) = 2. Sizes below 1 count as 1, which avoids a division by zero.
    const float scale = std::max(world.x / std::max(sprite.x, 1.0f), world.y / std::max(sprite.y, 1.0f));
    // The scale is only ever raised, so running this on every pass settles at once and a picture
    // that is already large enough keeps its size.
    if (background->GetTransform().LocalScale().x < scale) background->GetTransform().SetLocalScale(scale);
}

// World rectangle left for the board, as left, bottom, right, top: below the top panel, left of
// the right column, with a 10 pixel margin on the other sides. Window y grows downward, so the
// bottom edge comes from size.y. Without a gui a fixed area is used.
glm::vec4 QEditorEraseDialog::MapArea() const {
    if (!gui) return glm::vec4(-540.0f, -960.0f, 540.0f, 600.0f);
    const glm::vec2 size = gui->DisplaySize();
    const glm::vec2 bottomLeft = gui->ToWorld({10.0f, size.y - 10.0f});
    const glm::vec2 topRight = gui->ToWorld({size.x - kRightWidth - 10.0f, kPanelHeight});
    return {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
}

// The edit board is hidden, not destroyed, outside Edit mode, so returning shows it with its
// content.
void QEditorEraseDialog::SetMode(EditorMode mode) {
    _mode = mode;
    if (QEditorEraseMapBoard* board = _mapController ? _mapController->eraseMapBoard() : nullptr)
        board->Owner().SetActive(mode == EditorMode::Edit);
}

// --- The confirmation window ---

void QEditorEraseDialog::ShowTip(std::string tip, std::function<void(bool)> callback) {
    // There is one window only: a new tip replaces the text and callback of one still waiting, and
    // the earlier callback is then never called.
    _showTip = true;
    _tipStr = std::move(tip);
    _tipCallback = std::move(callback);
    base::Log::Info("editor: " + _tipStr);
}

void QEditorEraseDialog::AnswerTip(bool ok) {
    _showTip = false;
    // Moved to a local and cleared first, so the delayed call owns its callback and a tip opened
    // meanwhile keeps its own.
    std::function<void(bool)> callback = std::move(_tipCallback);
    _tipCallback = nullptr;
    if (!callback) return;
    // The answer comes a moment later, never inside the pass that drew the window.
    BehaviourExt::Delay(this, 0.1f, [callback, ok] { callback(ok); });
}

void QEditorEraseDialog::DrawTip() {
    const glm::vec2 size = gui->DisplaySize();
    // The offsets are half of the 800 by 200 window, which centres it: a 1920 by 1080 display puts
    // its corner at (560, 440).
    ImGui::SetNextWindowPos(ImVec2(size.x / 2.0f - 400.0f, size.y / 2.0f - 100.0f));
    ImGui::SetNextWindowSize(ImVec2(800.0f, 200.0f));
    // The flag that blocks raising is taken out here, so the focus call below can bring this
    // window above the panels.
    ImGui::Begin("##tip", nullptr, kPanelFlags & ~ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::SetWindowFocus();
    ImGui::TextWrapped("%s", _tipStr.c_str());
    ImGui::Dummy(ImVec2(0.0f, 30.0f));
    if (Button("OK", {120.0f, 40.0f})) AnswerTip(true);
    ImGui::SameLine(0.0f, 20.0f);
    if (Button("NO", {120.0f, 40.0f})) AnswerTip(false);
    ImGui::End();
}

// --- The file dialog ---

void QEditorEraseDialog::ShowFileDialog(bool isLoad, std::string firstPath,
                                        std::function<void(std::optional<std::string>)> callback) {
    showGui = false;
    _fileDialogIsLoad = isLoad;
    _fileDialogPath = std::move(firstPath);
    // Saving needs a file name, so an empty path or one ending in a slash gets a default:
    // "levels/" becomes "levels/level.json". Loading leaves the path as given.
    if (!isLoad && (_fileDialogPath.empty() || _fileDialogPath.back() == '/'))
        _fileDialogPath += "level.json";
    _fileDialogCallback = std::move(callback);
}

void QEditorEraseDialog::AnswerFileDialog(std::optional<std::string> path) {
    // The state is reset before the callback runs, because the callback may call ShowFileDialog
    // again and its settings must survive.
    showGui = true;
    auto callback = std::move(_fileDialogCallback);
    _fileDialogCallback = nullptr;
    // An empty path is treated like Cancel, so callbacks receive either nothing or a text with
    // content.
    if (path && path->empty()) path.reset();
    if (callback) callback(std::move(path));
}

void QEditorEraseDialog::DrawFileDialog() {
    const glm::vec2 size = gui->DisplaySize();
    ImGui::SetNextWindowPos(ImVec2(size.x / 2.0f - 450.0f, size.y / 2.0f - 90.0f));
    ImGui::SetNextWindowSize(ImVec2(900.0f, 180.0f));
    ImGui::Begin(_fileDialogIsLoad ? "Load" : "Save", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted(_fileDialogIsLoad ? "*.json" : "*.json");
    char text[1024];
    // The copy stops at 1023 bytes to leave room for the terminator. The stored path is replaced
    // only when the field is edited, so a longer one stays whole until then.
    const std::size_t length = std::min(_fileDialogPath.size(), sizeof text - 1);
    std::copy_n(_fileDialogPath.begin(), length, text);
    text[length] = '\0';
    ImGui::SetNextItemWidth(860.0f);
    if (ImGui::InputText("##path", text, sizeof text)) _fileDialogPath = text;
    _buttonRects["##path"] = {ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y, ImGui::GetItemRectMax().x,
                              ImGui::GetItemRectMax().y};
    // The outer optional tells whether a button was pressed in this pass, the inner one whether a
    // path was given. Cancel therefore sets the outer one with an empty inner one.
    std::optional<std::optional<std::string>> answer;
    if (Button("OK", {120.0f, 40.0f})) answer.emplace(_fileDialogPath);
    ImGui::SameLine(0.0f, 20.0f);
    if (Button("Cancel", {120.0f, 40.0f})) answer.emplace(std::nullopt);
    ImGui::End();
    // Answered after End, so the callback never runs while this window is still being built.
    if (answer) AnswerFileDialog(*answer);
}

// --- One pass ---

bool QEditorEraseDialog::Button(const std::string& label, glm::vec2 size) {
    // Draws the button and records its screen rectangle under its label. Two buttons with one
    // label in the same pass would share an entry, and the later one would win.
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(size.x, size.y));
    const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
    _buttonRects[label] = {low.x, low.y, high.x, high.y};
    return pressed;
}

void QEditorEraseDialog::DrawGui() {
    // Emptied on every pass, so the rectangles describe only the controls drawn in the current
    // one.
    _buttonRects.clear();
    // Called ahead of the early returns, so the board can be dragged while the file dialog is
    // open, and letting go of the button is noticed there as well.
    DragBoard();
    if (!_inited || !gui) return;
    FitBackground();
    if (!showGui) {
        DrawFileDialog();
        return;
    }
    // A control of this pass may open the window: the pass ends as it began.
    const bool modal = _showTip;
    if (modal) ImGui::BeginDisabled();
    if (_mode == EditorMode::Play) {
        DrawPlayBar();
    } else {
        DrawEditScreen();
    }
    if (modal) ImGui::EndDisabled();
    // Drawn after EndDisabled so its own buttons respond. It tests _showTip afresh, so a tip
    // opened by a control in this pass appears at once.
    if (_showTip) DrawTip();
}

// While the right button is held the board follows the pointer; the first pass of a drag only
// notes where it started.
void QEditorEraseDialog::DragBoard() {
    if (!engine::Input::GetMouseButton(1)) {
        _lastMousePos.reset();
        return;
    }
    const glm::vec2 pointer = engine::Input::MousePosition();
    // Only the movement since the last pass is handed on: from (100, 50) to (108, 47) the board
    // moves by (8, -3).
    if (_lastMousePos && _mapController) _mapController->DragMapBoard(pointer - *_lastMousePos);
    _lastMousePos = pointer;
}

void QEditorEraseDialog::DrawEditScreen() {
    const glm::vec2 size = gui->DisplaySize();
    ImGui::SetNextWindowPos(ImVec2(0.0f, kMenuTop));
    // The panel starts at kMenuTop and ends 10 pixels above kPanelHeight, the height at which
    // MapArea lets the board begin.
    ImGui::SetNextWindowSize(ImVec2(size.x - kRightWidth, kPanelHeight - kMenuTop - 10.0f));
    ImGui::Begin("##left", nullptr, kPanelFlags);
    DrawMainMenu();
    ImGui::Separator();
    DrawLayerPanel();
    ImGui::End();
    DrawRightArea();
}

void QEditorEraseDialog::DrawMainMenu() {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(_fileName.empty() ? "#新文件" : _fileName.c_str());
    ImGui::SameLine();
    // The handlers run in the middle of the pass. A file dialog they open shows from the next pass
    // on, since showGui has already been tested.
    if (Button("试玩")) TestPlayMenu();
    ImGui::SameLine();
    if (Button("新建")) NewMenu();
    ImGui::SameLine();
    if (Button("加载")) LoadMenu();
    ImGui::SameLine();
    if (Button("保存")) SaveMenu();
    ImGui::SameLine();
    // Nothing is shared: the share dialog answers at once with no selection.
    if (Button("分享")) {
        showGui = false;
        showGui = true;
    }
    ImGui::SameLine();
    if (Button("另存为")) SaveAsMenu();
    ImGui::SameLine();
    if (Button("随机")) RandomMenu();
    ImGui::SameLine();
    if (Button("查找")) FindMenu();
}

void QEditorEraseDialog::DrawRightArea() {
    const glm::vec2 size = gui->DisplaySize();
    ImGui::SetNextWindowPos(ImVec2(size.x - kRightWidth, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(kRightWidth, size.y));
    ImGui::Begin("##right", nullptr, kPanelFlags);
    static const char* tabs[] = {"基础", "掉落", "AI测试"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) ImGui::SameLine();
        // Kept from before the button is drawn, because a press changes _rightTab; testing it
        // again would leave the style push and pop unpaired.
        const bool selected = i == _rightTab;
        if (selected) ImGui::PushStyleColor(ImGuiCol_Button, kSelected);
        if (Button(tabs[i], {120.0f, 0.0f})) _rightTab = i;
        if (selected) ImGui::PopStyleColor();
    }
    if (_rightTab == 0)
        DrawBasicTab();
    else if (_rightTab == 1)
        DrawDropsTab();
    else
        DrawAITab();
    // The move buttons sit at a fixed 60 pixels from the bottom, whatever height the tab above
    // them takes.
    const float bottom = size.y - 60.0f;
    ImGui::SetCursorPosY(bottom);
    const std::pair<const char*, QCoordinate> moves[] = {
        {"上移", {0, 1}}, {"下移", {0, -1}}, {"右移", {1, 0}}, {"左移", {-1, 0}}};
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) ImGui::SameLine();
        if (Button(moves[i].first, {100.0f, 40.0f})) {
            // The offset adds up over presses and the total is handed on, not the single step: two
            // presses to the right give (2, 0).
            _mapOffset = _mapOffset + moves[i].second;
            _mapController->UpdateOffset(_mapOffset);
        }
    }
    ImGui::End();
}

// Collects the texts whose characters InitUI asks the gui to add to its glyphs. Only the
// characters matter, so repeats and joined strings do no harm. A new label or message with
// characters not found here must be added to the list.
std::vector<std::string> QEditorEraseDialog::AllLabels() const {
    std::vector<std::string> labels = {
        "#新文件", "试玩", "新建", "加载", "保存", "分享", "另存为", "随机", "查找", "基础", "掉落", "AI测试",
        "上移", "下移", "右移", "左移", "步数", "时间", "起点", "终点", "删除", "白", "绿", "红",
        "确定要新建吗？", "确定要随机关卡吗？未保存的关卡会丢失！", "加载失败", "保存失败",
        "多页关卡不能在编辑器里打开", "不是整数", "宽度", "高度", "子区域宽度", "子区域高度", "预埋道具权重",
        "田字消权重", "小鸟权重", "礼盒权重", "小鸟总数", "小鸟最少", "刷新数量:", "地鼠洞", "地鼠",
        // the settings, drops and AI tabs and the play bar
        "总宽", "总高", "区域宽", "区域高", "确认", "默认", "拯救Lily", "多盘面", "盘面0123456789", "添加",
        "左", "右", "上", "下", "子盘面排序", "游戏模式", "元素使用新资源", "游戏道具", "道具1", "道具2",
        "道具3", "游戏目标", "普通元素", "小鸟", "目标数量", "掉落阀值", "自动计算", "生成点列表", "返回",
        "自动", "手动", "是否触发简单模式：", "开启简单模式", "计算次数不是整数", "取消", "批量", "起始关卡",
        "结束关卡", "增加步数", "批量测试", "检查全部关卡", "盘面测试目录", "全部通过", "目录不存在",
        // the save checks' messages
        "某个特殊掉落点的掉落的特殊元素数量不在0到之间", "制冰机下面有沙地或者果酱",
        "目标中有地毯但是盘面上却没有草地", "关卡目标数量需要在【1-3】之间", "关卡目标的个数不能为0！",
        "关卡目标的个数小于棋盘上的数量", "小熊关卡冰块下方没有小熊", "预设了未知元素",
        "预设了不可掉落的元素", "组纽扣配置不正确！", "神秘礼盒掉落权重配置不正确,全是0"};
    for (const auto& name : _layerMenu.names) labels.push_back(name);
    for (const auto& name : _objectGroupMenu.names) labels.push_back(name);
    for (const auto& [group, list] : _groupPalettes)
        for (const auto& name : list.names) labels.push_back(name);
    for (const auto* list : {&_iceMenu, &_woodMenu, &_lockChainMenu, &_bearMenu, &_puddingMenu, &_foamMenu})
        for (const auto& name : list->names) labels.push_back(name);
    for (const auto& name : _woodColorMenu.names) labels.push_back(name);
    for (const auto& name : _weightLayerMenu.names) labels.push_back(name);
    for (const auto& name : _otherLayerMenu.names) labels.push_back(name);
    for (const auto& name : _ladderMenu.names) labels.push_back(name);
    for (const auto* list : {&_normalTargets, &_countTargets, &_specialTargets})
        for (const auto& name : list->names) labels.push_back(name);
    // Drop and slot names are joined just to save entries; the result is never shown as a label.
    for (const CreatorPoint& slot : _creators)
        for (const DropCfgItem& item : slot.cfg) labels.push_back(item.name + slot.name);
    labels.push_back(
        "低余值元关准分利剩功单卡发均失导局差平度式弹成接推收数方时普最果标模次步比消率生百的目石简糖素续胜荐"
        "行触败运近进连通量钻间除集高：");  // the bot statistics' lines
    return labels;
}

}  // namespace QMatch3Editor

POMVALE_COMPONENT(QMatch3Editor::QEditorEraseDialog, "QMatch3Editor.QEditorEraseDialog", QGameDialogBase)
