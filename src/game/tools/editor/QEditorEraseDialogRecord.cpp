// The level editor's level record and its files: the dialog's state to a record and back, the
// reset, and the file actions of the main menu bar.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "base/EnumNames.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/tools/editor/QEditorEraseDialog.h"
#include "game/tools/editor/QEditorEraseMapBoard.h"
#include "game/tools/editor/QEditorLevelCheck.h"

namespace QMatch3Editor {

namespace {

// The value under this key is either a folder, stored by the first save of a level, or a full file
// path, stored by loading and searching. RememberedPlace hands back whichever was stored last.
constexpr const char* kLevelPathsKey = "LEVEL_PATHS";

// The number has to fill the whole text: "12" and "-3" pass, while "", " 12", "+5" and "12a" fail.
// For "12a" the value has already become 12 when false is returned, so callers must use it only
// after true.
bool ReadInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// A number field of the level: a text that is no integer stops the save.
int NumberField(const std::string& text, const char* field) {
    int value = 0;
    if (!ReadInt(text, value))
        throw std::invalid_argument(std::string(field) + " 不是整数: \"" + text + "\"");
    return value;
}

// Counts and weights that are no integers count as 0.
int LooseNumber(const std::string& text) {
    int value = 0;
    return ReadInt(text, value) ? value : 0;
}

// The three weights share one name in the error message, so the message points to the group and
// quotes the faulty text.
void SaveWeights(const EditorItemBooster& set, QEraseMapData::ItemBoosterConfig& config, const char* name) {
    config.normal = NumberField(set.normalWeight, name);
    config.special1 = NumberField(set.special1Weight, name);
    config.special2 = NumberField(set.special2Weight, name);
}

void LoadWeights(const QEraseMapData::ItemBoosterConfig& config, EditorItemBooster& set) {
    set.normalWeight = std::to_string(config.normal);
    set.special1Weight = std::to_string(config.special1);
    set.special2Weight = std::to_string(config.special2);
}

// Binary mode keeps the line ends as they are stored, and LoadFile relies on that when it looks at
// the last character. A file that cannot be opened throws; an empty one gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A level file as the editor edits it: one page. A file of several pages is played page after
// page and the editor would keep only one of them, so it is not opened.
QEraseMapData ReadLevel(const std::filesystem::path& path, QEraseMapData::Reading reading) {
    const std::string text = ReadText(path);
    std::vector<QEraseMapData> pages =
        QEraseMapData::PagesFromJsonText(text, path.filename().string(), reading);
    // A file that yields no page at all is refused here too, so front() below has an element to
    // return.
    if (pages.size() != 1)
        throw std::runtime_error("多页关卡不能在编辑器里打开: " + path.filename().string());
    return std::move(pages.front());
}

// A result of -1 means the list does not offer this kind. Load uses that to try one list after the
// other.
int FindIndex(const GuiList<QLvTarget>& list, QLvTarget kind) {
    for (int i = 0; i < list.count(); ++i)
        if (list.GetId(i) == kind) return i;
    return -1;
}

}  // namespace

// --- Reset ---

void QEditorEraseDialog::Clear() {
    // Load calls this first and then fills in the record, so whatever a record leaves out falls
    // back to the values set here. The map controller is tested for null here, whereas Save and
    // Load need it to exist.
    _mapOffset = QCoordinate::zero;
    if (_mapController) _mapController->UpdateOffset(_mapOffset);
    _map_width = "9";
    _map_height = "11";
    _moveMode = true;
    _map_limit = "20";
    _mapType = 0;
    _sortAreaMap = false;
    _introCellKey.reset();
    _isEditingWoodColor = _isEditingGemColor = _isEditingAppleCount = false;
    _isEditingButtonIndex = _isEditingLadderIndex = _isEditingWormHole = false;
    _currentColorBoxMenu = _currentColorBottleMenu = -1;
    // Each menu starts on its own index, so the four boxes begin with four different choices, and
    // the five bottles below likewise.
    for (int i = 0; i < 4; ++i) _colorBoxMenuArray[static_cast<std::size_t>(i)].currentIndex = i;
    for (int i = 0; i < 5; ++i) _colorBottleMenuArray[static_cast<std::size_t>(i)].currentIndex = i;
    _buttonIndex = 0;
    _ladderIndex = 0;
    _wormHoleOperation = 0;
    _selectedWormHole = 1;
    _itemBoosterMenu = _cellWeightMenu = _collectionWeightMenu = _giftBoxWeightMenu = EditorItemBooster();
    _normalTargetGroup = true;
    _birdTarget = false;
    _collectionTarget = EditorCollectionTarget();
    _normalTargets = QEditorUIBuilder::BuildNormalTarget();
    _countTargets = QEditorUIBuilder::BuildCountTarget();
    _specialTargets = QEditorUIBuilder::BuildSpecialTarget();
    _weightLayerMenu.currentIndex = 0;
    // All pairs are emptied, so Load has to set just the ones its record lists.
    for (auto& pair : wormHoles) pair = {QCoordinate::invalid, QCoordinate::invalid};
    InitDrops();
    if (_mapController) _mapController->UpdateSubArea();
    _magicBoxCreator.reset();
    _jamBagCountLimit = -1;
    // These targets and the file form belong to the level loaded before. If they stayed, Save
    // would write the old level's targets into the next one and order it by the wrong file.
    _otherTargets.clear();
    _fileForm = FileForm();
}

// --- Dialog to record ---

QEraseMapData QEditorEraseDialog::Save() const {
    // The record is built from nothing and the dialog is not changed. The first number field that
    // holds no integer throws with its label, so callers have to catch and show the message; a
    // half-filled record never gets out.
    QEraseMapData record;
    record.width = NumberField(_map_width, "宽度");
    record.height = NumberField(_map_height, "高度");
    record.mapType = _mapType;
    record.sortAreaMap = _sortAreaMap;
    record.subAreaWidth = NumberField(_subArea_width, "子区域宽度");
    record.subAreaHeight = NumberField(_subArea_height, "子区域高度");
    record.limit = NumberField(_map_limit, "步数");
    record.mode = _moveMode ? QMapMode::MOVE : QMapMode::TIME;
    SaveWeights(_itemBoosterMenu, record.itemBoosterConfig, "预埋道具权重");
    SaveWeights(_cellWeightMenu, record.cellWeightConfig, "田字消权重");
    SaveWeights(_collectionWeightMenu, record.collectionWeightConfig, "小鸟权重");
    SaveWeights(_giftBoxWeightMenu, record.giftBoxWeightConfig, "礼盒权重");
    record.introCellKey = _introCellKey;
    _mouseMenu.Save(record);

    // A pair is written only when both ends lie on the board and differ. Skipped pairs leave no
    // gap: if slots 0 and 2 are set, the record holds them as 0 and 1, and they load back into
    // those slots.
    for (const auto& [from, to] : wormHoles)
        if (from.IsInBox(record.width, record.height) && to.IsInBox(record.width, record.height) &&
            from != to)
            record.wormHole.push_back({from, to});

    // Every slot is written, so that a creator's index is its slot's number.
    for (const CreatorPoint& slot : _creators) {
        QEraseMapData::CreatorData creator;
        creator.creatorType = static_cast<int>(slot.type);
        for (const DropCfgItem& item : slot.cfg) {
            // A weight that is zero, negative or not a number leaves the drop out of the record.
            // Load starts each drop at "0", so it returns as not dropped.
            const int weight = LooseNumber(item.weight);
            if (weight > 0) creator.elements.emplace_back(std::string(base::EnumName(item.type)), weight);
        }
        record.creators.push_back(std::move(creator));
    }

    // The targets are gathered list by list, in the editor's order; KeepFileForm later restores
    // the order of the file.
    const QEditorEraseMapController& board = *_mapController;
    for (const auto& item : _normalTargets.items)
        if (item.selected)
            record.targets.push_back({std::string(base::EnumName(item.id)), LooseNumber(item.value), false});
    for (const auto& item : _countTargets.items) {
        if (!item.selected) continue;
        QEraseMapData::Target target{std::string(base::EnumName(item.id)), 0, false};
        // An "auto" target is counted on the board at each save, so it follows the edits. The flag
        // is stored beside the number so that Load can show "auto" again instead of a fixed count.
        if (item.value == "auto") {
            target.count = board.CountTargetInMap(QTargetHelper::GetTargetLayer(item.id), item.id);
            target.autoCount = true;
        } else {
            target.count = LooseNumber(item.value);
        }
        record.targets.push_back(std::move(target));
    }
    for (const auto& item : _specialTargets.items) {
        if (!item.selected) continue;
        // Apart from coins, these counts are taken from the board at the time of saving, and the
        // dialog's value is not used.
        int count = 0;
        if (item.id == QLvTarget::JAM)
            count = board.CountCellWithoutJamInMap();
        else if (item.id == QLvTarget::SPECIAL_GRASS)
            count = QEraseDefine::CountCellWithSpecialGrassInMap(board.eraseMap());
        else if (item.id == QLvTarget::COIN)
            count = LooseNumber(item.value);  // coins come from the generators: the board holds none
        else
            count = board.CountTargetInMap(QTargetHelper::GetTargetLayer(item.id), item.id);
        record.targets.push_back({std::string(base::EnumName(item.id)), count, false});
    }
    if (_birdTarget) {
        // The total goes into the record twice, as the count of the COLLECTION target and in the
        // collection settings; reading it once keeps the two equal.
        const int total = NumberField(_collectionTarget.total, "小鸟总数");
        record.targets.push_back({"COLLECTION", total, false});
        record.collectionTarget.isTarget = true;
        // The birds the flags name; a level that loaded with other birds keeps them.
        if (_collectionTarget.collection1) record.collectionTarget.elements.push_back("COLLECTION1");
        if (_collectionTarget.collection2) record.collectionTarget.elements.push_back("COLLECTION2");
        if (_collectionTarget.collection3) record.collectionTarget.elements.push_back("COLLECTION3");
        // A bird target needs at least one element, so COLLECTION1 is written when none of the
        // three flags is set.
        if (record.collectionTarget.elements.empty()) record.collectionTarget.elements = {"COLLECTION1"};
        record.collectionTarget.total = total;
        record.collectionTarget.min = NumberField(_collectionTarget.min, "小鸟最少");
    } else {
        record.collectionTarget.isTarget = false;
    }
    // Targets that no list of the editor offers were set aside by Load and go back unchanged.
    for (const auto& target : _otherTargets) record.targets.push_back(target);
    record.magicBoxCreator = _magicBoxCreator;
    record.jamBagCountLimit = _jamBagCountLimit;

    // The board writes its part after the plain fields, and KeepFileForm comes last because it
    // sorts and trims what the earlier steps have put in.
    board.eraseMap().Save(record);
    board.Save(record);
    KeepFileForm(record);
    return record;
}

// A level that is opened and saved again should differ only where it was edited. This brings the
// record back to the form Load noted in _fileForm, such as its order of layers and its number of
// creators.
void QEditorEraseDialog::KeepFileForm(QEraseMapData& record) const {
    // The file gave no sub-area size, and the record now has one equal to the whole board, for
    // example 9 by 11 on a board of 9 by 11. It is written as 0 again. A smaller size, or a record
    // with sub-areas, is kept.
    if (_fileForm.zeroSubArea && record.subAreas.empty() && record.subAreaWidth == record.width &&
        record.subAreaHeight == record.height)
        record.subAreaWidth = record.subAreaHeight = 0;
    // The columns are dropped only when the file had none and all of them are empty. A single
    // filled column keeps the whole list, since a column's place in it matters.
    const bool queued = std::any_of(record.prePlacedElement.begin(), record.prePlacedElement.end(),
                                    [](const auto& column) { return !column.elements.empty(); });
    if (_fileForm.noQueue && !queued) record.prePlacedElement.clear();
    // Layers and targets the file listed keep its order; new ones follow in the editor's.
    auto byFile = [](const std::vector<std::string>& order, const std::string& name) {
        // A name the file did not list gets the position after the last one, and the stable sort
        // keeps such names in their own order. With a file order of A, B, the names C, B, D, A get
        // 2, 1, 2, 0 and come out as A, B, C, D.
        const auto at = std::find(order.begin(), order.end(), name);
        return at == order.end() ? order.size() : static_cast<std::size_t>(at - order.begin());
    };
    std::stable_sort(record.layers.begin(), record.layers.end(), [&](const auto& a, const auto& b) {
        return byFile(_fileForm.layers, a.layer) < byFile(_fileForm.layers, b.layer);
    });
    std::stable_sort(record.targets.begin(), record.targets.end(), [&](const auto& a, const auto& b) {
        return byFile(_fileForm.targets, a.name) < byFile(_fileForm.targets, b.name);
    });
    // A negative number means there is no file to follow, so every slot stays in the record.
    if (_fileForm.creators < 0) return;
    // The list may shrink to the file's length, but not below the highest creator that a generator
    // uses. If the file had 3 and a generator uses creator 5, at least 6 stay. Indices outside the
    // slots are ignored, which also keeps negative ones out of the cast.
    std::size_t keep = static_cast<std::size_t>(_fileForm.creators);
    for (const auto& gen : record.genPositions)
        if (gen.creator >= 0 && gen.creator < kGeneratorSlots)
            keep = std::max(keep, static_cast<std::size_t>(gen.creator) + 1);
    // Creators are removed from the end only, because a generator refers to its creator by index.
    // The first one that has elements stops the loop, even when it lies beyond the limit.
    while (record.creators.size() > keep && record.creators.back().elements.empty())
        record.creators.pop_back();
}

// --- Record to dialog ---

void QEditorEraseDialog::Load(const QEraseMapData& mapData) {
    // The reset has to come first: it empties _otherTargets and _fileForm, which are filled by
    // appending further down.
    Clear();
    _map_width = std::to_string(mapData.width);
    _map_height = std::to_string(mapData.height);
    _subArea_width = std::to_string(mapData.subAreaWidth);
    _subArea_height = std::to_string(mapData.subAreaHeight);
    _map_limit = std::to_string(mapData.limit);
    _mapType = mapData.mapType;
    _sortAreaMap = mapData.sortAreaMap;
    _moveMode = mapData.mode == QMapMode::MOVE;
    LoadWeights(mapData.itemBoosterConfig, _itemBoosterMenu);
    LoadWeights(mapData.cellWeightConfig, _cellWeightMenu);
    LoadWeights(mapData.collectionWeightConfig, _collectionWeightMenu);
    LoadWeights(mapData.giftBoxWeightConfig, _giftBoxWeightMenu);
    _mouseMenu.Load(mapData);
    _introCellKey = mapData.introCellKey;
    _magicBoxCreator = mapData.magicBoxCreator;
    _jamBagCountLimit = mapData.jamBagCountLimit;

    _mapController->Load(mapData);
    ShowBackground();

    // The pairs are added after the board is loaded, since the controller marks them on it. Both
    // ends get the same index, with true for the entrance. Pairs beyond the editor's slots are not
    // taken over.
    for (std::size_t i = 0; i < mapData.wormHole.size() && i < wormHoles.size(); ++i) {
        wormHoles[i] = {mapData.wormHole[i].from, mapData.wormHole[i].to};
        _mapController->AddWormHole(mapData.wormHole[i].from, true, static_cast<int>(i));
        _mapController->AddWormHole(mapData.wormHole[i].to, false, static_cast<int>(i));
    }

    InitDrops();
    // Slots for which the record has no creator keep what InitDrops gave them, and creators beyond
    // the last slot are not taken over.
    for (std::size_t i = 0; i < mapData.creators.size() && i < _creators.size(); ++i) {
        const auto& creator = mapData.creators[i];
        std::vector<DropCfgItem> cfg = QEditorUIBuilder::BuildDropCfg();
        // The builder's list comes with weights of its own. They are zeroed so that a drop the
        // record does not name counts as 0.
        for (DropCfgItem& item : cfg) item.weight = "0";
        for (const auto& entry : creator.elements) {
            const QElementName name = ParseElementName(entry.k);
            // The insert below can move the vector's storage, so the iterator is replaced by the
            // one that insert returns before the weight is written.
            auto at = std::find_if(cfg.begin(), cfg.end(),
                                   [name](const DropCfgItem& item) { return item.type == name; });
            // A drop the editor's list does not name (a jelly roll) is kept under its own name.
            if (at == cfg.end()) at = cfg.insert(cfg.end(), DropCfgItem(entry.k, name, "0"));
            at->weight = std::to_string(entry.v);
        }
        _creators[i] = CreatorPoint(std::move(cfg), static_cast<CreatorType>(creator.creatorType));
    }

    // Clear has just built the lists with the defaults for a new level. The selections are taken
    // out so that only the record's targets end up selected.
    for (auto& item : _normalTargets.items) item.selected = false;
    for (auto& item : _specialTargets.items) {
        item.selected = false;
        item.value.clear();
    }
    _normalTargetGroup = false;
    for (auto& item : _countTargets.items) {
        item.selected = false;
        item.value = "auto";
    }
    for (const auto& target : mapData.targets) {
        const QLvTarget kind = ParseLvTarget(target.name);
        // The lists are tried in the order count, special, normal, and the first that knows the
        // kind takes the target.
        if (int i = FindIndex(_countTargets, kind); i >= 0) {
            _countTargets.GetItem(i).selected = true;
            _countTargets.GetItem(i).value = target.autoCount ? "auto" : std::to_string(target.count);
        } else if (int s = FindIndex(_specialTargets, kind); s >= 0) {
            _specialTargets.GetItem(s).selected = true;
            // Save reads a typed number only for coins among the special targets, so only their
            // count is shown.
            if (kind == QLvTarget::COIN) _specialTargets.GetItem(s).value = std::to_string(target.count);
        } else if (int n = FindIndex(_normalTargets, kind); n >= 0) {
            _normalTargets.GetItem(n).selected = true;
            _normalTargets.GetItem(n).value = std::to_string(target.count);
            _normalTargetGroup = true;
        } else if (!(kind == QLvTarget::COLLECTION && mapData.collectionTarget.isTarget)) {
            // A kind no list offers (balloons, bubbles, a sixth colour) stays as the file has it.
            _otherTargets.push_back(target);
        }
    }

    _birdTarget = mapData.collectionTarget.isTarget;
    // The flags are cleared first and then gathered over the whole list, so a later name does not
    // undo an earlier match.
    _collectionTarget.collection1 = _collectionTarget.collection2 = _collectionTarget.collection3 = false;
    if (_birdTarget)
        for (const std::string& name : mapData.collectionTarget.elements) {
            _collectionTarget.collection1 = _collectionTarget.collection1 || name == "COLLECTION1";
            _collectionTarget.collection2 = _collectionTarget.collection2 || name == "COLLECTION2";
            _collectionTarget.collection3 = _collectionTarget.collection3 || name == "COLLECTION3";
        }
    _collectionTarget.min = std::to_string(mapData.collectionTarget.min);
    _collectionTarget.total = std::to_string(mapData.collectionTarget.total);
    // These notes are taken from the record as it was read, before the editor fills in its own
    // sizes, columns and slots. KeepFileForm compares against them on each save.
    _fileForm.zeroSubArea = mapData.subAreaWidth <= 0 && mapData.subAreaHeight <= 0;
    _fileForm.noQueue = mapData.prePlacedElement.empty();
    _fileForm.creators = static_cast<int>(mapData.creators.size());
    for (const auto& layer : mapData.layers) _fileForm.layers.push_back(layer.layer);
    for (const auto& target : mapData.targets) _fileForm.targets.push_back(target.name);
}

// --- Files ---

std::string QEditorEraseDialog::RememberedPlace() const {
    const std::string stored = base::Preferences::Shared().GetString(kLevelPathsKey);
    if (!stored.empty()) return stored;
    // Joining with an empty name adds the trailing separator, so the path reads as a folder and
    // not as a file to select.
    return (levelFolder / "").string();
}

bool QEditorEraseDialog::LoadFile(const std::filesystem::path& path) {
    try {
        // Reading throws before Load touches the dialog, so a file that cannot be parsed or has
        // several pages leaves the current level in place.
        QEraseMapData record = ReadLevel(path, QEraseMapData::Reading::Fixed);
        Load(record);
        // The record does not tell whether the text ended in a line break, so the file is read
        // again for it. This has to follow Load, whose reset would wipe the note.
        const std::string text = ReadText(path);
        _fileForm.finalNewline = !text.empty() && text.back() == '\n';
    } catch (const std::exception& error) {
        base::Log::Error(std::string("editor: ") + error.what());
        ShowTip(std::string("加载失败: ") + error.what());
        return false;
    }
    // The name and folder change only after a successful load, so after a failed read SaveMenu
    // still writes to the file that was open before.
    _fileName = path.filename().string();
    _filePath = path.parent_path().string();
    return true;
}

bool QEditorEraseDialog::CheckLevel(const QEraseMapData& record) {
    bool failed = false;
    // The checks run on the JSON text, the form that is stored, rather than on the record. Any
    // message counts as a failure, and the flag is read right after the call, so it relies on the
    // messages arriving during it.
    QEditorLevelCheck::CheckText(record.ToJsonText(), _fileName, [this, &failed](const std::string& message) {
        failed = true;
        ShowTip(message);
    });
    return !failed;
}

void QEditorEraseDialog::WriteLevel(const QEraseMapData& record, const std::filesystem::path& path) {
    base::WriteAtomically(path, LevelText(record));
}

// The level is built and checked before the file is touched, so a failure in either step leaves
// the stored level as it was. The dialog's file name is not changed here; a caller that wants the
// level to move to the new path does that itself.
bool QEditorEraseDialog::SaveTo(const std::filesystem::path& path) {
    try {
        const QEraseMapData record = Save();
        if (!CheckLevel(record)) return false;
        WriteLevel(record, path);
    } catch (const std::exception& error) {
        base::Log::Error(std::string("editor: ") + error.what());
        ShowTip(std::string("保存失败: ") + error.what());
        return false;
    }
    base::Log::Info("save sucessfully at " + path.string());
    return true;
}

// The level as the dialog holds it passes the checks; a failure shows its message.
bool QEditorEraseDialog::PassesChecks() {
    try {
        return CheckLevel(Save());
    } catch (const std::exception& error) {
        ShowTip(std::string("保存失败: ") + error.what());
        return false;
    }
}

void QEditorEraseDialog::SaveMenu() {
    if (!_fileName.empty() && !_filePath.empty()) {
        SaveTo(std::filesystem::path(_filePath) / _fileName);
        return;
    }
    // The level is checked before the file dialog opens, so nobody picks a place for a level that
    // cannot be saved. SaveTo builds and checks it again, as the dialog may have changed by then.
    if (!PassesChecks()) return;
    engine::Ref<QEditorEraseDialog> self(this);
    ShowFileDialog(false, RememberedPlace(), [self](std::optional<std::string> path) {
        if (!self || !path) return;
        const std::filesystem::path file(*path);
        // The name is taken over only after the file has been written. After a failure the level
        // stays unnamed and the next save asks again.
        if (!self->SaveTo(file)) return;
        self->_fileName = file.filename().string();
        self->_filePath = file.parent_path().string();
        base::Preferences::Shared().SetString(kLevelPathsKey, (file.parent_path() / "").string());
        base::Preferences::SaveShared();
    });
}

void QEditorEraseDialog::SaveAsMenu() {
    if (!PassesChecks()) return;
    engine::Ref<QEditorEraseDialog> self(this);
    // The open level keeps its own name and folder, so a later plain save still goes to the
    // original file and not to the copy.
    ShowFileDialog(false, (levelFolder / "").string(), [self](std::optional<std::string> path) {
        if (self && path) self->SaveTo(*path);
    });
}

void QEditorEraseDialog::LoadMenu() {
    engine::Ref<QEditorEraseDialog> self(this);
    ShowFileDialog(true, RememberedPlace(), [self](std::optional<std::string> path) {
        if (!self || !path) return;
        // The place is remembered only when the file has loaded.
        if (!self->LoadFile(*path)) return;
        base::Preferences::Shared().SetString(kLevelPathsKey, *path);
        base::Preferences::SaveShared();
    });
}

void QEditorEraseDialog::NewMenu() {
    engine::Ref<QEditorEraseDialog> self(this);
    ShowTip("确定要新建吗？", [self](bool ok) {
        if (!self || !ok) return;
        // With the name cleared, the next save asks for a place instead of overwriting the level
        // that was open.
        self->_fileName.clear();
        self->_filePath.clear();
        self->Clear();
        // The size has to agree with the "9" and "11" that Clear writes into the size fields,
        // because Save takes the width and height from those texts.
        self->_mapController->InitMap(9, 11, 9, 11);
        self->_mapController->FillDefaultMap();
        self->ShowBackground();
    });
}

void QEditorEraseDialog::RandomMenu() {
    engine::Ref<QEditorEraseDialog> self(this);
    ShowTip("确定要随机关卡吗？未保存的关卡会丢失！", [self](bool ok) {
        if (!self || !ok) return;
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(self->levelFolder, error))
            if (entry.path().extension() == ".json" &&
                entry.path().string().find("meta") == std::string::npos)
                files.push_back(entry.path().filename().string());
        // A missing folder ends here as well: the error code turns it into an empty list, and
        // nothing is loaded.
        if (files.empty()) return;
        std::sort(files.begin(), files.end());
        // The pick is used as an index, so it relies on Range leaving out its upper bound.
        const int pick = base::Random::Shared().Range(0, static_cast<int>(files.size()));
        self->GetEventComp().Send(GameEvents::EditorLoadLevel::Create(files[static_cast<std::size_t>(pick)]));
    });
}

void QEditorEraseDialog::LoadLevelOfFolder(const std::string& fileName) {
    try {
        // This reads the level as it was saved, whereas LoadFile asks for the fixed reading. The
        // name is set only when the load succeeds; _filePath and the remembered place are not
        // touched.
        Load(ReadLevel(levelFolder / fileName, QEraseMapData::Reading::AsSaved));
        _fileName = fileName;
    } catch (const std::exception& error) {
        base::Log::Error(std::string("editor: ") + error.what());
        ShowTip(std::string("加载失败: ") + error.what());
    }
}

void QEditorEraseDialog::FindMenu() {
    engine::Ref<QEditorEraseDialog> self(this);
    ShowFileDialog(true, RememberedPlace(), [self](std::optional<std::string> path) {
        if (!self || !path) return;
        base::Preferences::Shared().SetString(kLevelPathsKey, *path);
        try {
            const QEraseMapData chosen = ReadLevel(*path, QEraseMapData::Reading::Fixed);
            std::vector<std::filesystem::path> files;
            // Without an error code, a folder that cannot be opened throws, and the handler below
            // logs it.
            for (const auto& entry : std::filesystem::directory_iterator(self->levelFolder))
                if (entry.path().extension() == ".json") files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            // A file that cannot be read ends the search there.
            for (const auto& file : files) {
                const std::vector<QEraseMapData> pages =
                    QEraseMapData::PagesFromJsonText(ReadText(file), file.filename().string());
                // Of a file with several pages only the last is compared. A match goes to the log
                // by name without its extension, "12" for "12.json", and the search goes on, so
                // several matches can be listed.
                if (pages.back().IsAlmostSame(chosen)) base::Log::Error(file.stem().string());
            }
        } catch (const std::exception& error) {
            base::Log::Error(std::string("editor: ") + error.what());
        }
    });
}

}  // namespace QMatch3Editor
