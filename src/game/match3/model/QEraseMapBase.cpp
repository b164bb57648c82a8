/*
 * Stores the board as a grid of owned cells, gives access to the element in each layer of a cell,
 * and counts level targets over the whole grid. InitMap must run first, since it sizes the cell
 * array and a parallel array of drop flags, and each cell gets a pointer to its own flag. Lookups
 * go through GetCell and treat a missing cell like an empty slot, so callers can probe a
 * coordinate without checking it first. InitElementsValue belongs after the elements are placed,
 * because it derives flags from what lies in the same cell.
 */
#include "game/match3/model/QEraseMapBase.h"

#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseColorBottleElement.h"
#include "game/match3/model/QEraseColorBoxElement.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseFoamElement.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QErasePuddingElement.h"
#include "game/match3/model/QEraseRainbowCakeElement.h"
#include "game/match3/rules/QTargetHelper.h"

#include <algorithm>
#include <charconv>

namespace {

// The getters return references, so they need an object that outlives the call when there is no
// cell to refer to.
const QEraseElementPtr kNone;

// The integer a parameter text holds, 0 when it holds none.
int ParamInt(const std::string& text) {
    std::string_view view = text;
    while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
    while (!view.empty() && view.back() == ' ') view.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc{} && end == view.data() + view.size() ? value : 0;
}

}  // namespace

QEraseMapBase::QEraseMapBase() = default;

QEraseMapBase::~QEraseMapBase() = default;

// Discards any earlier board. Negative sizes become 0, which gives a board without cells.
void QEraseMapBase::InitMap(int w, int h) {
    _width = std::max(w, 0);
    _height = std::max(h, 0);
    _airCells.clear();
    // The old cells go before the flags are reassigned, so no cell is left pointing into replaced
    // flag storage.
    _cells.clear();
    QBoardEdits::Note();
    const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _cells.resize(count);
    // Must reach its final size before the loop below: a later resize could move the flags and
    // leave the cells' pointers dangling.
    _dropOpen.assign(count, 0);
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y) {
            // Cells are stored column by column: with height 9, (2, 3) is at 2 * 9 + 3 = 21.
            // RemoveCell and AddCell compute the same index.
            const std::size_t i = static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y);
            _cells[i] = std::make_unique<QEraseCell>(x, y);
            _cells[i]->AttachDropOpen(&_dropOpen[i]);
        }
}

// The out parameter is overwritten in either case, and is null when the result is false.
bool QEraseMapBase::IsInside(QCoordinate co, QEraseCell*& cell) const {
    cell = GetCell(co);
    return cell != nullptr;
}

const QEraseElementPtr& QEraseMapBase::GetElement(QCoordinate co, QElementLayer layer, QCellShape shape) const {
    QEraseCell* cell = GetCell(co);
    return cell != nullptr ? cell->Get(layer, shape) : kNone;
}

const QEraseElementPtr& QEraseMapBase::GetElementOrEmpty(QCoordinate co, QElementLayer layer, QCellShape shape) const {
    QEraseCell* cell = GetCell(co);
    return cell != nullptr ? cell->GetOrEmpty(layer, shape) : kNone;
}

// A frozen cell gives the same empty result as an empty slot, so callers can't tell the two apart
// here.
const QEraseElementPtr& QEraseMapBase::GetElementCanBeLinked(QCoordinate co, QElementLayer layer,
                                                             QCellShape shape) const {
    QEraseCell* cell = GetCell(co);
    return cell != nullptr && !cell->isFrozen() ? cell->Get(layer, shape) : kNone;
}

// Fills one slot, in the layer the element itself reports. A null element is ignored, so this
// can't be used to clear a slot. With setCoordinate false the element keeps its own coordinate,
// which CountTargetInMap relies on to recognise an element's home cell.
void QEraseMapBase::SetElement(QCoordinate co, const QEraseElementPtr& element, bool setCoordinate) {
    QEraseCell* cell = GetCell(co);
    if (cell == nullptr || element == nullptr) return;
    if (setCoordinate) element->SetCoordinate(co);
    cell->Set(element->layer(), element);
}

// Clears the element from every cell it covers, not just from co, and returns it; null means there
// was no cell or nothing in that slot.
QEraseElementPtr QEraseMapBase::RemoveElement(QCoordinate co, QElementLayer layer, QCellShape shape) {
    QEraseCell* cell = GetCell(co);
    if (cell == nullptr) return nullptr;
    // Held by value, because the slot that Get refers to is emptied below while the element is
    // still being compared and returned.
    QEraseElementPtr element = cell->Get(layer, shape);
    if (element == nullptr) return nullptr;
    for (QCoordinate covered : element->GetCoordinates()) {
        QEraseCell* other = GetCell(covered);
        // The identity check keeps a different element that now occupies a covered cell from being
        // removed.
        if (other != nullptr && other->Get(layer, shape) == element) other->Remove(layer, shape);
    }
    // An element whose covered list does not name co still leaves this slot.
    if (cell->Get(layer, shape) == element) cell->Remove(layer, shape);
    return element;
}

void QEraseMapBase::RemoveCell(QCoordinate co) {
    // The bounds check has to come before the index: with height 9, (0, 9) would give 9, which is
    // the slot of (1, 0).
    if (!co.IsInBox(_width, _height)) return;
    const std::size_t i = static_cast<std::size_t>(co.x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(co.y);
    _cells[i].reset();
    // The flag outlives the cell, so it is reset here; otherwise the hole would keep the last
    // state of the destroyed cell.
    _dropOpen[i] = 0;
    QBoardEdits::Note();
}

void QEraseMapBase::AddCell(QCoordinate co) {
    if (!co.IsInBox(_width, _height)) return;
    const std::size_t i = static_cast<std::size_t>(co.x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(co.y);
    auto& slot = _cells[i];
    // An existing cell is kept with its elements, so adding twice is harmless.
    if (slot != nullptr) return;
    slot = std::make_unique<QEraseCell>(co.x, co.y);
    // A new cell has to be tied to the flag of its own index, as in InitMap.
    slot->AttachDropOpen(&_dropOpen[i]);
}

QEraseElement* QEraseMapBase::GetTopElement(QCoordinate co) const {
    QEraseCell* cell = GetCell(co);
    return cell != nullptr ? cell->GetTopElement(QElementLayer::BEAR) : nullptr;
}

QEraseElement* QEraseMapBase::GetTopElementExceptLayer(QCoordinate co, QElementLayer layer) const {
    QEraseCell* cell = GetCell(co);
    return cell != nullptr ? cell->GetTopElementExceptLayer(layer, QElementLayer::BEAR) : nullptr;
}

// Compares identity, and only at the element's own coordinate; other cells it may cover are not
// looked at.
bool QEraseMapBase::IsTopElement(const QEraseElement& element) const {
    return GetTopElement(element.coordinate()) == &element;
}

bool QEraseMapBase::IsObjectCanLink(QCoordinate co) const {
    QEraseCell* cell = GetCell(co);
    return cell != nullptr && !cell->isFrozen();
}

bool QEraseMapBase::IsObjectCanDrop(QCoordinate co) const {
    QEraseCell* cell = GetCell(co);
    return cell != nullptr && cell->canDrop();
}

// A linear search of the air list, which InitMap empties.
bool QEraseMapBase::IsAirCell(QCoordinate co) const {
    return std::find(_airCells.begin(), _airCells.end(), co) != _airCells.end();
}

// Tells each pudding whether a fruit lies on it and each foam whether a special element does. The
// view is refreshed only if one is attached. The flags here are only ever switched on, so a second
// run does not undo an earlier result.
void QEraseMapBase::InitElementsValue() {
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            QCoordinate co(x, y);
            const auto& object = GetElement(co, QElementLayer::OBJECT);
            if (auto* pudding = dynamic_cast<QErasePuddingElement*>(GetElement(co, QElementLayer::PUDDING).get())) {
                if (object != nullptr && object->group() == QElementGroup::FRUIT) {
                    pudding->SetHasFruit(true);
                    if (pudding->view != nullptr) pudding->view->ShowPudding();
                }
                havePudding = true;
            }
            if (auto* foam = dynamic_cast<QEraseFoamElement*>(GetElement(co, QElementLayer::FOAM).get())) {
                if (object != nullptr && QEraseDefine::IsSpecialElement(object->name())) {
                    foam->SetHasSpecial(true);
                    if (foam->view != nullptr) foam->view->ShowFoam();
                }
                haveFoam = true;
            }
        }
    }
}

// How much one element contributes to a target, 0 when it is unrelated. The order of the checks
// matters: an apple box answers with the number in its parameter before the general rule could
// count it as 1, while the level and colour rules apply only if the general rule did not match.
int QEraseMapBase::TargetAmount(const QEraseElement& element, QLvTarget target) {
    if (target == QLvTarget::APPLE && dynamic_cast<const QEraseAppleBoxElement*>(&element) != nullptr)
        return ParamInt(element.param());
    if (QTargetHelper::GetTarget(element.name()) == target) return 1;
    if ((target == QLvTarget::COLOR_BOTTLE && dynamic_cast<const QEraseColorBottleElement*>(&element) != nullptr) ||
        (target == QLvTarget::COLOR_BOX && dynamic_cast<const QEraseColorBoxElement*>(&element) != nullptr))
        return element.level();
    if (target == QLvTarget::TOWEL && dynamic_cast<const QEraseRainbowCakeElement*>(&element) != nullptr) {
        int mask = ParamInt(element.param());
        int count = 0;
        // Walks the colour bits from Blue to Purple by doubling, so those values must be single
        // bits in ascending order. A mask with three of these bits set counts 3; bits outside the
        // range are ignored.
        for (int bit = static_cast<int>(ColorMask::Blue); bit <= static_cast<int>(ColorMask::Purple); bit <<= 1)
            if ((mask & bit) != 0) ++count;
        return count;
    }
    return 0;
}

int QEraseMapBase::CountTargetInMap(QElementLayer layer, QLvTarget target) const {
    int total = 0;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            QCoordinate co(x, y);
            const auto& element = GetElement(co, layer);
            // An element spanning several cells is found in each of them but counted only at its
            // own coordinate: one at (3, 4) that also fills (4, 4) is skipped at (4, 4).
            if (element != nullptr && element->coordinate() == co) total += TargetAmount(*element, target);
        }
    }
    return total;
}

// Counts cells whose OBJECT slot holds a real element and whose ICE slot is not jam. Empty slots,
// NULL_ and AIR don't count, unlike the overload taking an area, which includes empty squares.
int QEraseMapBase::CountCellWithoutJamInMap() const {
    int total = 0;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            QEraseCell* cell = GetCell(x, y);
            if (cell == nullptr) continue;
            const auto& ice = cell->Get(QElementLayer::ICE);
            if (ice != nullptr && ice->name() == QElementName::JAM) continue;
            const auto& object = cell->Get(QElementLayer::OBJECT);
            if (object != nullptr && object->name() != QElementName::NULL_ && object->name() != QElementName::AIR) ++total;
        }
    }
    return total;
}
