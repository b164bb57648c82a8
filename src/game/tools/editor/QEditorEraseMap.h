#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/model/QMapUtil.h"

class QEraseMapData;

// The board of the level editor: the plain grid with what only a designer's board holds beside
// it: generator and collection marks per cell, the queue of pieces waiting above each column and
// the sub-area layout. It writes its part of the level record and reads it back; the editor's
// controller makes every change through it.
//
// RANDOM and AIR squares have no element-table row, so they are kept as the cell's object mark
// rather than as elements: ObjectName() answers either.
class QEditorEraseMap : public QEraseMapBase {
public:
    struct QEditorCellExtraInfo {
        int dropIndex = -1;  // index into the level's creators; -1 = no generator
        CreatorType type = CreatorType::Default;
        bool collectionDrop = false;  // collectables may drop in here
        bool collectPoint = false;    // collectables are collected here
        void Clean() { *this = QEditorCellExtraInfo(); }
    };
    struct QEditorMapSubAreaCfg {
        QCoordinate basePoint;  // lower-left cell of one extra sub-area
    };

    static constexpr int kPrePlacedSlots = 22;

    QEditorEraseMap();

    // A fresh board: empty cells, fresh extras, an empty queue of 22 slots per column, no sub-areas.
    void InitMap(int w, int h) override;

    // Extras of a cell; null where no cell exists.
    QEditorCellExtraInfo* GetExtraInfo(QCoordinate co);
    const QEditorCellExtraInfo* GetExtraInfo(QCoordinate co) const;
    void SetDrop(QCoordinate co, int index, CreatorType type);
    void SetCollectionDrop(QCoordinate co, bool value);
    void SetCollectPoint(QCoordinate co, bool value);

    // The object a square shows: its OBJECT element's name, its RANDOM or AIR mark, EMPTY when it
    // holds neither, NULL where no cell exists.
    QElementName ObjectName(QCoordinate co) const;
    // Marks a cell RANDOM or AIR (its OBJECT element is the caller's to remove); EMPTY clears.
    void SetObjectMark(QCoordinate co, QElementName mark);

    // Pieces waiting above the board: (x, height + s) addresses slot s of column x, slot 0 falling
    // first. Setting answers the new piece, or null outside the queue.
    QEraseElementPtr SetPrePlacedElememt(QCoordinate co, QElementName name);
    // The piece in that slot, which stays there (the caller stores a new one right after).
    QEraseElementPtr RemovePrePlacedElement(QCoordinate co);
    QEraseElementPtr GetPrePlacedElement(QCoordinate co) const;
    // Column by column from x = 0, each from slot 0 up, empty slots skipped.
    std::vector<QEraseElementPtr> GetAllPrePlacedElements() const;
    int prePlacedSlots() const { return _prePlacedItems.height(); }

    const std::vector<QEditorMapSubAreaCfg>& subAreaCfgs() const { return _subAreaCfgs; }
    std::vector<QEditorMapSubAreaCfg>& subAreaCfgs() { return _subAreaCfgs; }
    QCoordinate basePoint() const { return _basePoint; }
    int subAreaWidth() const { return _subAreaWidth; }
    int subAreaHeight() const { return _subAreaHeight; }
    bool HasSubArea() const { return _width != _subAreaWidth || _height != _subAreaHeight; }
    void SetSubAreaSize(int w, int h);
    void SetBasePoint(QCoordinate p) { _basePoint = p; }

    // A new size: what lies inside the old box stays, new squares are RANDOM cells, and the
    // queue above the board starts empty with as many slots as the new height.
    void ResizeMap(int w, int h);

    // The parameter an element was given, as the designer or the file wrote it: the element's own
    // classes fill in defaults, which a saved file need not spell out.
    void NoteParam(const QEraseElement& element, std::string param);
    std::string ParamText(const QEraseElement& element) const;

    // Writes sub-areas, generators, layers and the queue into a record whose lists are empty.
    bool Save(QEraseMapData& mapData) const;
    // Reads them back (after InitMap with the record's size). A creator index, layer or element
    // name that does not fit throws QEraseMapDataError: the record is refused as a whole.
    bool Load(const QEraseMapData& mapData);

private:
    std::size_t Index(QCoordinate co) const {
        return static_cast<std::size_t>(co.x) * static_cast<std::size_t>(_height) +
               static_cast<std::size_t>(co.y);
    }
    void ClearExtras();

    std::vector<QEditorCellExtraInfo> _extraInfos;  // [x * height + y]
    std::vector<QElementName> _objectMarks;         // [x * height + y]: RANDOM, AIR or EMPTY
    QMapUtil<QEraseElementPtr> _prePlacedItems{0, 0, nullptr};
    std::vector<QEditorMapSubAreaCfg> _subAreaCfgs;
    std::map<int, std::string> _givenParams;  // by element id; a lookup, never walked
    QCoordinate _basePoint;
    int _subAreaWidth = 0;
    int _subAreaHeight = 0;
};
