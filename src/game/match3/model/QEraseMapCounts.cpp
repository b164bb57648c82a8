// Read-only questions about a board or one sub-area: target amounts for the goals and the editor,
// element counts, bounding boxes for the views, outline comparison and the debug dumps.

#include "base/EnumNames.h"
#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QTargetHelper.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Every position of an area that lies on the board, x outer and y inner.
template <typename PerCell>
void ForEachInArea(const QMapArea& area, int width, int height, PerCell perCell) {
    // The left and bottom edges are inside the area, the right and top ones are not. An area from
    // (-1, 2) to (3, 12) on a 9 x 9 board visits x 0 to 2 and y 2 to 8. An area wholly off the
    // board visits nothing.
    int x0 = std::max(area.leftBottom.x, 0);
    int y0 = std::max(area.leftBottom.y, 0);
    int x1 = std::min(area.rightTop.x, width);
    int y1 = std::min(area.rightTop.y, height);
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) perCell(QCoordinate(x, y));
}

}  // namespace

int QEraseMap::CountTargetInMapArea(const QMapArea& area, QLvTarget target) const {
    QElementLayer layer = QTargetHelper::GetTargetLayer(target);
    // The anchor itself must lie in the area: a piece that merely reaches in with its other cells
    // adds nothing, so areas that do not overlap never count one piece twice.
    int total = 0;
    ForEachInArea(area, _width, _height, [&](QCoordinate co) {
        const auto& element = GetElement(co, layer);
        // A piece covering several cells counts once, at its anchor.
        if (element != nullptr && element->coordinate() == co) total += TargetAmount(*element, target);
    });
    return total;
}

int QEraseMap::CountCellWithoutJamInMap(const QMapArea& area) const {
    int total = 0;
    ForEachInArea(area, _width, _height, [&](QCoordinate co) {
        QEraseCell* cell = GetCell(co);
        if (cell == nullptr) return;
        const auto& ice = cell->Get(QElementLayer::ICE);
        if (ice != nullptr && ice->name() == QElementName::JAM) return;
        const auto& object = cell->Get(QElementLayer::OBJECT);
        // A null OBJECT slot counts too; only an element named NULL_ or AIR keeps a jam-free cell
        // out of the total.
        if (object == nullptr || (object->name() != QElementName::NULL_ && object->name() != QElementName::AIR)) ++total;
    });
    return total;
}

int QEraseMap::CountCellWithSpecialGrassInMapArea(const QMapArea& area) const {
    int total = 0;
    ForEachInArea(area, _width, _height, [&](QCoordinate co) {
        QEraseCell* cell = GetCell(co);
        if (cell == nullptr) return;
        const auto& object = cell->Get(QElementLayer::OBJECT);
        // A flowerpot cell adds 9 and its ice is not looked at, so it never adds 10. One such cell
        // and four plain special grass cells give 13.
        if (object != nullptr && object->group() == QElementGroup::FLOWERPOT) {
            total += 9;
            return;
        }
        const auto& ice = cell->Get(QElementLayer::ICE);
        if (ice != nullptr && QTargetHelper::GetTarget(ice->name()) == QLvTarget::SPECIAL_GRASS) total += 1;
    });
    return total;
}

// Counts cells, not pieces: there is no anchor test as in CountTargetInMapArea, so an element
// stored in four cells adds 4.
int QEraseMap::CountElementOfName(QElementName name, QElementLayer layer) const {
    int total = 0;
    ForEachInArea(QMapArea(0, 0, _width, _height), _width, _height, [&](QCoordinate co) {
        const auto& element = GetElement(co, layer);
        if (element != nullptr && element->name() == name) ++total;
    });
    return total;
}

int QEraseMap::CountElementOfGroup(QElementGroup group, QElementLayer layer) const {
    int total = 0;
    ForEachInArea(QMapArea(0, 0, _width, _height), _width, _height, [&](QCoordinate co) {
        const auto& element = GetElement(co, layer);
        if (element != nullptr && element->group() == group) ++total;
    });
    return total;
}

// The layer comes from the element's table row, so a name without a row is reported as not
// present. An areaIndex outside the list of sub-areas, such as -1, searches the whole board.
bool QEraseMap::HaveElement(QElementName name, int areaIndex) const {
    auto row = QTableManager::Instance().GetM3ElementByID(name);
    if (row == nullptr) return false;
    QMapArea range(0, 0, _width, _height);
    if (areaIndex >= 0 && areaIndex < static_cast<int>(_mapSubAreas.size()))
        range = _mapSubAreas[static_cast<std::size_t>(areaIndex)];
    bool found = false;
    ForEachInArea(range, _width, _height, [&](QCoordinate co) {
        const auto& element = GetElement(co, row->Layer());
        if (element != nullptr && element->name() == name) found = true;
    });
    return found;
}

namespace {
// The box around the positions that have cells; an area without cells gives an empty box at its
// corner rather than the inverted extremes of an unset search.
template <typename Map>
QRectInt BoxOfCells(const Map& map, const QMapArea& area) {
    // Each minimum starts at the largest int and each maximum at the smallest, so the first cell
    // found sets all four. If no cell is found they stay crossed, which is what the test after the
    // loop detects.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    ForEachInArea(area, map.width(), map.height(), [&](QCoordinate co) {
        if (map.GetCell(co) == nullptr) return;
        minX = std::min(minX, co.x);
        minY = std::min(minY, co.y);
        maxX = std::max(maxX, co.x);
        maxY = std::max(maxY, co.y);
    });
    if (maxX < minX) return QRectInt(area.leftBottom.x, area.leftBottom.y, 0, 0);
    // Both extremes are cells of the box, hence the + 1: cells from x 2 to x 6 give a width of 5.
    return QRectInt(minX, minY, maxX - minX + 1, maxY - minY + 1);
}
}  // namespace

QRectInt QEraseMap::GetMapAreaABBox(const QMapArea& area) const {
    // On this map type the area is returned as given, neither clamped to the board nor shrunk to
    // its cells.
    if (_mapType == MapType::SaveLily) return QRectInt(area.leftBottom.x, area.leftBottom.y, area.width(), area.height());
    return BoxOfCells(*this, area);
}

QRectInt QEraseMap::GetMapABBox() const {
    if (_mapType == MapType::SaveLily) return QRectInt(0, 0, _width, _height);
    return BoxOfCells(*this, QMapArea(0, 0, _width, _height));
}

// True when no cell lies in the strip just beyond that side of the area's box. For LEFT, a box at
// x 3, y 0 with height 9 checks (2, 0) to (2, 8). Positions off the grid have no cell, so a box at
// the board's border is an edge there. Any other direction gives true.
bool QEraseMap::IsBigMapEdge(const QMapArea& area, QDirection direction) const {
    QRectInt r = GetMapAreaABBox(area);
    auto anyCell = [&](int x0, int y0, int dx, int dy, int count) {
        for (int i = 0; i < count; ++i)
            if (GetCell(x0 + dx * i, y0 + dy * i) != nullptr) return true;
        return false;
    };
    switch (direction) {
        case QDirection::LEFT: return !anyCell(r.xMin() - 1, r.yMin(), 0, 1, r.height());
        case QDirection::RIGHT: return !anyCell(r.xMax(), r.yMin(), 0, 1, r.height());
        case QDirection::TOP: return !anyCell(r.xMin(), r.yMax(), 1, 0, r.width());
        case QDirection::BOTTOM: return !anyCell(r.xMin(), r.yMin() - 1, 1, 0, r.width());
        default: return true;
    }
}

int QEraseMap::MapCompare(const QEraseMap& other, bool& terrainSame) const {
    terrainSame = false;
    // A return of 0 here does not mean equal outlines; callers must read terrainSame to tell the
    // two apart.
    if (std::abs(_width - other.width()) > 1 || std::abs(_height - other.height()) > 1) return 0;
    terrainSame = true;
    int count = 0;
    // Walks this board's size only. Where the other board is smaller its positions read as having
    // no cell and can differ, but a column or row that only the other board has is not compared,
    // so swapping the two boards can change the count.
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y)
            if ((GetCell(x, y) != nullptr) != (other.GetCell(x, y) != nullptr)) ++count;
    // Up to 7 differing positions still pass as the same outline; 8 do not, though the count is
    // returned either way.
    if (count > 7) terrainSame = false;
    return count;
}

std::string QEraseMap::DebugMapText() const {
    std::string text;
    // Rows run from the highest y down, so the text shows the board with its top row first.
    for (int y = _height - 1; y >= 0; --y) {
        for (int x = 0; x < _width; ++x) {
            const auto& object = GetElement({x, y}, QElementLayer::OBJECT);
            std::string name = object != nullptr ? std::string(base::EnumName(object->name())) : std::string("NULL");
            // Short names are padded to 12 characters to line the columns up; longer ones are kept
            // whole.
            if (name.size() < 12) name.append(12 - name.size(), ' ');
            text += name;
            text += '\t';
        }
        text += '\n';
    }
    text += "=============\n";
    return text;
}

std::string QEraseMap::DebugStateText() const {
    std::string text;
    for (int y = _height - 1; y >= 0; --y) {
        for (int x = 0; x < _width; ++x) {
            text += base::EnumName(_mapDropState.Get(x, y));
            text += '\t';
        }
        text += '\n';
    }
    text += "=============\n";
    return text;
}

void QEraseMap::DebugMap() const { base::Log::Info(DebugMapText()); }

void QEraseMap::DebugState() const { base::Log::Info(DebugStateText()); }
