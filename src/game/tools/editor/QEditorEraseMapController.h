#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/types/QElementLayer.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/model/QMapUtil.h"
#include "game/tools/editor/QEditorEraseMap.h"

class QEraseButtonElement;
class QEraseMapData;
class QEditorEraseMapBoard;

namespace QMatch3 {
enum class LadderItemType : int;
}

// The level editor's one way to change a level: it owns the editor board and its scene view and
// keeps them in step on every edit, and holds what neither holds: four per-cell weight marks, the
// intro cells, and the button and ladder chains. It adds these to the level record after the
// board's own part and restores them on load, and counts squares and targets for the target
// fields. Without a board factory it edits the model alone (tests, batch tools).
class QEditorEraseMapController {
public:
    struct CoordinateOrder {
        bool operator()(QCoordinate a, QCoordinate b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
    };
    using LadderPieces = std::map<QCoordinate, QMatch3::LadderItemType, CoordinateOrder>;

    enum class Mode { Edit = 0, Play = 1 };
    using BoardFactory = std::function<QEditorEraseMapBoard*()>;

    // mapArea: the world rectangle (left, bottom, right, top) the board view is fitted into.
    explicit QEditorEraseMapController(BoardFactory makeBoard = {}, glm::vec4 mapArea = glm::vec4(0.0f));
    ~QEditorEraseMapController();
    QEditorEraseMapController(const QEditorEraseMapController&) = delete;
    QEditorEraseMapController& operator=(const QEditorEraseMapController&) = delete;

    QEditorEraseMap& eraseMap() { return *_eraseMap; }
    const QEditorEraseMap& eraseMap() const { return *_eraseMap; }
    QEditorEraseMap& GetMap() { return *_eraseMap; }
    QEditorEraseMapBoard* eraseMapBoard() const;
    int editWidth() const { return _editWidth; }
    int editHeight() const { return _editHeight; }

    // A new empty level of that size, with a new board view.
    void InitMap(int width, int height, int subAreaWidth, int subAreaHeight);
    // Every square RANDOM, a default generator on the top row.
    void FillDefaultMap();

    // Inside the board an element (or NULL to cut the cell out); in the rows above it, an object
    // becomes a pre-placed piece of that column.
    void SetElement(QCoordinate co, QElementName name, const std::string& param, QCellShape shape);
    void SetCommonElement(QCoordinate co, QElementName name, const std::string& param, QCellShape shape);
    void RemoveElement(QElementLayer layer, QCoordinate co, QCellShape shape);
    void RemoveAllElement(QCoordinate co);
    void RemoveCell(QCoordinate co);

    // Generators and the collection marks.
    void SetDrop(QCoordinate co, int index, CreatorType type, const std::vector<QElementName>& eles);
    void RemoveDrop(QCoordinate co);
    void SetCollectPoint(QCoordinate co);
    void RemoveCollectPoint(QCoordinate co);
    void SetCollectionDrop(QCoordinate co);
    void RemoveCollectionDrop(QCoordinate co);

    void SetPrePlaceElement(QCoordinate co, QElementName name);
    void RemovePrePlaceElement(QCoordinate co);

    // A new size: squares outside it are cleared, new ones are RANDOM, the view is rebuilt; marks
    // and chains stay.
    void SetMapSize(int w, int h);
    void SetLayerShow(QElementLayer layer, bool show);

    // Butterfly-button chains (the record's buttonInfo).
    void SetButton(QCoordinate co, const std::string& param, int index);
    void RemoveButton(QCoordinate co);
    void UpdateButtonView(QCoordinate co, QDirection dir);
    void InitButton(QEraseButtonElement& button, int index, QCoordinate lastCo);

    // Ladder chains (the record's ladderInfo).
    void SetLadder(QCoordinate co, int index);
    void RemoveLadder(QCoordinate co, int index);
    void UpdateLadder();
    // The ladder piece each chained cell shows, as UpdateLadder last set it.
    const LadderPieces& ladderPieces() const { return _ladderPieces; }

    // Worm-hole marks of the view; the dialog keeps the table of pairs.
    void AddWormHole(QCoordinate co, bool isHead, int index);
    void RemoveWormHole(QCoordinate co);

    // Weight marks (0 none, 1 special 1, 2 special 2) and intro cells, with the view's overlays.
    void SetItemBoosterType(QCoordinate co, int type);
    void SetCellWeightType(QCoordinate co, int type);
    void SetCollectionWeightType(QCoordinate co, int type);
    void SetGiftBoxWeightType(QCoordinate co, int type);
    void SetIntroCell(QCoordinate co, bool value);
    void SetItemBoosterDisplay(bool value);
    void SetCellWeightDisplay(bool value);
    void SetCollectionWeightDisplay(bool value);
    void SetGiftBoxWeightDisplay(bool value);
    void SetIntroCellDisplay(bool value);

    // The view's page by whole cells, or by a world delta.
    void UpdateOffset(QCoordinate offset);
    void DragMapBoard(glm::vec2 delta);
    void SetSubAreaSize(int w, int h);
    void UpdateSubArea();

    // The controller's part of the record, after the board's own; and back.
    void Save(QEraseMapData& mapData) const;
    void Load(const QEraseMapData& mapData);

    // Squares with an object other than NULL and AIR; the same without jam; a target's pieces on
    // the board and in the queue above it.
    int CountCellInMap() const;
    int CountCellWithoutJamInMap() const;
    int CountTargetInMap(QElementLayer layer, QLvTarget target) const;

    const QMapUtil<int>& itemBoosters() const { return _itemBoosters; }
    const QMapUtil<int>& cellWeights() const { return _cellWeights; }
    const QMapUtil<int>& collectionWeights() const { return _collectionWeights; }
    const QMapUtil<int>& giftBoxWeights() const { return _giftBoxWeights; }
    const QMapUtil<bool>& introCells() const { return _introCells; }
    const std::map<int, std::vector<QCoordinate>>& buttonLinks() const { return _buttonLinkDictionary; }
    const std::map<int, std::vector<QCoordinate>>& ladderLinks() const { return _ladderLinkDictionary; }

private:
    void CreateMapBoard();
    void InitMapBoard();
    void ShowCell(QCoordinate co, const std::vector<QElementName>& eles);
    // Puts an element whose cells are known to lie inside the board, and makes its view.
    bool PlaceElement(const QEraseElementPtr& element);
    void MakeView(const QEraseElementPtr& element);
    void ReleaseView(const QEraseElementPtr& element);
    void FixForFoam(QCoordinate co);
    void SyncGround();
    void ShowMark(QCoordinate co);
    void ShowCellExtras(QCoordinate co, const std::vector<QElementName>& eles);
    QEraseButtonElement* ButtonAt(QCoordinate co) const;
    void ShowButtonLinks(QCoordinate co);
    void MakeMarkGrids(int width, int height);
    void SetWeightMark(QMapUtil<int>& grid, QCoordinate co, int type,
                       void (QEditorEraseMapBoard::*show)(QCoordinate, int));

    BoardFactory _makeBoard;
    glm::vec4 _mapArea;
    std::unique_ptr<QEditorEraseMap> _eraseMap;
    engine::Ref<QEditorEraseMapBoard> _eraseMapBoard;
    int _editWidth = 0;
    int _editHeight = 0;
    QMapUtil<int> _itemBoosters{0, 0, 0};
    QMapUtil<int> _cellWeights{0, 0, 0};
    QMapUtil<int> _collectionWeights{0, 0, 0};
    QMapUtil<int> _giftBoxWeights{0, 0, 0};
    QMapUtil<bool> _introCells{0, 0, false};
    std::map<int, std::vector<QCoordinate>> _buttonLinkDictionary;
    std::map<int, std::vector<QCoordinate>> _ladderLinkDictionary;
    LadderPieces _ladderPieces;
};
