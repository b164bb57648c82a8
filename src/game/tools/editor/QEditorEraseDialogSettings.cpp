// The level editor's right-hand tabs "基础" (board size, sub-boards, game mode, items, targets)
// and "掉落" (the generator slots and their drop weights).
#include <imgui.h>

#include <algorithm>
#include <charconv>

#include "base/Format.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/tools/editor/QEditorEraseDialog.h"

namespace QMatch3Editor {

namespace {

// Accepts the text only when the whole of it is one number that fits an int: "12" passes, while
// "", " 12", "+12", "12a" and an overflowing number fail. On "12a" the value has already been set
// to 12, so callers must go by the result and not by the value.
bool ParseInt(const std::string& text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// A group of controls under a rule.
void BeginBox(const char* id) {
    // Pushes an ID scope and opens a group, so each call needs a matching EndBox before the
    // function returns; an unbalanced ID or group stack trips ImGui's own checks.
    ImGui::Separator();
    ImGui::PushID(id);
    ImGui::BeginGroup();
}

void EndBox() {
    // Closes in the reverse order of BeginBox.
    ImGui::EndGroup();
    ImGui::PopID();
}

void Label(const char* text, float width) {
    ImGui::AlignTextToFramePadding();
    // The column is read before the text is drawn, so the control that follows starts at start +
    // width however long the text is, and the fields of a box line up.
    const float start = ImGui::GetCursorPosX();
    ImGui::TextUnformatted(text);
    ImGui::SameLine(start + width);
}

}  // namespace

bool QEditorEraseDialog::TextField(const std::string& id, std::string& text, float width) {
    char buffer[256];
    // ImGui edits a fixed buffer, so at most 255 bytes are shown. The string is written back only
    // on a change, which leaves a longer text whole until someone edits it.
    const std::size_t length = std::min(text.size(), sizeof buffer - 1);
    std::copy_n(text.begin(), length, buffer);
    buffer[length] = '\0';
    ImGui::SetNextItemWidth(width);
    const bool changed = ImGui::InputText(id.c_str(), buffer, sizeof buffer);
    if (changed) text = buffer;
    const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
    // The field's screen rectangle is stored under the plain id, without the ImGui ID stack, so
    // two fields with the same id would share one entry even in different scopes.
    _buttonRects[id] = {low.x, low.y, high.x, high.y};
    return changed;
}

// --- Size and sub-boards ---

void QEditorEraseDialog::ConfirmMapSize() {
    int width = 0, height = 0, subWidth = 0, subHeight = 0;
    // All four fields are checked before the controller is touched, so a bad entry leaves the
    // board as it was. Zero and negative sizes are refused with the same tip.
    if (!ParseInt(_map_width, width) || !ParseInt(_map_height, height) ||
        !ParseInt(_subArea_width, subWidth) || !ParseInt(_subArea_height, subHeight) || width <= 0 ||
        height <= 0 || subWidth <= 0 || subHeight <= 0) {
        ShowTip("不是整数");
        return;
    }
    _mapOffset = QCoordinate::zero;
    _mapController->SetSubAreaSize(subWidth, subHeight);
    _mapController->SetMapSize(width, height);
    _mapController->UpdateOffset(_mapOffset);
}

int QEditorEraseDialog::SubAreaCount() const {
    // Counts the extra sub-boards only, not the base board. Valid values of _subAreaIndex
    // therefore run from 0, the base, up to and including this count.
    return static_cast<int>(_mapController->eraseMap().subAreaCfgs().size());
}

void QEditorEraseDialog::AddSubArea() {
    if (SubAreaCount() > 1) return;  // a level has at most three boards
    _mapController->eraseMap().subAreaCfgs().push_back({QCoordinate::zero});
    // Read after the push, the count is the index of the new board: going from one extra to two
    // selects index 2, which is entry 1 of the list.
    _subAreaIndex = SubAreaCount();
    _mapController->UpdateSubArea();
}

void QEditorEraseDialog::RemoveSubArea() {
    auto& areas = _mapController->eraseMap().subAreaCfgs();
    if (areas.empty()) return;
    areas.pop_back();
    // The last board goes, whichever tab is chosen. Selecting the base board again keeps the index
    // from pointing past the shortened list.
    _subAreaIndex = 0;
    _mapController->UpdateSubArea();
}

// The base area lies where the board is: only an extra sub-board has a base point to move.
void QEditorEraseDialog::MoveSubArea(QCoordinate by) {
    auto& areas = _mapController->eraseMap().subAreaCfgs();
    if (_subAreaIndex <= 0 || _subAreaIndex > static_cast<int>(areas.size())) return;
    // Index 0 is the base board and has no entry in the list, hence the minus one: tab index 2
    // moves entry 1.
    QCoordinate& base = areas[static_cast<std::size_t>(_subAreaIndex - 1)].basePoint;
    base = base + by;
    _mapController->UpdateSubArea();
}

// --- Targets ---

// The first four target toggles that are on, in drawing order, stay on; the rest are cleared.
void QEditorEraseDialog::LimitTargets() {
    int accepted = 0;
    auto accept = [&accepted](bool& on) {
        if (!on) return;
        if (accepted < MaxTarget)
            ++accepted;
        else
            on = false;
    };
    for (auto& item : _normalTargets.items) {
        // With the group switched off its items are cleared and not just hidden, so they use up
        // none of the allowance. Their typed values stay.
        if (!_normalTargetGroup) item.selected = false;
        accept(item.selected);
    }
    accept(_birdTarget);
    for (auto& item : _countTargets.items) accept(item.selected);
    for (auto& item : _specialTargets.items) accept(item.selected);
}

void QEditorEraseDialog::DrawTargets() {
    // Runs before the checkboxes are drawn, so one tick too many shows for the current frame and
    // is cleared at the next draw. Because the order of the lists decides, ticking an early item
    // can push out a later one that was already on.
    LimitTargets();
    ImGui::Checkbox("普通元素", &_normalTargetGroup);
    if (_normalTargetGroup) {
        ImGui::Indent(30.0f);
        for (int i = 0; i < _normalTargets.count(); ++i) {
            auto& item = _normalTargets.GetItem(i);
            ImGui::PushID(i);
            ImGui::Checkbox(item.name.c_str(), &item.selected);
            ImGui::SameLine(150.0f);
            TextField("##normal" + item.name, item.value, 100.0f);
            ImGui::PopID();
        }
        ImGui::Unindent(30.0f);
    }
    ImGui::Checkbox("小鸟", &_birdTarget);
    if (_birdTarget) {
        ImGui::Indent(30.0f);
        Label("目标数量", 100.0f);
        TextField("##birdTotal", _collectionTarget.total, 100.0f);
        Label("掉落阀值", 100.0f);
        TextField("##birdMin", _collectionTarget.min, 100.0f);
        ImGui::Unindent(30.0f);
    }
    for (int i = 0; i < _countTargets.count(); ++i) {
        auto& item = _countTargets.GetItem(i);
        // The offsets 1000 and 2000 keep the ID scopes of the three target lists apart, as long as
        // a list stays under a thousand items.
        ImGui::PushID(1000 + i);
        ImGui::Checkbox(item.name.c_str(), &item.selected);
        if (item.selected) {
            ImGui::SameLine(150.0f);
            if (item.unlimited) {
                // An entry that cannot be counted from the board ("果汁") always takes a number.
                if (item.value == "auto") item.value = "1";
                TextField("##count" + item.name, item.value, 100.0f);
            } else {
                bool automatic = item.value == "auto";
                // The word "auto" in the value is itself the switch; there is no separate flag.
                // Unticking replaces it with "1" so that the number field opens with something
                // usable.
                if (ImGui::Checkbox("自动计算", &automatic)) item.value = automatic ? "auto" : "1";
                if (!automatic) {
                    ImGui::SameLine();
                    TextField("##count" + item.name, item.value, 100.0f);
                }
            }
        }
        ImGui::PopID();
    }
    for (int i = 0; i < _specialTargets.count(); ++i) {
        auto& item = _specialTargets.GetItem(i);
        ImGui::PushID(2000 + i);
        ImGui::Checkbox(item.name.c_str(), &item.selected);
        ImGui::PopID();
    }
}

// --- The tabs ---

void QEditorEraseDialog::DrawBasicTab() {
    BeginBox("##size");
    Label("总宽", 100.0f);
    TextField("##width", _map_width, 80.0f);
    ImGui::SameLine();
    Label("总高", 100.0f);
    TextField("##height", _map_height, 80.0f);
    Label("区域宽", 100.0f);
    TextField("##subWidth", _subArea_width, 80.0f);
    ImGui::SameLine();
    Label("区域高", 100.0f);
    TextField("##subHeight", _subArea_height, 80.0f);
    ImGui::SameLine();
    // The four size fields only edit text. The board changes when this button runs ConfirmMapSize.
    if (Button("确认", {0.0f, 40.0f})) ConfirmMapSize();
    GuiList<int> mapTypes;
    mapTypes.Add("默认", 0);
    mapTypes.Add("拯救Lily", 1);
    // The list is rebuilt on each draw, so the choice lives in _mapType: it is clamped into the
    // list, offered to the toolbar and read back afterwards.
    mapTypes.currentIndex = std::clamp(_mapType, 0, 1);
    ToolBar(mapTypes);
    _mapType = mapTypes.currentIndex;
    EndBox();

    BeginBox("##areas");
    ImGui::TextUnformatted("多盘面");
    const int extra = SubAreaCount();
    GuiList<int> tabs;
    for (int i = 1; i <= extra; ++i) tabs.Add(base::Format("盘面{0}", i), i - 1);
    // The tabs number the boards from 1 while the index starts at 0. With two extras there are
    // three tabs, and index 0 is the base board.
    tabs.Add("盘面" + std::to_string(extra + 1), extra);
    tabs.currentIndex = std::clamp(_subAreaIndex, 0, extra);
    ToolBar(tabs);
    // Stored before the buttons below, so a move in this frame acts on the tab just picked.
    _subAreaIndex = tabs.currentIndex;
    // Mirrors the limit in AddSubArea: with two extras the button is no longer offered.
    if (extra <= 1) {
        if (Button("添加")) AddSubArea();
        ImGui::SameLine();
    }
    if (extra >= 1) {
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.75f, 0.15f, 0.15f, 1.0f));
        if (Button("删除##area")) RemoveSubArea();
        ImGui::PopStyleColor();
        const std::pair<const char*, QCoordinate> moves[] = {
            {"左", {-1, 0}}, {"右", {1, 0}}, {"上", {0, 1}}, {"下", {0, -1}}};
        for (const auto& [label, by] : moves) {
            ImGui::SameLine();
            if (Button(label)) MoveSubArea(by);
        }
    } else {
        // Ends the line that SameLine left open after the add button; otherwise the sorting
        // checkbox would land beside it.
        ImGui::NewLine();
    }
    ImGui::Checkbox("子盘面排序", &_sortAreaMap);
    EndBox();

    BeginBox("##mode");
    ImGui::TextUnformatted("游戏模式");
    ImGui::Checkbox("步数", &_moveMode);
    if (_moveMode) {
        ImGui::SameLine();
        TextField("##limit", _map_limit, 50.0f);
    }
    ImGui::SameLine(0.0f, 25.0f);
    // This flag belongs to QEraseDefine and not to the dialog, so the tick affects whatever else
    // reads it.
    ImGui::Checkbox("元素使用新资源", &QEraseDefine::useNewElementResource);
    EndBox();

    BeginBox("##items");
    ImGui::TextUnformatted("游戏道具");
    for (std::size_t i = 0; i < _levelItems.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        ImGui::Checkbox(("道具" + std::to_string(i + 1)).c_str(), &_levelItems[i]);
    }
    EndBox();

    BeginBox("##targets");
    ImGui::TextUnformatted("游戏目标");
    // The list takes the remaining height less 70 pixels but never under 120: 300 left gives 230,
    // 150 left gives 120 and makes the tab itself overflow.
    ImGui::BeginChild("##targetScroll",
                      ImVec2(0.0f, std::max(120.0f, ImGui::GetContentRegionAvail().y - 70.0f)), true);
    DrawTargets();
    ImGui::EndChild();
    EndBox();
}

// Hands a square the selected slot together with the elements it can drop. Weights are compared as
// text, so exactly "0" leaves an element out.
void QEditorEraseDialog::SetDrop(QCoordinate c) {
    const CreatorPoint& slot = _creators[static_cast<std::size_t>(_selectedCreator)];
    std::vector<QElementName> dropping;
    for (const DropCfgItem& item : slot.cfg)
        if (item.weight != "0") dropping.push_back(item.type);
    _mapController->SetDrop(c, _selectedCreator, slot.type, dropping);
}

// Squares get their list of dropping elements when SetDrop runs, so after a weight edit the
// squares using this slot are set again.
void QEditorEraseDialog::UpdateDrop() {
    QEditorEraseMap& map = _mapController->eraseMap();
    for (int x = 0; x < _mapController->editWidth(); ++x)
        for (int y = 0; y < _mapController->editHeight(); ++y) {
            const auto* info = map.GetExtraInfo({x, y});
            if (info && info->dropIndex == _selectedCreator) SetDrop({x, y});
        }
}

void QEditorEraseDialog::DrawDropsTab() {
    GuiList<int> dropTabs;
    dropTabs.Add("生成点", 0);
    ToolBar(dropTabs);
    GuiList<CreatorType> creatorTypes;
    creatorTypes.Add("默认", CreatorType::Default);
    ToolBar(creatorTypes);
    const int type = static_cast<int>(creatorTypes.GetId());
    // _selectedCreator is a flat index, type * kGeneratorSlots + slot, so the division recovers
    // the type. When the type tab no longer matches, the first slot of the new type is selected.
    if (_selectedCreator / kGeneratorSlots != type) _selectedCreator = type * kGeneratorSlots;

    BeginBox("##slots");
    Label("生成点列表", 150.0f);
    const CreatorPoint& chosen = _creators[static_cast<std::size_t>(_selectedCreator)];
    const std::string current = chosen.GetName() + std::to_string(_selectedCreator - type * kGeneratorSlots);
    // The scope separates this button from the list entry below that carries the same caption.
    ImGui::PushID("slot");
    if (Button(current, {160.0f, 0.0f})) isEditingDrop = !isEditingDrop;
    ImGui::PopID();
    if (isEditingDrop) {
        for (int i = 0; i < kGeneratorSlots; ++i) {
            const int index = type * kGeneratorSlots + i;
            ImGui::SetCursorPosX(ImGui::GetCursorPosX() + 150.0f + ImGui::GetStyle().ItemSpacing.x);
            if (Button(_creators[static_cast<std::size_t>(index)].GetName() + std::to_string(i),
                       {160.0f, 0.0f})) {
                _selectedCreator = index;
                isEditingDrop = false;
            }
        }
    }
    EndBox();
    // While the slot list is open it replaces the weights. The return comes after EndBox, so the
    // ImGui stacks are balanced, and a slot picked above shows its weights in this same frame.
    if (isEditingDrop) return;

    ImGui::BeginChild("##weights", ImVec2(0.0f, ImGui::GetContentRegionAvail().y - 80.0f));
    auto& cfg = _creators[static_cast<std::size_t>(_selectedCreator)].cfg;
    for (std::size_t i = 0; i < cfg.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        Label(cfg[i].name.c_str(), 100.0f);
        // Fires on each changed character, so the board follows the typing without a confirm step.
        if (TextField("##weight" + cfg[i].name, cfg[i].weight, 100.0f)) UpdateDrop();
        ImGui::PopID();
    }
    ImGui::EndChild();
}

}  // namespace QMatch3Editor
