/*
 * Turns level-editor edits into changes of a map model and, when a board factory was given, of the
 * scene view showing it. An element edit runs from SetElement through SetCommonElement to
 * PlaceElement, which clears the covered squares with RemoveElement, stores the piece in the map
 * and has MakeView build its view. RemoveElement also takes a removed button out of its chain, so
 * chains follow the pieces without a separate call. View calls are skipped when there is no board,
 * which lets the same paths run on the model alone. A board is replaced by CreateMapBoard, and
 * ShowCell then fills the new one square by square from the map. Save and Load carry the chains,
 * weight marks and intro cells, which the map does not hold.
 */
#include "game/tools/editor/QEditorEraseMapController.h"

#include <algorithm>
#include <charconv>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/match3/view/LadderItem.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseObstacleViews.h"
#include "game/match3/view/QEraseSpecialViews.h"
#include "game/tools/editor/QEditorEraseMapBoard.h"

namespace {

// These names are stored as a square's object mark instead of an element, so they never reach the
// factory in SetCommonElement.
bool IsMarkName(QElementName name) { return name == QElementName::RANDOM || name == QElementName::AIR; }

bool HasRow(QElementName name) {
    return QTableManager::Instance().GetM3Element().GetEntryByID(name) != nullptr;
}

// The level a button's parameter gives: 5 when it is empty or no number.
int ButtonLevel(const std::string& param) {
    int value = 0;
    // The whole string must be a number: "3" gives 3, while "3a", "+3", an empty string or a value
    // too large for int all give 5. A minus sign is accepted, so "-2" gives -2.
    auto [end, error] = std::from_chars(param.data(), param.data() + param.size(), value);
    return error == std::errc{} && end == param.data() + param.size() ? value : 5;
}

}  // namespace

QEditorEraseMapController::QEditorEraseMapController(BoardFactory makeBoard, glm::vec4 mapArea)
    : _makeBoard(std::move(makeBoard)), _mapArea(mapArea) {
    // The factory is called from here, during construction, so it must be ready to make a board by
    // then. The sub area starts as large as the board, 9 by 11.
    InitMap(9, 11, 9, 11);
}

QEditorEraseMapController::~QEditorEraseMapController() {
    // The board lives on a game object held by the world, so dropping the reference would not
    // remove it from the scene.
    if (_eraseMapBoard) _eraseMapBoard->Owner().GetWorld().DestroyImmediate(_eraseMapBoard->Owner());
}

QEditorEraseMapBoard* QEditorEraseMapController::eraseMapBoard() const { return _eraseMapBoard.Get(); }

// --- Building ---

void QEditorEraseMapController::InitMap(int width, int height, int subAreaWidth, int subAreaHeight) {
    _editWidth = width;
    _editHeight = height;
    _eraseMap = std::make_unique<QEditorEraseMap>();
    _eraseMap->InitMap(width, height);
    _eraseMap->SetSubAreaSize(subAreaWidth, subAreaHeight);
    // The map must be built and sized before this call, because the new board is initialised from
    // it.
    CreateMapBoard();
    // New grids start at 0 and false, and the chains are emptied below, so no mark or chain of the
    // previous level survives.
    MakeMarkGrids(width, height);
    _buttonLinkDictionary.clear();
    _ladderLinkDictionary.clear();
    _ladderPieces.clear();
}

void QEditorEraseMapController::MakeMarkGrids(int width, int height) {
    _itemBoosters = QMapUtil<int>(width, height, 0);
    _cellWeights = QMapUtil<int>(width, height, 0);
    _collectionWeights = QMapUtil<int>(width, height, 0);
    _giftBoxWeights = QMapUtil<int>(width, height, 0);
    _introCells = QMapUtil<bool>(width, height, false);
}

// Replaces the board view but puts no pieces on it; callers that have a filled map show its
// squares afterwards. Without a factory, or when it returns null, the reference stays null and the
// controller goes on with the model alone.
void QEditorEraseMapController::CreateMapBoard() {
    if (_eraseMapBoard) _eraseMapBoard->Owner().GetWorld().DestroyImmediate(_eraseMapBoard->Owner());
    _eraseMapBoard = nullptr;
    if (!_makeBoard) return;
    _eraseMapBoard = _makeBoard();
    if (!_eraseMapBoard) return;
    _eraseMapBoard->InitMap(*_eraseMap);
    // The first corner is left and bottom, the second right and top, both at depth 0.
    _eraseMapBoard->FitInto(glm::vec3(_mapArea.x, _mapArea.y, 0.0f), glm::vec3(_mapArea.z, _mapArea.w, 0.0f));
}

void QEditorEraseMapController::FillDefaultMap() {
    for (int x = 0; x < _editWidth; ++x)
        for (int y = 0; y < _editHeight; ++y) {
            // Marking a square RANDOM clears its object only, so elements already on other layers
            // stay.
            SetElement({x, y}, QElementName::RANDOM, {}, QCellShape::CENTER);
            // Rows count upwards, so on a board 11 high the generators go to y = 10.
            if (y == _editHeight - 1) SetDrop({x, y}, 0, CreatorType::Default, {});
        }
}

// --- Elements ---

void QEditorEraseMapController::SetElement(QCoordinate co, QElementName name, const std::string& param,
                                           QCellShape shape) {
    // Inside the box any name is handled. Outside it only a name whose table row is on the OBJECT
    // layer has an effect, and then param and shape are not used; anything else is ignored without
    // a message.
    if (co.IsInBox(_editWidth, _editHeight)) {
        SetCommonElement(co, name, param, shape);
        return;
    }
    const auto row = QTableManager::Instance().GetM3Element().GetEntryByID(name);
    if (row && row->Layer() == QElementLayer::OBJECT) SetPrePlaceElement(co, name);
}

void QEditorEraseMapController::SetCommonElement(QCoordinate co, QElementName name, const std::string& param,
                                                 QCellShape shape) {
    if (!co.IsInBox(_editWidth, _editHeight)) return;
    if (name == QElementName::NULL_) {
        RemoveCell(co);
        return;
    }
    // AIR empties all layers of the square, while RANDOM below replaces just the object and
    // leaves, for example, ice in place.
    if (name == QElementName::AIR) RemoveAllElement(co);
    if (IsMarkName(name)) {
        // RANDOM and AIR stand on the square as its mark: no piece, no view of a piece.
        if (!_eraseMap->IsInside(co)) {
            // Marking a square that was cut out brings it back, and the ground has to be synced to
            // show that.
            _eraseMap->AddCell(co);
            SyncGround();
        }
        // This must come before the new mark is set, because removing the object layer resets the
        // mark to EMPTY.
        RemoveElement(QElementLayer::OBJECT, co, QCellShape::CENTER);
        _eraseMap->SetObjectMark(co, name);
        _eraseMap->InitElementsValue();
        ShowMark(co);
        return;
    }
    // A name without a table row is refused before anything on the square changes.
    if (!HasRow(name)) {
        base::Log::Warningf("editor: {} has no element row", base::EnumName(name));
        return;
    }
    QEraseElementPtr element = QEraseElementFactory::Create(name, param, shape);
    // The anchor is set first, since the covered squares asked for below depend on where the
    // element stands.
    element->SetCoordinate(co);
    _eraseMap->NoteParam(*element, param);
    // A piece is placed whole or not at all. On a board 9 wide the squares run from x = 0 to 8, so
    // a piece that would also cover x = 9 is dropped before any square is cleared.
    for (QCoordinate c : element->GetCoordinates())
        if (!c.IsInBox(_editWidth, _editHeight)) return;
    PlaceElement(element);
    // Runs after placing because it needs the object's view, and it works whichever of foam and
    // object was put down last.
    FixForFoam(co);
}

// Stores one element in all the squares it covers and makes a single view for it. It does no
// bounds check of its own; callers do that first.
bool QEditorEraseMapController::PlaceElement(const QEraseElementPtr& element) {
    const auto covered = element->GetCoordinates();
    for (std::size_t i = 0; i < covered.size(); ++i) {
        const QCoordinate c = covered[i];
        // AIR gives way to an element of any layer, not only to an object. Other marks stay when,
        // say, an ice element is placed.
        if (_eraseMap->ObjectName(c) == QElementName::AIR)
            RemoveElement(QElementLayer::OBJECT, c, QCellShape::CENTER);
        // Whatever held this layer leaves first with its view. If that was a button, it also
        // leaves its chain, which SetButton relies on.
        RemoveElement(element->layer(), c, QCellShape::CENTER);
        if (!_eraseMap->IsInside(c)) {
            _eraseMap->AddCell(c);
            SyncGround();
        }
        // The same element goes into each covered square, and the flag is true for the first one
        // alone.
        _eraseMap->SetElement(c, element, i == 0);
        if (element->layer() == QElementLayer::OBJECT) {
            // A real object replaces a RANDOM mark. Left in place, the mark would still be shown
            // on the square under the piece.
            _eraseMap->SetObjectMark(c, QElementName::EMPTY);
            ShowMark(c);
        }
    }
    _eraseMap->InitElementsValue();
    // Made after the loop, because for a button MakeView looks the element up in the map again to
    // draw its links.
    MakeView(element);
    return true;
}

// Does nothing without a board, so elements edited on the model alone get no view here.
void QEditorEraseMapController::MakeView(const QEraseElementPtr& element) {
    if (!_eraseMapBoard || !element) return;
    _eraseMapBoard->CreateElement(element);
    if (element->group() == QElementGroup::BUTTON) ShowButtonLinks(element->coordinate());
}

void QEditorEraseMapController::ReleaseView(const QEraseElementPtr& element) {
    if (!element) return;
    if (QMatch3::QEraseElementView* view = QMatch3::ViewOf(*element)) view->Release(true);
    // Cleared so that later code reading the field, such as FixForFoam or SetLayerShow, does not
    // reach a released view.
    element->view = nullptr;
}

// Raises a special piece's view to one order above the foam on the same square, so that foam does
// not cover it. Only the five names listed below are raised; other objects keep their order.
void QEditorEraseMapController::FixForFoam(QCoordinate co) {
    const QEraseElementPtr& foam = _eraseMap->GetElement(co, QElementLayer::FOAM);
    const QEraseElementPtr& object = _eraseMap->GetElement(co, QElementLayer::OBJECT);
    if (!foam || foam->group() != QElementGroup::FOAM || !object) return;
    using N = QElementName;
    const N name = object->name();
    if (name != N::LINE_H && name != N::LINE_V && name != N::BOMB && name != N::COLOR_ERASE &&
        name != N::SQUARE_ERASE)
        return;
    // The cast gives null when there is no view or one of another kind, and the order is then left
    // alone.
    if (auto* special = dynamic_cast<QMatch3::QEraseSpecialElementView*>(object->view))
        special->SetLayerOrder(QEraseDefine::ElementLayerToOrder(QElementLayer::FOAM, false) + 1);
}

// Clearing the OBJECT layer also lifts a RANDOM or AIR mark, even when no piece stands there. A
// cut-out square is left without a mark, which is why IsInside is tested.
void QEditorEraseMapController::RemoveElement(QElementLayer layer, QCoordinate co, QCellShape shape) {
    QEraseElementPtr removed = _eraseMap->RemoveElement(co, layer, shape);
    if (layer == QElementLayer::OBJECT && _eraseMap->IsInside(co) &&
        _eraseMap->ObjectName(co) != QElementName::EMPTY) {
        _eraseMap->SetObjectMark(co, QElementName::EMPTY);
        ShowMark(co);
    }
    if (!removed) return;
    ReleaseView(removed);
    // The button is already out of the map here, so the neighbours that RemoveButton redraws no
    // longer find it.
    if (removed->group() == QElementGroup::BUTTON) RemoveButton(co);
}

void QEditorEraseMapController::RemoveAllElement(QCoordinate co) {
    for (int layer = 0; layer < static_cast<int>(QElementLayer::COUNT); ++layer)
        RemoveElement(static_cast<QElementLayer>(layer), co, QCellShape::CENTER);
}

// Elements go before the cell, so that their views are released and buttons leave their chains.
// ShowCell also calls this for squares already cut in the map, to bring a new view into line.
void QEditorEraseMapController::RemoveCell(QCoordinate co) {
    RemoveAllElement(co);
    _eraseMap->RemoveCell(co);
    SyncGround();
    ShowCellExtras(co, {});
}

// Has to follow each AddCell or RemoveCell; otherwise the view keeps the old ground shape.
void QEditorEraseMapController::SyncGround() {
    if (_eraseMapBoard) _eraseMapBoard->SyncMapSize(*_eraseMap);
}

void QEditorEraseMapController::ShowMark(QCoordinate co) {
    if (_eraseMapBoard) _eraseMapBoard->SetObjectMark(co, _eraseMap->ObjectName(co));
}

// --- Generators and collection marks ---

void QEditorEraseMapController::SetDrop(QCoordinate co, int index, CreatorType type,
                                        const std::vector<QElementName>& eles) {
    // The map keeps the index and type only. The element list goes just to the view, so a caller
    // that redraws the label must supply it again, as Load does from the record's creators.
    _eraseMap->SetDrop(co, index, type);
    if (_eraseMapBoard) _eraseMapBoard->SetDrop(co, index, type, eles);
}

// An index of -1 stands for no generator; Load treats 0 and above as one.
void QEditorEraseMapController::RemoveDrop(QCoordinate co) { SetDrop(co, -1, CreatorType::Default, {}); }

void QEditorEraseMapController::SetCollectPoint(QCoordinate co) {
    _eraseMap->SetCollectPoint(co, true);
    if (_eraseMapBoard) _eraseMapBoard->SetCollectPoint(co, true);
}

void QEditorEraseMapController::RemoveCollectPoint(QCoordinate co) {
    _eraseMap->SetCollectPoint(co, false);
    if (_eraseMapBoard) _eraseMapBoard->SetCollectPoint(co, false);
}

void QEditorEraseMapController::SetCollectionDrop(QCoordinate co) {
    _eraseMap->SetCollectionDrop(co, true);
    if (_eraseMapBoard) _eraseMapBoard->SetCollectionDrop(co, true);
}

void QEditorEraseMapController::RemoveCollectionDrop(QCoordinate co) {
    _eraseMap->SetCollectionDrop(co, false);
    if (_eraseMapBoard) _eraseMapBoard->SetCollectionDrop(co, false);
}

// The labels a square's extras show.
void QEditorEraseMapController::ShowCellExtras(QCoordinate co, const std::vector<QElementName>& eles) {
    if (!_eraseMapBoard) return;
    // A square without extra info is shown as index -1 with both collection marks off, so labels
    // left from earlier are wiped rather than kept.
    const auto* info = _eraseMap->GetExtraInfo(co);
    _eraseMapBoard->SetDrop(co, info ? info->dropIndex : -1, info ? info->type : CreatorType::Default, eles);
    _eraseMapBoard->SetCollectionDrop(co, info && info->collectionDrop);
    _eraseMapBoard->SetCollectPoint(co, info && info->collectPoint);
}

// --- Pre-placed pieces ---

void QEditorEraseMapController::SetPrePlaceElement(QCoordinate co, QElementName name) {
    // The old piece goes first, with its view. If the map then returns no new piece, the place
    // stays empty.
    RemovePrePlaceElement(co);
    if (QEraseElementPtr element = _eraseMap->SetPrePlacedElememt(co, name)) MakeView(element);
}

void QEditorEraseMapController::RemovePrePlaceElement(QCoordinate co) {
    ReleaseView(_eraseMap->RemovePrePlacedElement(co));
}

// --- Size and layers ---

void QEditorEraseMapController::SetMapSize(int w, int h) {
    // Uses the old size, so it must run before the fields change. Going from 9 by 11 to 7 by 11
    // clears columns 7 and 8; growing clears nothing. Buttons on cleared squares leave their
    // chains through RemoveElement, while ladder chains are not touched.
    for (int x = 0; x < _editWidth; ++x)
        for (int y = 0; y < _editHeight; ++y) {
            if (x < w && y < h) continue;
            RemoveAllElement({x, y});
            RemoveDrop({x, y});
            RemoveCollectPoint({x, y});
            RemoveCollectionDrop({x, y});
        }
    // Only the views go here. The pieces stay in the map, and InitMapBoard gives those it still
    // holds new views on the new board.
    for (QEraseElementPtr& piece : _eraseMap->GetAllPrePlacedElements()) ReleaseView(piece);
    _editWidth = w;
    _editHeight = h;
    _eraseMap->ResizeMap(w, h);
    CreateMapBoard();
    if (_eraseMapBoard) _eraseMapBoard->SetBackground(1);
    InitMapBoard();
}

// The views of a square's elements (each once, at its anchor) and its labels; a cut square is cut
// on the view too.
void QEditorEraseMapController::ShowCell(QCoordinate co, const std::vector<QElementName>& eles) {
    if (!_eraseMap->IsInside(co)) {
        RemoveCell(co);
        return;
    }
    for (int layer = 1; layer < static_cast<int>(QElementLayer::COUNT); ++layer) {
        const QEraseElementPtr& e = _eraseMap->GetElement(co, static_cast<QElementLayer>(layer));
        // A piece covering several squares is met once in each. Anchored at (2,3) and also
        // covering (3,3), it gets its view at (2,3) and is passed over at (3,3).
        if (e && e->coordinate() == co) MakeView(e);
    }
    // Comes after the loop, since the object's view must exist before its order can be raised.
    FixForFoam(co);
    ShowMark(co);
    ShowCellExtras(co, eles);
}

// Fills a freshly made board from the map, and puts the ladders back too, because their pieces on
// the old board went with it.
void QEditorEraseMapController::InitMapBoard() {
    for (int x = 0; x < _eraseMap->width(); ++x)
        for (int y = 0; y < _eraseMap->height(); ++y) ShowCell({x, y}, {});
    for (const QEraseElementPtr& piece : _eraseMap->GetAllPrePlacedElements()) MakeView(piece);
    UpdateSubArea();
    UpdateLadder();
}

// Affects the views that exist now. The choice is not stored, so views made later do not follow
// it, and pre-placed pieces above the board are not visited.
void QEditorEraseMapController::SetLayerShow(QElementLayer layer, bool show) {
    for (int x = 0; x < _editWidth; ++x)
        for (int y = 0; y < _editHeight; ++y) {
            const QEraseElementPtr& e = _eraseMap->GetElement({x, y}, layer);
            if (QMatch3::QEraseElementView* view = e ? QMatch3::ViewOf(*e) : nullptr) view->SetVisible(show);
        }
}

// --- Buttons ---

QEraseButtonElement* QEditorEraseMapController::ButtonAt(QCoordinate co) const {
    const QEraseElementPtr& object = _eraseMap->GetElement(co, QElementLayer::OBJECT);
    if (!object || object->group() != QElementGroup::BUTTON) return nullptr;
    return dynamic_cast<QEraseButtonElement*>(object.get());
}

// Safe to call for a square without a button or without a view: it then does nothing. RemoveButton
// depends on that, as it passes neighbours that may be empty.
void QEditorEraseMapController::ShowButtonLinks(QCoordinate co) {
    const QEraseElementPtr& object = _eraseMap->GetElement(co, QElementLayer::OBJECT);
    if (auto* view = object ? dynamic_cast<QMatch3::QEraseButtonView*>(object->view) : nullptr)
        view->ShowButtonConnect(*_eraseMap);
}

void QEditorEraseMapController::SetButton(QCoordinate co, const std::string& param, int index) {
    if (!co.IsInBox(_editWidth, _editHeight)) return;
    QEraseButtonElement* present = ButtonAt(co);
    // A button already in this chain only changes its level and keeps its place in the order.
    // Testing count first keeps the lookups after it from creating an empty chain.
    if (present && present->buttonIndex() == index && _buttonLinkDictionary.count(index) &&
        std::count(_buttonLinkDictionary[index].begin(), _buttonLinkDictionary[index].end(), co)) {
        // The parsed level is written back as text, so a param that is no number is stored as "5",
        // matching the level shown.
        const int level = ButtonLevel(param);
        present->SetParam(std::to_string(level));
        _eraseMap->NoteParam(*present, std::to_string(level));
        present->SetCommonValue(QEraseElement::CommonIntKey::LEVEL, level);
        if (auto* view = dynamic_cast<QMatch3::QEraseButtonView*>(present->view))
            view->UpdateButtonSprite(level);
    } else {
        QEraseElementPtr element =
            QEraseElementFactory::Create(QElementName::BUTTON, param, QCellShape::CENTER);
        element->SetCoordinate(co);
        // A button already standing here is removed on the way and drops out of its old chain, so
        // it joins the chain below at the end.
        PlaceElement(element);
    }
    QCoordinate previous = QCoordinate::invalid;
    QCoordinate first = QCoordinate::invalid;
    auto chain = _buttonLinkDictionary.find(index);
    if (chain != _buttonLinkDictionary.end()) {
        std::vector<QCoordinate>& cells = chain->second;
        // A chain can be present but empty, because RemoveButton erases squares and keeps the key.
        if (!cells.empty()) previous = cells.back();
        // Read before the new square is added. With A and B in the chain, adding C gives previous
        // = B and first = A; with A alone, adding B gives previous = A and no first.
        if (cells.size() >= 2) first = cells.front();
        auto at = std::find(cells.begin(), cells.end(), co);
        if (at != cells.end())
            previous = at == cells.begin() ? QCoordinate::invalid : *(at - 1);
        else
            cells.push_back(co);
    } else {
        _buttonLinkDictionary[index] = {co};
    }
    if (QEraseButtonElement* button = ButtonAt(co)) button->Init(index, previous);
    if (first != QCoordinate::invalid)
        if (QEraseButtonElement* head = ButtonAt(first)) {
            // Closes the ring: in the chain A, B, C the head A is linked back to C if the two
            // squares connect, and otherwise has no previous button.
            head->Init(index, first.IsConnect(co) ? co : QCoordinate::invalid);
            ShowButtonLinks(first);
        }
    // Drawn last, when both the new button and the head have their links set.
    ShowButtonLinks(co);
}

// Takes the square out of whichever chains hold it, then redraws the four neighbours, whose drawn
// links may have led here. A square in no chain returns early without redrawing.
void QEditorEraseMapController::RemoveButton(QCoordinate co) {
    bool held = false;
    for (auto& [index, cells] : _buttonLinkDictionary) {
        auto at = std::find(cells.begin(), cells.end(), co);
        if (at == cells.end()) continue;
        cells.erase(at);
        held = true;
    }
    if (!held) return;
    for (QDirection dir : {QDirection::LEFT, QDirection::TOP, QDirection::RIGHT, QDirection::BOTTOM})
        ShowButtonLinks(co + dir);
}

// NONE means the square itself; another direction means its neighbour on that side.
void QEditorEraseMapController::UpdateButtonView(QCoordinate co, QDirection dir) {
    ShowButtonLinks(dir == QDirection::NONE ? co : co + dir);
}

void QEditorEraseMapController::InitButton(QEraseButtonElement& button, int index, QCoordinate lastCo) {
    button.Init(index, lastCo);
    ShowButtonLinks(button.coordinate());
}

// --- Ladders ---

void QEditorEraseMapController::SetLadder(QCoordinate co, int index) {
    std::vector<QCoordinate>& cells = _ladderLinkDictionary[index];
    // A square is listed once per chain, so setting it again changes neither its position nor its
    // piece.
    if (std::find(cells.begin(), cells.end(), co) == cells.end()) cells.push_back(co);
    UpdateLadder();
}

void QEditorEraseMapController::RemoveLadder(QCoordinate co, int index) {
    auto chain = _ladderLinkDictionary.find(index);
    // Looked up with find, so an unknown index does not create a chain.
    if (chain == _ladderLinkDictionary.end()) return;
    chain->second.erase(std::remove(chain->second.begin(), chain->second.end(), co), chain->second.end());
    _ladderPieces.erase(co);
    if (_eraseMapBoard) _eraseMapBoard->RemoveLadder(co);
    // Later squares move up a position, so pieces must be worked out again. In a chain of four,
    // removing the first turns the last from FloorUp at position 3 into Locked at position 2. A
    // square that is also in another chain gets its piece back here.
    UpdateLadder();
}

// Derives each piece from its position in the chain. It only writes pieces; taking one away is
// RemoveLadder's work.
void QEditorEraseMapController::UpdateLadder() {
    using T = QMatch3::LadderItemType;
    bool firstChain = true;
    for (const auto& [index, cells] : _ladderLinkDictionary) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            T type = T::Rope;
            // Five squares in the first chain give FloorBottom, Rope, Locked, Rope, FloorUp; a
            // later chain starts with Rope instead. Position 2 is tested before the end, so a
            // chain of three ends in Locked, not FloorUp.
            if (i == 0)
                type = firstChain ? T::FloorBottom : T::Rope;
            else if (i == 2)
                type = T::Locked;
            else if (i + 1 == cells.size())
                type = T::FloorUp;
            _ladderPieces[cells[i]] = type;
            if (_eraseMapBoard) _eraseMapBoard->SyncLadder(cells[i], type);
        }
        firstChain = false;
    }
}

// --- Worm holes, marks and the view's place ---

void QEditorEraseMapController::AddWormHole(QCoordinate co, bool isHead, int index) {
    // Nothing is stored on this side, so a rebuilt board does not get its worm holes back from
    // this class.
    if (_eraseMapBoard) _eraseMapBoard->AddWormHole(co, isHead, index);
}

void QEditorEraseMapController::RemoveWormHole(QCoordinate co) {
    if (_eraseMapBoard) _eraseMapBoard->RemoveWormHole(co);
}

// A weight mark goes into its grid (nothing outside it) and onto the view's matching overlay.
void QEditorEraseMapController::SetWeightMark(QMapUtil<int>& grid, QCoordinate co, int type,
                                              void (QEditorEraseMapBoard::*show)(QCoordinate, int)) {
    if (!grid.IsInMap(co.x, co.y)) return;
    // The value is not checked here, but Save writes only 1 and 2, so another number would not
    // reach the record.
    grid.Set(co.x, co.y, type);
    if (_eraseMapBoard) (_eraseMapBoard.Get()->*show)(co, type);
}

void QEditorEraseMapController::SetItemBoosterType(QCoordinate co, int type) {
    SetWeightMark(_itemBoosters, co, type, &QEditorEraseMapBoard::SetItemBoosterType);
}
void QEditorEraseMapController::SetCellWeightType(QCoordinate co, int type) {
    SetWeightMark(_cellWeights, co, type, &QEditorEraseMapBoard::SetCellWeightType);
}
void QEditorEraseMapController::SetCollectionWeightType(QCoordinate co, int type) {
    SetWeightMark(_collectionWeights, co, type, &QEditorEraseMapBoard::SetCollectionWeightType);
}
void QEditorEraseMapController::SetGiftBoxWeightType(QCoordinate co, int type) {
    SetWeightMark(_giftBoxWeights, co, type, &QEditorEraseMapBoard::SetGiftBoxWeightType);
}

void QEditorEraseMapController::SetIntroCell(QCoordinate co, bool value) {
    if (!_introCells.IsInMap(co.x, co.y)) return;
    _introCells.Set(co.x, co.y, value);
    if (_eraseMapBoard) _eraseMapBoard->SetIntroCell(co, value);
}

// This switch and the four after it are passed straight to the current board and not remembered,
// so a new board does not inherit them.
void QEditorEraseMapController::SetItemBoosterDisplay(bool value) {
    if (_eraseMapBoard) _eraseMapBoard->SetItemBoosterDisplay(value);
}
void QEditorEraseMapController::SetCellWeightDisplay(bool value) {
    if (_eraseMapBoard) _eraseMapBoard->SetCellWeightDisplay(value);
}
void QEditorEraseMapController::SetCollectionWeightDisplay(bool value) {
    if (_eraseMapBoard) _eraseMapBoard->SetCollectionWeightDisplay(value);
}
void QEditorEraseMapController::SetGiftBoxWeightDisplay(bool value) {
    if (_eraseMapBoard) _eraseMapBoard->SetGiftBoxWeightDisplay(value);
}
void QEditorEraseMapController::SetIntroCellDisplay(bool value) {
    if (_eraseMapBoard) _eraseMapBoard->SetIntroWeightDisplay(value);
}

void QEditorEraseMapController::UpdateOffset(QCoordinate offset) {
    if (_eraseMapBoard) _eraseMapBoard->UpdateOffset(offset);
}

void QEditorEraseMapController::DragMapBoard(glm::vec2 delta) {
    // The board's content moves, with its touch input; the background stays where it is.
    engine::GameObject* content = _eraseMapBoard ? _eraseMapBoard->content() : nullptr;
    if (!content) return;
    engine::Transform& transform = content->GetTransform();
    // Drags add up, and the depth stays as it was. The map is not involved, so a drag never
    // reaches the record.
    transform.SetPosition(transform.Position() + glm::vec3(delta, 0.0f));
}

void QEditorEraseMapController::SetSubAreaSize(int w, int h) {
    _eraseMap->SetSubAreaSize(w, h);
    UpdateSubArea();
}

void QEditorEraseMapController::UpdateSubArea() {
    if (_eraseMapBoard) _eraseMapBoard->UpdateMapArea();
}

// --- The record ---

void QEditorEraseMapController::Save(QEraseMapData& mapData) const {
    mapData.buttonInfo.clear();
    // Chains emptied by RemoveButton or RemoveLadder still have their key and are left out of the
    // record.
    for (const auto& [index, cells] : _buttonLinkDictionary)
        if (!cells.empty()) mapData.buttonInfo.push_back({index, cells});
    mapData.ladderInfo.clear();
    for (const auto& [index, cells] : _ladderLinkDictionary)
        if (!cells.empty()) mapData.ladderInfo.push_back({index, cells});
    const std::pair<const QMapUtil<int>*, QEraseMapData::ItemBoosterConfig*> weights[] = {
        {&_cellWeights, &mapData.cellWeightConfig},
        {&_itemBoosters, &mapData.itemBoosterConfig},
        {&_collectionWeights, &mapData.collectionWeightConfig},
        {&_giftBoxWeights, &mapData.giftBoxWeightConfig},
    };
    for (const auto& [grid, config] : weights)
        for (int x = 0; x < _editWidth; ++x)
            for (int y = 0; y < _editHeight; ++y) {
                // A mark of 1 goes to the first list and 2 to the second; 0 is not written. Cells
                // are added to what the lists already hold, unlike the chain lists, which are
                // cleared above.
                if (grid->Get(x, y) == 1) config->special1Cells.emplace_back(x, y);
                if (grid->Get(x, y) == 2) config->special2Cells.emplace_back(x, y);
            }
    for (int x = 0; x < _editWidth; ++x)
        for (int y = 0; y < _editHeight; ++y)
            if (_introCells.Get(x, y)) mapData.introCells.emplace_back(x, y);
}

// Both duplicate checks come before any member changes, so a record refused by them leaves the
// current level as it was. Chain indices 1, 2, 1 are refused when the first meets the third.
void QEditorEraseMapController::Load(const QEraseMapData& mapData) {
    // A chain listed twice would merge two chains into one without a word: refused whole.
    for (std::size_t i = 0; i < mapData.buttonInfo.size(); ++i)
        for (std::size_t j = i + 1; j < mapData.buttonInfo.size(); ++j)
            if (mapData.buttonInfo[i].buttonIndex == mapData.buttonInfo[j].buttonIndex)
                throw QEraseMapDataError("buttonInfo lists button chain " +
                                         std::to_string(mapData.buttonInfo[i].buttonIndex) + " twice");
    for (std::size_t i = 0; i < mapData.ladderInfo.size(); ++i)
        for (std::size_t j = i + 1; j < mapData.ladderInfo.size(); ++j)
            if (mapData.ladderInfo[i].ladderIndex == mapData.ladderInfo[j].ladderIndex)
                throw QEraseMapDataError("ladderInfo lists ladder " +
                                         std::to_string(mapData.ladderInfo[i].ladderIndex) + " twice");

    _editWidth = mapData.width;
    _editHeight = mapData.height;
    // The map is read before the view is made, so that a refused record leaves no half board.
    auto map = std::make_unique<QEditorEraseMap>();
    map->InitMap(mapData.width, mapData.height);
    map->SetSubAreaSize(mapData.subAreaWidth, mapData.subAreaHeight);
    map->Load(mapData);
    // Reached only when the record has been read without an exception; until then the old map
    // stays in use.
    _eraseMap = std::move(map);
    CreateMapBoard();
    MakeMarkGrids(_editWidth, _editHeight);
    _buttonLinkDictionary.clear();
    _ladderLinkDictionary.clear();
    _ladderPieces.clear();
    UpdateSubArea();
    if (_eraseMapBoard) _eraseMapBoard->SetBackground(1);

    for (int x = 0; x < _editWidth; ++x)
        for (int y = 0; y < _editHeight; ++y) {
            const QCoordinate co(x, y);
            std::vector<QElementName> eles;
            const auto* info = _eraseMap->GetExtraInfo(co);
            // The names for the generator's label come from the creator with this index. If the
            // record has none, the label gets an empty list.
            if (info && info->dropIndex >= 0)
                if (const auto* creator = mapData.FindCreator(info->dropIndex))
                    for (const auto& entry : creator->elements) eles.push_back(ParseElementName(entry.k));
            ShowCell(co, eles);
        }

    // The chains are filled in after the squares, so the buttons and their views exist when
    // InitButton links them below.
    for (const auto& info : mapData.buttonInfo)
        if (!info.buttonCos.empty()) _buttonLinkDictionary[info.buttonIndex] = info.buttonCos;
    for (const auto& info : mapData.buttonInfo) {
        const QCoordinate first = info.buttonCos.size() >= 2 ? info.buttonCos.front() : QCoordinate::invalid;
        for (std::size_t i = 0; i < info.buttonCos.size(); ++i) {
            const QCoordinate cell = info.buttonCos[i];
            if (QEraseButtonElement* button = ButtonAt(cell))
                InitButton(*button, info.buttonIndex, i == 0 ? QCoordinate::invalid : info.buttonCos[i - 1]);
            // The head is set again at each step, so the last square decides. For A, B, C it ends
            // up linked to C if A connects to C, and otherwise to nothing.
            if (first != QCoordinate::invalid)
                if (QEraseButtonElement* head = ButtonAt(first))
                    InitButton(*head, info.buttonIndex, first.IsConnect(cell) ? cell : QCoordinate::invalid);
        }
    }
    for (const auto& info : mapData.ladderInfo) _ladderLinkDictionary[info.ladderIndex] = info.ladderCos;
    // Called once with all chains in place, because which chain counts as first depends on the
    // lowest index among them.
    UpdateLadder();
    for (const QEraseElementPtr& piece : _eraseMap->GetAllPrePlacedElements()) MakeView(piece);

    const std::pair<const QEraseMapData::ItemBoosterConfig*,
                    void (QEditorEraseMapController::*)(QCoordinate, int)>
        weights[] = {
            {&mapData.cellWeightConfig, &QEditorEraseMapController::SetCellWeightType},
            {&mapData.itemBoosterConfig, &QEditorEraseMapController::SetItemBoosterType},
            {&mapData.collectionWeightConfig, &QEditorEraseMapController::SetCollectionWeightType},
            {&mapData.giftBoxWeightConfig, &QEditorEraseMapController::SetGiftBoxWeightType},
        };
    for (const auto& [config, set] : weights) {
        // Going through the setters updates grid and overlay together and skips cells outside the
        // grid. A cell in both lists ends as 2, since that list is applied second.
        for (QCoordinate co : config->special1Cells) (this->*set)(co, 1);
        for (QCoordinate co : config->special2Cells) (this->*set)(co, 2);
    }
    for (QCoordinate co : mapData.introCells) SetIntroCell(co, true);
}

// --- Counts ---

int QEditorEraseMapController::CountCellInMap() const {
    int count = 0;
    for (int x = 0; x < _editWidth; ++x)
        for (int y = 0; y < _editHeight; ++y) {
            const QElementName name = _eraseMap->ObjectName({x, y});
            const bool hasObject = _eraseMap->GetElement({x, y}, QElementLayer::OBJECT) != nullptr ||
                                   name == QElementName::RANDOM;
            if (hasObject && name != QElementName::NULL_ && name != QElementName::AIR) ++count;
        }
    return count;
}

int QEditorEraseMapController::CountCellWithoutJamInMap() const {
    int count = CountCellInMap();
    for (int x = 0; x < _editWidth; ++x)
        for (int y = 0; y < _editHeight; ++y) {
            const QElementName name = _eraseMap->ObjectName({x, y});
            const bool hasObject = _eraseMap->GetElement({x, y}, QElementLayer::OBJECT) != nullptr ||
                                   name == QElementName::RANDOM;
            const QEraseElementPtr& ice = _eraseMap->GetElement({x, y}, QElementLayer::ICE);
            // Jam is taken off only where there is an object, since a jam square without one was
            // not in the count. With 99 RANDOM squares, 10 of them under jam, the result is 89.
            if (hasObject && name != QElementName::AIR && ice && ice->name() == QElementName::JAM) --count;
        }
    return count;
}

int QEditorEraseMapController::CountTargetInMap(QElementLayer layer, QLvTarget target) const {
    int count = _eraseMap->CountTargetInMap(layer, target);
    // The layer limits the board's part only. Pre-placed pieces are matched by the target their
    // name maps to, each counted once.
    for (const QEraseElementPtr& piece : _eraseMap->GetAllPrePlacedElements())
        if (QTargetHelper::GetTarget(piece->name()) == target) ++count;
    return count;
}
