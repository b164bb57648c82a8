// The layer panel of the level editor and what a tap on the board does with the chosen tool.
#include <imgui.h>

#include "base/EnumNames.h"
#include "engine/gui/imgui/ImGuiLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/tools/editor/QEditorEraseDialog.h"
#include "game/tools/editor/QEditorEraseMapBoard.h"

namespace QMatch3Editor {

namespace {

// Button colour of the chosen entry, shared by the tool bars, the palettes and the group buttons
// of the object tab.
const ImVec4 kSelected(0.86f, 0.45f, 0.12f, 1.0f);
// Side of a palette picture in pixels, before the 4 pixels of padding that PaletteBar adds on each
// side.
constexpr float kIcon = 46.0f;

// The palette picture of an element: its sprite in the element atlas; none for the names that
// only mark a square.
std::shared_ptr<const engine::Sprite> Icon(QElementName name) {
    // A null result is normal here: PaletteBar then draws a blank button of the same size, so
    // these entries can still be chosen.
    if (name == QElementName::NULL_ || name == QElementName::AIR || name == QElementName::EMPTY ||
        name == QElementName::RANDOM)
        return nullptr;
    return QMatch3::QEraseElementView::ElementSprite(name);
}

}  // namespace

// Draws the list as a row of buttons and moves currentIndex to the pressed one. True means the
// choice changed in this pass; pressing the entry already chosen gives false, so pickers that
// close on true stay open. A maxWidth of 0 turns wrapping off.
template <typename T>
bool QEditorEraseDialog::ToolBar(GuiList<T>& list, float maxWidth) {
    bool changed = false;
    float used = 0.0f;
    for (int i = 0; i < list.count(); ++i) {
        const std::string& label = list.names[static_cast<std::size_t>(i)];
        const float width = ImGui::CalcTextSize(label.c_str()).x + ImGui::GetStyle().FramePadding.x * 2.0f;
        if (i > 0) {
            used += ImGui::GetStyle().ItemSpacing.x;
            // Wraps by leaving out SameLine, which lets ImGui start a new row. With a limit of
            // 200, spacing 8 and buttons 90 wide, the second ends at 188 and stays; the third
            // would end at 286, so it starts a new row and used restarts from 0 before its own
            // width is added.
            if (maxWidth > 0.0f && used + width > maxWidth)
                used = 0.0f;
            else
                ImGui::SameLine();
        }
        used += width;
        // Taken before the button is drawn, because a press changes currentIndex. Testing the
        // index again at the pop could leave the style stack unbalanced.
        const bool selected = i == list.currentIndex;
        if (selected) ImGui::PushStyleColor(ImGuiCol_Button, kSelected);
        // The index goes into the ImGui ID, so two entries with the same label still react
        // separately.
        ImGui::PushID(i);
        if (Button(label)) {
            changed = list.currentIndex != i;
            list.currentIndex = i;
        }
        ImGui::PopID();
        if (selected) ImGui::PopStyleColor();
    }
    return changed;
}

// The template body lives in this source file, so another source file can only link against the
// types instantiated here. A ToolBar call elsewhere with a new list type needs its own line; the
// types used by the functions below are instantiated by their use.
template bool QEditorEraseDialog::ToolBar<int>(GuiList<int>&, float);
template bool QEditorEraseDialog::ToolBar<CreatorType>(GuiList<CreatorType>&, float);

// One palette as a row of pictures with their labels; the chosen entry is framed.
bool QEditorEraseDialog::PaletteBar(GuiList<QElementName>& list) {
    // Becomes true only when the press moves the choice, as in ToolBar. Callers that need the old
    // entry must save currentIndex before the call, since it is already overwritten on return.
    bool changed = false;
    for (int i = 0; i < list.count(); ++i) {
        const auto& item = list.GetItem(i);
        if (i > 0) ImGui::SameLine();
        ImGui::BeginGroup();
        // Needed for both kinds of button: blank ones all share the label "##blank", and this form
        // of ImageButton takes its ID from the texture, which sprites of one atlas have in common.
        ImGui::PushID(i);
        const bool selected = i == list.currentIndex;
        if (selected) ImGui::PushStyleColor(ImGuiCol_Button, kSelected);
        bool pressed = false;
        const auto sprite = Icon(item.id);
        if (sprite && sprite->texture) {
            const glm::vec4 uv = sprite->Uv();
            // ImGui wants the top left corner first and the bottom right second. The two vertical
            // coordinates are therefore passed swapped, w for the top edge and y for the bottom.
            pressed = ImGui::ImageButton(static_cast<ImTextureID>(sprite->texture.get()),
                                         ImVec2(kIcon, kIcon), ImVec2(uv.x, uv.w), ImVec2(uv.z, uv.y), 4);
        } else {
            // Matches the outer size of a picture button: 46 plus 4 pixels of padding on both
            // sides makes 54, so the row stays even.
            pressed = ImGui::Button("##blank", ImVec2(kIcon + 8.0f, kIcon + 8.0f));
        }
        // The rectangle belongs to the last item drawn, so it must be read before the label text
        // is added; otherwise the text's rectangle would be recorded. The entry's name is the key,
        // and a later button of the same name replaces it.
        const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
        _buttonRects[item.name] = {low.x, low.y, high.x, high.y};
        if (selected) ImGui::PopStyleColor();
        ImGui::TextUnformatted(item.name.c_str());
        ImGui::PopID();
        ImGui::EndGroup();
        if (pressed) {
            changed = list.currentIndex != i;
            list.currentIndex = i;
        }
    }
    return changed;
}

// The NULL_ entry of a palette stands for hiding its layer on the board. SetLayerShow is called
// only when the choice moves onto or off that entry; going from one visible element to another
// leaves the layer alone. The parameter before is the index that was chosen ahead of the press.
void QEditorEraseDialog::ApplyHiddenLayer(QElementLayer layer, const GuiList<QElementName>& list,
                                          int before) {
    const bool wasHidden = list.GetId(before) == QElementName::NULL_;
    const bool hidden = list.GetId() == QElementName::NULL_;
    if (wasHidden != hidden) _mapController->SetLayerShow(layer, !hidden);
}

// Draws the layer buttons, then the tools of the chosen layer. The choices are left in the menus
// and index members, where OnTouch reads them when a cell is tapped, so nothing is painted from
// here.
void QEditorEraseDialog::DrawLayerPanel() {
    ToolBar(_layerMenu);
    const Editor_Layer layer = _layerMenu.GetId();
    // Worked out afresh on each pass from the chosen layer and weight menu, so leaving the Weight
    // layer takes the booster and cell displays off the board without a separate step.
    _mapController->SetItemBoosterDisplay(layer == Editor_Layer::Weight &&
                                          _weightLayerMenu.GetId() == WeightMenu::Booster);
    _mapController->SetCellWeightDisplay(layer == Editor_Layer::Weight &&
                                         _weightLayerMenu.GetId() == WeightMenu::Cell);
    _mapController->SetCollectionWeightDisplay(false);
    _mapController->SetGiftBoxWeightDisplay(false);
    _mapController->SetIntroCellDisplay(false);
    // For palettes with a hiding entry: the old index is saved first because PaletteBar overwrites
    // it, and ApplyHiddenLayer has to compare both.
    auto hiding = [this](GuiList<QElementName>& list, QElementLayer on) {
        const int before = list.currentIndex;
        if (PaletteBar(list)) ApplyHiddenLayer(on, list, before);
    };
    switch (layer) {
        case Editor_Layer::Object:
            DrawObjectTab();
            break;
        case Editor_Layer::Bear:
            PaletteBar(_bearMenu);
            break;
        case Editor_Layer::Ice:
            hiding(_iceMenu, QElementLayer::ICE);
            break;
        case Editor_Layer::Wood: {
            hiding(_woodMenu, QElementLayer::WOOD);
            ImGui::SameLine();
            // ImGui shows only the text before "##", while the whole string makes the ID. The
            // button can thus show the current colour and stay distinct from the entry of that
            // name in the open list.
            if (Button(_woodColorMenu.names[static_cast<std::size_t>(_woodColorMenu.currentIndex)] + "##wood",
                       {120.0f, 0.0f}))
                _isEditingWoodColor = !_isEditingWoodColor;
            // The list is drawn only while open, and a changed choice closes it. Pressing the
            // current colour again leaves it open; the button above closes it as well.
            if (_isEditingWoodColor && ToolBar(_woodColorMenu)) _isEditingWoodColor = false;
            break;
        }
        case Editor_Layer::Foam:
            hiding(_foamMenu, QElementLayer::FOAM);
            break;
        case Editor_Layer::LockChain:
            PaletteBar(_lockChainMenu);
            break;
        case Editor_Layer::Pudding:
            hiding(_puddingMenu, QElementLayer::PUDDING);
            break;
        case Editor_Layer::WormHole: {
            const std::string pair =
                _selectedWormHole == 0 ? std::string("删除") : std::to_string(_selectedWormHole);
            if (Button(pair + "##pair", {80.0f, 0.0f})) _isEditingWormHole = !_isEditingWormHole;
            ImGui::SameLine();
            // This list is rebuilt on each pass, so the choice is kept in _wormHoleOperation and
            // copied in and out around the tool bar. Index 0 is the start and 1 the end, the same
            // order as the inner array of wormHoles.
            GuiList<int> ends;
            ends.Add("起点", 0);
            ends.Add("终点", 1);
            ends.currentIndex = _wormHoleOperation;
            ToolBar(ends, 200.0f);
            _wormHoleOperation = ends.currentIndex;
            if (_isEditingWormHole) {
                GuiList<int> pairs;
                // The delete entry takes index 0 so that pair number i sits at index i. That lets
                // currentIndex serve directly as _selectedWormHole, where 0 means delete and 1 to
                // 20 name a pair.
                pairs.Add("删除", 0);
                for (int i = 1; i <= Default_WormHole_COUNT; ++i) pairs.Add(std::to_string(i), i);
                pairs.currentIndex = _selectedWormHole;
                if (ToolBar(pairs, ImGui::GetContentRegionAvail().x)) _isEditingWormHole = false;
                _selectedWormHole = pairs.currentIndex;
            }
            break;
        }
        case Editor_Layer::Weight: {
            ToolBar(_weightLayerMenu);
            // A reference, so the class choice and the three texts below are written straight into
            // the set. OnTouch makes the same split between Booster and the rest; the two must
            // stay in step.
            EditorItemBooster& set =
                _weightLayerMenu.GetId() == WeightMenu::Booster ? _itemBoosterMenu : _cellWeightMenu;
            GuiList<int> classes;
            classes.Add("白", 0);
            classes.Add("绿", 1);
            classes.Add("红", 2);
            classes.currentIndex = set.selectedIndex;
            ToolBar(classes, 300.0f);
            set.selectedIndex = classes.currentIndex;
            // The three texts follow the class buttons on one row. InputText edits a plain
            // character buffer, so each text is copied out and written back only when ImGui
            // reports an edit.
            for (std::string* field : {&set.normalWeight, &set.special1Weight, &set.special2Weight}) {
                ImGui::SameLine();
                char text[32];
                // Leaves one byte for the terminator: at most 31 bytes reach the buffer. A longer
                // text is shown cut, and the stored string keeps its full length until the field
                // is edited.
                const std::size_t length = std::min(field->size(), sizeof text - 1);
                std::copy_n(field->begin(), length, text);
                text[length] = '\0';
                // All three fields use the label "##w"; the address of each string gives them
                // separate IDs. Without it ImGui would treat them as one field.
                ImGui::PushID(field);
                ImGui::SetNextItemWidth(100.0f);
                if (ImGui::InputText("##w", text, sizeof text)) *field = text;
                ImGui::PopID();
            }
            break;
        }
        case Editor_Layer::Other:
            ToolBar(_otherLayerMenu);
            break;
        default:
            break;
    }
}

void QEditorEraseDialog::DrawObjectTab() {
    // 21 groups in rows of nine.
    GuiList<Editor_Element_Group>& groups = _objectGroupMenu;
    for (int i = 0; i < groups.count(); ++i) {
        // Indices 9 and 18 start new rows because SameLine is skipped for them.
        if (i % 9 != 0) ImGui::SameLine();
        const bool selected = i == groups.currentIndex;
        if (selected) ImGui::PushStyleColor(ImGuiCol_Button, kSelected);
        if (Button(groups.names[static_cast<std::size_t>(i)])) groups.currentIndex = i;
        if (selected) ImGui::PopStyleColor();
    }
    const Editor_Element_Group group = groups.GetId();
    // Ladders are handled apart, with an index and a menu of their own, and the function returns
    // before the palette lookup. SetObject branches in the same way.
    if (group == Editor_Element_Group::Ladder) {
        if (Button(std::to_string(_ladderIndex) + "##ladder", {60.0f, 0.0f}))
            _isEditingLadderIndex = !_isEditingLadderIndex;
        ImGui::SameLine();
        ToolBar(_ladderMenu);
        if (_isEditingLadderIndex) {
            // _ladderIndex is the value that counts. The menu is set from it before drawing and
            // read back after, which relies on each entry's position being equal to its ladder
            // index.
            _ladderIndexMenu.currentIndex = _ladderIndex;
            if (ToolBar(_ladderIndexMenu)) _isEditingLadderIndex = false;
            _ladderIndex = _ladderIndexMenu.currentIndex;
        }
        return;
    }
    // Looking up with square brackets adds an empty list when the group has no palette yet.
    PaletteBar(_groupPalettes[group]);
    auto colourPicker = [this](GuiList<ElementColor>& list, bool& open, const std::string& id) {
        ImGui::SameLine();
        if (Button(list.names[static_cast<std::size_t>(list.currentIndex)] + "##" + id, {120.0f, 0.0f}))
            open = !open;
    };
    switch (group) {
        case Editor_Element_Group::AppleBox:
            ImGui::SameLine();
            if (Button(std::to_string(_appleCount) + "##apples", {120.0f, 0.0f}))
                _isEditingAppleCount = !_isEditingAppleCount;
            if (_isEditingAppleCount) {
                // Counts start at 1 but positions at 0, hence the shift both ways: a count of 8
                // selects position 7, and pressing "3" gives position 2, stored as 3.
                GuiList<int> counts;
                for (int i = 1; i <= 8; ++i) counts.Add(std::to_string(i), i);
                counts.currentIndex = _appleCount - 1;
                if (ToolBar(counts)) _isEditingAppleCount = false;
                _appleCount = counts.currentIndex + 1;
            }
            break;
        case Editor_Element_Group::ColorBox:
        case Editor_Element_Group::ColorBottle: {
            const bool box = group == Editor_Element_Group::ColorBox;
            const int slots = box ? 4 : 5;
            // Holds the slot whose colour list is open, or -1 for none, so at most one list of the
            // group is open. Boxes and bottles remember theirs separately; the reference lets the
            // code below serve both.
            int& current = box ? _currentColorBoxMenu : _currentColorBottleMenu;
            for (int s = 0; s < slots; ++s) {
                GuiList<ElementColor>& list = box ? _colorBoxMenuArray[static_cast<std::size_t>(s)]
                                                  : _colorBottleMenuArray[static_cast<std::size_t>(s)];
                ImGui::SameLine();
                // Several slots may show the same colour name. The slot number in the hidden part
                // of the label keeps their IDs apart.
                if (Button(list.names[static_cast<std::size_t>(list.currentIndex)] + "##slot" +
                               std::to_string(s),
                           {120.0f, 0.0f}))
                    current = current == s ? -1 : s;
            }
            if (current >= 0) {
                GuiList<ElementColor>& list = box ? _colorBoxMenuArray[static_cast<std::size_t>(current)]
                                                  : _colorBottleMenuArray[static_cast<std::size_t>(current)];
                if (ToolBar(list)) current = -1;
            }
            break;
        }
        case Editor_Element_Group::Button: {
            ImGui::SameLine();
            if (Button(std::to_string(_buttonIndex) + "##buttonIndex", {60.0f, 0.0f}))
                _isEditingButtonIndex = !_isEditingButtonIndex;
            if (_isEditingButtonIndex) {
                _buttonIndexMenu.currentIndex = _buttonIndex;
                if (ToolBar(_buttonIndexMenu)) _isEditingButtonIndex = false;
                _buttonIndex = _buttonIndexMenu.currentIndex;
            }
            break;
        }
        case Editor_Element_Group::GemMine:
            colourPicker(_gemColorMenu, _isEditingGemColor, "gem");
            if (_isEditingGemColor && ToolBar(_gemColorMenu)) _isEditingGemColor = false;
            break;
        default:
            break;
    }
}

// --- Taps ---

void QEditorEraseDialog::OnTouch(QCoordinate c) {
    // Taps do nothing during a test play, under the confirmation window or while the file dialog
    // is up, since showGui is false then. The controller is checked because the code below
    // dereferences it.
    if (_mode == EditorMode::Play || _showTip || !showGui || !_mapController) return;
    if (gui) {
        // Cells under the panels at the top of the window are the panels' to take.
        if (gui->WantsPointer()) return;
        if (QEditorEraseMapBoard* board = _mapController->eraseMapBoard()) {
            const glm::vec3 world = board->Coordinate2WordPos(c);
            // The height tested is that of the tapped cell's position converted to window pixels,
            // not that of the pointer. A cell at 340 is ignored, one at 350 is painted.
            if (gui->ToPoint(glm::vec2(world)).y < kPanelHeight) return;
        }
    }
    QEditorEraseMapController& map = *_mapController;
    const auto centre = QCellShape::CENTER;
    // EMPTY in a palette is the eraser: it removes whatever the given layer holds at the cell.
    // Other entries are placed, with the entry's value as parameter only when withParam is set.
    auto setOrRemove = [&](const GuiList<QElementName>& list, QElementLayer layer, bool withParam) {
        const QElementName id = list.GetId();
        if (id == QElementName::EMPTY)
            map.RemoveElement(layer, c, centre);
        else
            map.SetElement(c, id, withParam ? list.GetValue(list.currentIndex) : std::string(), centre);
    };
    switch (_layerMenu.GetId()) {
        case Editor_Layer::Object:
            SetObject(c);
            break;
        case Editor_Layer::Bear:
            setOrRemove(_bearMenu, QElementLayer::BEAR, true);
            break;
        case Editor_Layer::Ice:
            setOrRemove(_iceMenu, QElementLayer::ICE, false);
            break;
        case Editor_Layer::Wood: {
            const ElementColor colour = _woodColorMenu.GetId();
            const QElementName id = _woodMenu.GetId();
            // The eraser is tested first so that it works whatever colour is chosen. With a
            // colour, the three plain woods turn into their coloured kinds and the colour's number
            // becomes the parameter: WOOD_2 with a colour numbered 3 is placed as COLOR_WOOD2 with
            // "3". Without one, the wood is placed as chosen with an empty parameter.
            if (id == QElementName::EMPTY) {
                map.RemoveElement(QElementLayer::WOOD, c, centre);
            } else if (colour != ElementColor::None) {
                QElementName coloured = id;
                if (id == QElementName::WOOD_1) coloured = QElementName::COLOR_WOOD1;
                if (id == QElementName::WOOD_2) coloured = QElementName::COLOR_WOOD2;
                if (id == QElementName::WOOD_3) coloured = QElementName::COLOR_WOOD3;
                map.SetElement(c, coloured, std::to_string(static_cast<int>(colour)), centre);
            } else {
                map.SetElement(c, id, {}, centre);
            }
            break;
        }
        case Editor_Layer::Foam:
            // Only the FOAM entry paints; every other entry of this palette removes foam from the
            // cell.
            if (_foamMenu.GetId() == QElementName::FOAM)
                map.SetElement(c, QElementName::FOAM, {}, centre);
            else
                map.RemoveElement(QElementLayer::FOAM, c, centre);
            break;
        case Editor_Layer::LockChain:
            // Chosen by position, not by element name, so reordering the lock chain palette would
            // move this special case to another entry.
            if (_lockChainMenu.currentIndex == 1)  // a single chain, written with its parameter
                map.SetElement(c, QElementName::LOCK_CHAIN1, "1", centre);
            else
                setOrRemove(_lockChainMenu, QElementLayer::LOCK_CHAIN, false);
            break;
        case Editor_Layer::Pudding: {
            const QElementName id = _puddingMenu.GetId();
            // Only PUDDING passes its entry's value along; the remaining elements of this palette
            // are placed with an empty parameter.
            if (id == QElementName::PUDDING)
                map.SetElement(c, id, _puddingMenu.GetValue(_puddingMenu.currentIndex), centre);
            else if (id == QElementName::EMPTY)
                map.RemoveElement(QElementLayer::PUDDING, c, centre);
            else
                map.SetElement(c, id, {}, centre);
            break;
        }
        case Editor_Layer::WormHole:
            PlaceWormHole(c);
            break;
        case Editor_Layer::Weight:
            // The cell receives the index of the chosen class; the weight texts typed in the panel
            // are not passed here.
            if (_weightLayerMenu.GetId() == WeightMenu::Booster)
                map.SetItemBoosterType(c, _itemBoosterMenu.selectedIndex);
            else
                map.SetCellWeightType(c, _cellWeightMenu.selectedIndex);
            break;
        case Editor_Layer::Other:
            switch (_otherLayerMenu.GetId()) {
                case Editor_Other_Layer::Gen:
                    SetDrop(c);
                    break;
                case Editor_Other_Layer::RemoveGen:
                    map.RemoveDrop(c);
                    break;
                case Editor_Other_Layer::CollectionGen:
                    map.SetCollectionDrop(c);
                    break;
                case Editor_Other_Layer::RemoveCollectionGen:
                    map.RemoveCollectionDrop(c);
                    break;
                case Editor_Other_Layer::CollectPoint:
                    map.SetCollectPoint(c);
                    break;
                case Editor_Other_Layer::RemoveCollectPoint:
                    map.RemoveCollectPoint(c);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// Places the chosen element of the object layer. The group decides how the parameter string is
// built from the panel's pickers; groups without a case of their own place the element with an
// empty parameter.
void QEditorEraseDialog::SetObject(QCoordinate c) {
    QEditorEraseMapController& map = *_mapController;
    const Editor_Element_Group group = _objectGroupMenu.GetId();
    if (group == Editor_Element_Group::Ladder) {
        if (_ladderMenu.GetId() == LadderMenu::Ladder)
            map.SetLadder(c, _ladderIndex);
        else
            map.RemoveLadder(c, _ladderIndex);
        return;
    }
    const GuiList<QElementName>& palette = _groupPalettes[group];
    const QElementName id = palette.GetId();
    const std::string& value = palette.GetValue(palette.currentIndex);
    std::string param;
    switch (group) {
        case Editor_Element_Group::Cake:
        case Editor_Element_Group::SafeBox:
            param = value;
            break;
        case Editor_Element_Group::Button:
            if (id == QElementName::BUTTON) {
                // Buttons go through their own call because they carry an index besides the value.
                // Returning here keeps SetElement from placing the cell a second time.
                map.SetButton(c, value, _buttonIndex);
                return;
            }
            break;
        case Editor_Element_Group::AppleBox:
            param = std::to_string(_appleCount);
            break;
        case Editor_Element_Group::ColorBox:
            // Each slot's colour number is written twice, in slot order: colours 1, 2, 3 and 4
            // give "11223344". One character per number means the scheme holds for numbers 0 to 9
            // only.
            for (const auto& list : _colorBoxMenuArray)
                param += std::string(2, static_cast<char>('0' + static_cast<int>(list.GetId())));
            break;
        case Editor_Element_Group::ColorBottle:
            // One digit per slot here, without doubling: colours 1 to 5 in order give "12345".
            for (const auto& list : _colorBottleMenuArray)
                param += static_cast<char>('0' + static_cast<int>(list.GetId()));
            break;
        case Editor_Element_Group::GemMine:
            param = std::to_string(static_cast<int>(_gemColorMenu.GetId()));
            break;
        default:
            break;
    }
    map.SetElement(c, id, param, QCellShape::CENTER);
}

// With a pair chosen, the tapped cell becomes that pair's chosen end, moving the end when it was
// placed before; with the delete entry, every end on the tapped cell is cleared.
void QEditorEraseDialog::PlaceWormHole(QCoordinate c) {
    if (_selectedWormHole == 0) {
        // The whole table is searched, as ends of several pairs may lie on one cell. Clearing the
        // entries keeps a later move of such a pair from removing something at this cell.
        for (auto& pair : wormHoles)
            for (QCoordinate& end : pair)
                if (end == c) end = QCoordinate::invalid;
        _mapController->RemoveWormHole(c);
        return;
    }
    // Pair numbers start at 1 and the array at 0: pair 3 with the end chosen is wormHoles[2][1].
    // Being a reference, the assignment below updates the table itself.
    QCoordinate& end = wormHoles[static_cast<std::size_t>(_selectedWormHole - 1)]
                                [static_cast<std::size_t>(_wormHoleOperation)];
    // A negative coordinate marks an end not placed yet. The old cell has to be cleared before end
    // is overwritten, because its position is kept nowhere else in this function.
    if (end.x >= 0 && end.y >= 0) _mapController->RemoveWormHole(end);
    end = c;
    // The controller is given the pair counted from 0, and true when the cell is the start.
    _mapController->AddWormHole(c, _wormHoleOperation == 0, _selectedWormHole - 1);
}

}  // namespace QMatch3Editor
