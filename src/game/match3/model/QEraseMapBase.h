#pragma once

#include "game/core/types/QElementLayer.h"
#include "game/core/types/QLvTarget.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseEnums.h"

#include <cstdint>
#include <memory>
#include <vector>

class QEraseCell;

// The plain grid of a board page: width x height positions, each a cell or a hole in the board's
// outline, and the air positions that falling pieces pass over. The live board and the level
// editor's board build on it; element access here addresses the CENTER shape unless told.
class QEraseMapBase {
public:
    QEraseMapBase();
    virtual ~QEraseMapBase();
    QEraseMapBase(const QEraseMapBase&) = delete;
    QEraseMapBase& operator=(const QEraseMapBase&) = delete;

    // A new grid of empty cells, x outer and y inner, and a new air list.
    virtual void InitMap(int w, int h);

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<QCoordinate>& airCells() const { return _airCells; }

    bool IsInside(QCoordinate co) const { return GetCell(co) != nullptr; }
    bool IsInside(QCoordinate co, QEraseCell*& cell) const;
    // Null outside the grid and where the position has no cell.
    QEraseCell* GetCell(QCoordinate co) const { return GetCell(co.x, co.y); }
    QEraseCell* GetCell(int x, int y) const {
        if (x < 0 || x >= _width || y < 0 || y >= _height) return nullptr;
        return _cells[static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y)].get();
    }
    const QEraseElementPtr& GetElement(QCoordinate co, QElementLayer layer, QCellShape shape = QCellShape::CENTER) const;
    // The cell's EMPTY element stands in for an empty slot; null only without a cell.
    const QEraseElementPtr& GetElementOrEmpty(QCoordinate co, QElementLayer layer,
                                              QCellShape shape = QCellShape::CENTER) const;
    // Null where the cell is missing or frozen: such a piece never joins a match.
    const QEraseElementPtr& GetElementCanBeLinked(QCoordinate co, QElementLayer layer,
                                                  QCellShape shape = QCellShape::CENTER) const;
    // Stores the element on its own table layer, replacing what lay there; nothing without a cell.
    void SetElement(QCoordinate co, const QEraseElementPtr& element, bool setCoordinate);
    // Takes the element out of every cell it covers; null without a cell or with an empty slot.
    QEraseElementPtr RemoveElement(QCoordinate co, QElementLayer layer, QCellShape shape = QCellShape::CENTER);
    void RemoveCell(QCoordinate co);
    // Only the editor adds cells.
    void AddCell(QCoordinate co);

    QEraseElement* GetTopElement(QCoordinate co) const;
    QEraseElement* GetTopElementExceptLayer(QCoordinate co, QElementLayer layer) const;
    bool IsTopElement(const QEraseElement& element) const;
    bool IsObjectCanLink(QCoordinate co) const;
    bool IsObjectCanDrop(QCoordinate co) const;
    bool IsAirCell(QCoordinate co) const;

    // Marks the puddings over fruit and the foam over special pieces; the editor calls it after edits.
    void InitElementsValue();

    // The amount of a target on one layer of the whole board, each element counted at its anchor.
    int CountTargetInMap(QElementLayer layer, QLvTarget target) const;
    // Cells without jam that hold an object, whole board.
    int CountCellWithoutJamInMap() const;

    bool haveFoam = false;
    bool havePudding = false;

protected:
    // The amount one element adds to a target.
    static int TargetAmount(const QEraseElement& element, QLvTarget target);
    void AddAirCell(QCoordinate co) { _airCells.push_back(co); }

    int _width = 0;
    int _height = 0;

    // Per position, x outer and y inner: 1 where the drop turn has work (see QEraseCell::AttachDropOpen).
    const std::uint8_t* dropOpen() const { return _dropOpen.data(); }

private:
    // Kept by the cells themselves; declared first so that it outlives them.
    std::vector<std::uint8_t> _dropOpen;
    std::vector<std::unique_ptr<QEraseCell>> _cells;  // [x * height + y]
    std::vector<QCoordinate> _airCells;
};
