#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/types/BoosterItem.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/tools/bot/QBotAI.h"
#include "game/tools/bot/QBotTaskCollections.h"
#include "game/tools/editor/EditorRecords.h"
#include "game/tools/editor/GuiList.h"
#include "game/tools/editor/QEditorBatchTest.h"
#include "game/tools/editor/QEditorEraseMapController.h"
#include "game/tools/editor/QEditorLevelCheck.h"
#include "game/tools/editor/QEditorMouseMenu.h"
#include "game/tools/editor/QEditorUIBuilder.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseMapExtraData;

namespace engine {
class GameObject;
class ImGuiLayer;
}  // namespace engine

namespace QMatch3Editor {

POMVALE_ENUM(Editor_Layer, int, Object = 0, Bear = 1, Ice = 2, Wood = 3, Foam = 4, Pudding = 5, LockChain = 6,
             WormHole = 7, Weight = 8, Other = 9)
POMVALE_ENUM(Editor_Other_Layer, int, Gen = 0, RemoveGen = 1, CollectionGen = 2, RemoveCollectionGen = 3,
             CollectPoint = 4, RemoveCollectPoint = 5)
POMVALE_ENUM(WeightMenu, int, Booster = 0, Cell = 1, Collection = 2, GiftBox = 3, Intro = 4)

// The level editor: the designers' desktop tool. It keeps the level in work on an editable board
// (through its controller), draws every control with the editor panels on a fresh pass each frame,
// paints cells, layers and elements where the board is clicked, and reads and writes level files,
// refusing to write a level that fails the save checks.
//
// Screen layout, in window pixels: the main menu bar and the layer panel across the top of the
// left area, the board under them, the right-hand tabs in the last 550 pixels.
class QEditorEraseDialog : public QGameDialogBase {
public:
    static void Describe(engine::ClassBuilder<QEditorEraseDialog>&) {}

    enum class EditorMode { Edit = 0, Play = 1 };
    static constexpr int Default_WormHole_COUNT = 20;
    static constexpr int MaxTarget = 4;
    static constexpr int kGeneratorSlots = 10;
    static constexpr float kRightWidth = 550.0f;
    static constexpr float kPanelHeight = 350.0f;  // taps this close to the top belong to the panels

    QEditorEraseDialog();
    ~QEditorEraseDialog() override;

    // Set by the scene before start-up.
    engine::Ref<engine::ImGuiLayer> gui;
    // Shown only while a test play runs: what covers the window beside the game's screen.
    engine::Ref<engine::GameObject> left, right;
    // Where the file dialogs start when nothing is remembered yet.
    std::filesystem::path levelFolder;
    // Where "error.log" goes, and what shows it to the designer (the desktop's viewer); set by the
    // scene. Without a viewer the file is only written.
    std::filesystem::path errorLogFolder;
    std::function<void(const std::filesystem::path&)> openErrorLog;

    // Start-up: the board, the panels and the listeners.
    void Init();
    bool inited() const { return _inited; }
    // One pass of the panels; the editor's panel layer calls it every frame.
    void DrawGui();

    void SetMode(EditorMode mode);
    EditorMode mode() const { return _mode; }
    // The confirmation window, with a callback for OK (true) and NO (false), or none.
    void ShowTip(std::string tip, std::function<void(bool)> callback = {});
    bool tipShown() const { return _showTip; }
    const std::string& tipText() const { return _tipStr; }
    void AnswerTip(bool ok);

    // The level record and the dialog's state.
    void Clear();
    QEraseMapData Save() const;
    void Load(const QEraseMapData& mapData);

    // File operations of the main menu bar; each answers whether it did what it was asked.
    bool LoadFile(const std::filesystem::path& path);
    // Checks the level and writes it to path; a failed check shows its message and writes nothing.
    bool SaveTo(const std::filesystem::path& path);
    // "保存": to the file in work, or through the save dialog for a new level.
    void SaveMenu();
    void SaveAsMenu();
    void LoadMenu();
    void NewMenu();
    void RandomMenu();
    void FindMenu();
    // A file of the level folder by name, as saved (the random level's answer).
    void LoadLevelOfFolder(const std::string& fileName);
    const std::string& fileName() const { return _fileName; }
    const std::string& filePath() const { return _filePath; }

    // The file dialog: open or save one file; the callback hears the path, or nothing when cancelled.
    void ShowFileDialog(bool isLoad, std::string firstPath,
                        std::function<void(std::optional<std::string>)> callback);
    bool fileDialogShown() const { return !showGui; }
    void AnswerFileDialog(std::optional<std::string> path);

    // A tap on a board cell, as the board's touch input reports it.
    void OnTouch(QCoordinate c);

    // The level settings: "确认" of the size box, the sub-board buttons, the target limit of one
    // pass, and the generator cells of the chosen slot redrawn after a weight changed.
    void ConfirmMapSize();
    void AddSubArea();
    void RemoveSubArea();
    void MoveSubArea(QCoordinate by);
    void LimitTargets();
    void UpdateDrop();
    // Makes c a generator of the chosen slot, showing the drops whose weight text is not "0".
    void SetDrop(QCoordinate c);
    int SubAreaCount() const;

    // Test play ("试玩") and the bot runs.
    void TestPlayMenu();
    void PlayGame(std::shared_ptr<const QEraseMapData> record, std::vector<BoosterItem> items);
    void ReturnEdit();
    void AIMove();
    int GetLevelId() const;
    std::shared_ptr<QEraseMapExtraData> GetMapExtraData(std::shared_ptr<const QEraseMapData> record) const;
    std::vector<BoosterItem> GetUsedItems() const;
    // "GO": the checks, then a simulation of _aiSimCount headless runs, one a frame.
    void StartSimulation();
    void RunAiSim(std::shared_ptr<const QEraseMapData> record, std::vector<BoosterItem> items);
    // "取消": stops every routine of the dialog and forgets the runs.
    void CancelRuns();
    // The run count as typed; a text that is no integer keeps the last count and says so.
    void SetSimCountText(const std::string& text);
    // The batch operations: the bot over a range of level files, the save checks over every level
    // of the level folder, the board tests of a folder.
    void TestLevels(std::function<void()> callback = {});
    void CheckAllLevel();
    void UnitTest(const std::filesystem::path& folder);
    const QBotTaskCollections& botCollection() const { return _botCollection; }
    bool isRunningAI() const { return _isRunningAI; }
    bool isChecking() const { return _levelCheck.isChecking; }

    QEditorEraseMapController& controller() { return *_mapController; }
    // The world rectangle the board is fitted into, worked out from the window.
    glm::vec4 MapArea() const;
    // Where the panels drew each button last frame, by label (window pixels: left, top, right, bottom).
    const std::map<std::string, glm::vec4>& buttonRects() const { return _buttonRects; }

    // Panel state, public for the panels' tests.
    GuiList<Editor_Layer> _layerMenu;
    GuiList<Editor_Element_Group> _objectGroupMenu;
    std::map<Editor_Element_Group, GuiList<QElementName>> _groupPalettes;
    GuiList<QElementName> _iceMenu, _woodMenu, _lockChainMenu, _bearMenu, _puddingMenu, _foamMenu;
    GuiList<LadderMenu> _ladderMenu;
    GuiList<ElementColor> _woodColorMenu, _gemColorMenu;
    std::array<GuiList<ElementColor>, 4> _colorBoxMenuArray;
    std::array<GuiList<ElementColor>, 5> _colorBottleMenuArray;
    GuiList<int> _buttonIndexMenu, _ladderIndexMenu;
    GuiList<WeightMenu> _weightLayerMenu;
    GuiList<Editor_Other_Layer> _otherLayerMenu;
    int _appleCount = 8;
    int _buttonIndex = 0;
    int _ladderIndex = 0;
    int _selectedWormHole = 1;
    int _wormHoleOperation = 0;
    std::array<std::array<QCoordinate, 2>, Default_WormHole_COUNT> wormHoles{};
    EditorItemBooster _itemBoosterMenu, _cellWeightMenu, _collectionWeightMenu, _giftBoxWeightMenu;

    // Level settings the record carries (edited by the settings panel).
    std::string _map_width = "9", _map_height = "11", _subArea_width = "9", _subArea_height = "11";
    std::string _map_limit = "20";
    bool _moveMode = true;
    int _mapType = 0;
    bool _sortAreaMap = false;
    std::optional<std::string> _introCellKey;
    std::vector<CreatorPoint> _creators;
    int _selectedCreator = 0;
    GuiList<QLvTarget> _normalTargets, _countTargets, _specialTargets;
    bool _normalTargetGroup = true;
    bool _birdTarget = false;
    EditorCollectionTarget _collectionTarget;
    QEditorMouseMenu _mouseMenu;
    int _subAreaIndex = 0;
    bool isEditingDrop = false;
    std::array<bool, 3> _levelItems{};
    // Test play and bot runs.
    bool _autoPlay = false;
    bool _openEasyMode = true;
    int _aiSimCount = 20;
    std::string _aiSimCountText = "20";
    std::optional<std::string> _inputError;
    QEditorBatchTest _batch;  // the range and extra moves of the batch bot test
    std::string _batchReport;
    QEditorLevelCheck _levelCheck;
    std::string _checkReport;  // the level being checked, the failing one, or "全部通过"
    std::string _unitTestPath;
    int _unitCount = 0, _unitPassed = 0;
    std::string _unitUnPassedMsg;
    // What the record holds that no panel edits: kept as it was loaded, so that saving keeps it.
    std::optional<QEraseMapData::CreatorData> _magicBoxCreator;
    int _jamBagCountLimit = -1;
    std::vector<QEraseMapData::Target> _otherTargets;
    // How the file in work spells what the game reads the same either way: a sub-area size of 0
    // for the board's, no queue lists where no column has pieces, only the creators it had. Saving
    // keeps its spelling, so a level opened and saved unchanged is written back as it was; a new
    // level is written in full.
    struct FileForm {
        bool zeroSubArea = false;
        bool noQueue = false;
        int creators = -1;                 // -1: all ten slots
        std::vector<std::string> layers;   // the file's order of layers
        std::vector<std::string> targets;  // the file's order of targets
        bool finalNewline = true;          // the text ends with a line break
    };
    // The text a file of the record holds.
    std::string LevelText(const QEraseMapData& record) const {
        return record.ToJsonText() + (_fileForm.finalNewline ? "\n" : "");
    }
    FileForm _fileForm;

private:
    void InitUI();
    void InitMap();
    // The board's background, grown to cover the whole window.
    void ShowBackground();
    void FitBackground();
    void InitDrops();
    void ResetWeights();
    void DrawEditScreen();
    void DrawMainMenu();
    void DrawRightArea();
    void DrawLayerPanel();
    void DrawObjectTab();
    void DrawTip();
    void DrawBasicTab();
    void DrawDropsTab();
    void DrawAITab();
    void DrawPlayBar();
    void DrawTargets();
    bool TextField(const std::string& id, std::string& text, float width);
    void InitPlay();
    // The record as a test play or a simulation takes it, after the checks; none when they fail.
    std::shared_ptr<const QEraseMapData> CheckedRecord();
    engine::Routine AIProcess(int count, std::shared_ptr<const QEraseMapData> record,
                              std::vector<BoosterItem> items);
    engine::Routine RunLevel(std::function<void()> callback);
    engine::Routine CheckLevels();
    engine::Routine ReturnEditNextFrame();
    void DrawFileDialog();
    void DragBoard();
    bool Button(const std::string& label, glm::vec2 size = glm::vec2(0.0f));
    bool PaletteBar(GuiList<QElementName>& list);
    template <typename T>
    bool ToolBar(GuiList<T>& list, float maxWidth = 0.0f);
    void SetObject(QCoordinate c);
    void PlaceWormHole(QCoordinate c);
    void ApplyHiddenLayer(QElementLayer layer, const GuiList<QElementName>& list, int before);
    bool CheckLevel(const QEraseMapData& record);
    bool PassesChecks();
    void KeepFileForm(QEraseMapData& record) const;
    void WriteLevel(const QEraseMapData& record, const std::filesystem::path& path);
    std::string RememberedPlace() const;
    std::vector<std::string> AllLabels() const;

    std::unique_ptr<QEditorEraseMapController> _mapController;
    EditorMode _mode = EditorMode::Edit;
    bool _inited = false;
    bool showGui = true;
    bool _showTip = false;
    std::string _tipStr;
    std::function<void(bool)> _tipCallback;
    std::string _fileName;
    std::string _filePath;
    QCoordinate _mapOffset = QCoordinate::zero;
    std::optional<glm::vec2> _lastMousePos;
    // The file dialog in work.
    bool _fileDialogIsLoad = true;
    std::string _fileDialogPath;
    std::function<void(std::optional<std::string>)> _fileDialogCallback;
    bool _isEditingWoodColor = false, _isEditingGemColor = false, _isEditingAppleCount = false;
    bool _isEditingButtonIndex = false, _isEditingLadderIndex = false, _isEditingWormHole = false;
    int _currentColorBoxMenu = -1, _currentColorBottleMenu = -1;
    std::map<std::string, glm::vec4> _buttonRects;
    int _logListener = -1;
    int _rightTab = 0;
    std::unique_ptr<QBotAI> _ai;
    QBotTaskCollections _botCollection;
    bool _isRunningAI = false;
};

}  // namespace QMatch3Editor
