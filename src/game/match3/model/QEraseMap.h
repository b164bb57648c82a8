#pragma once

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "game/core/types/QElementGroup.h"
#include "game/match3/model/HintMove.h"
#include "game/match3/model/QEraseElementCreator.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QMapArea.h"
#include "game/match3/model/QMapUtil.h"
#include "game/match3/model/QRectInt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

class QEraseFlow;
class QEraseMapExtraData;
class QEraseRuntimeData;

// The elements that moved in one drop turn: each once, in the order they first moved.
class QEraseElementSet {
public:
    bool Add(const QEraseElementPtr& element);
    bool Contains(const QEraseElement& element) const;
    bool empty() const { return _items.empty(); }
    std::size_t size() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    const std::vector<QEraseElementPtr>& items() const { return _items; }

private:
    std::vector<QEraseElementPtr> _items;
};

// A board construction that the level data does not allow: a layer that is not a layer name, a
// layer shorter than the board, no OBJECT layer, a button, ladder or wormhole exit listed twice.
class QEraseMapBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The live board of one page of a level, built once from its level record and changed in place by
// the rules for the rest of the play: the cells and their elements, the sub-areas played in turn,
// the spawner, the drop state, the weight grids and the wormhole, button and ladder tables. The
// rules, the views, the editor and the bot all read and change the same board. Almost every search
// looks at the current sub-area only.
class QEraseMap : public QEraseMapBase {
public:
    // Whether a supply of pieces can ever reach a cell.
    POMVALE_NESTED_ENUM(QCellDropState, std::int32_t, UNKNOW = 0, BLOCK = 1, FREE = 2)
    // How the source of a cell was found: straight above, through a wormhole, over air.
    POMVALE_NESTED_ENUM(QEraseTopType, std::int32_t, REAL = 0, TRANS = 1, AIR = 2)

    static constexpr int GROUP_COUNT = static_cast<int>(QElementGroup::COUNT);
    // Redraws of a RANDOM square that makes a match at build, before the last draw stays.
    static constexpr int MAX_INIT_REDRAWS = 20;

    // extraData may be null (the editor's checks). Throws QEraseMapBuildError, or QEraseMapDataError
    // for a name that is not an element name, when the record cannot be built.
    QEraseMap(const QEraseMapData& mapData, std::shared_ptr<QEraseMapExtraData> extraData, bool isMainPage);
    ~QEraseMap() override;

    // Sub-areas
    const QMapArea& currentSubArea() const { return _mapSubAreas[static_cast<std::size_t>(_subAreaIndex)]; }
    const QMapArea& nextSubArea() const { return _mapSubAreas[static_cast<std::size_t>(_subAreaIndex + 1)]; }
    const QMapArea& lastSubArea() const { return _mapSubAreas.back(); }
    bool isLastArea() const { return _subAreaIndex + 1 >= static_cast<int>(_mapSubAreas.size()); }
    int areaXBegin() const { return currentSubArea().leftBottom.x; }
    int areaYBegin() const { return currentSubArea().leftBottom.y; }
    int areaXEnd() const { return currentSubArea().rightTop.x - 1; }
    int areaYEnd() const { return currentSubArea().rightTop.y - 1; }
    bool IsInArea(QCoordinate co) const { return currentSubArea().Contains(co); }
    bool IsAreaInside(QCoordinate co) const { return IsInArea(co) && IsInside(co); }
    bool IsAreaInside(QCoordinate co, QEraseCell*& cell) const;
    // The next area, or the last one again; the generators and the drop state follow.
    void MoveToNextArea();

    const std::vector<QMapArea>& mapSubAreas() const { return _mapSubAreas; }
    int SubAreaIndex() const { return _subAreaIndex; }
    bool isBigMap() const { return _isBigMap; }
    MapType mapType() const { return _mapType; }
    int subAreaWidth() const { return _subAreaWidth; }
    int subAreaHeight() const { return _subAreaHeight; }
    QEraseElementCreator& creator() { return *_creator; }
    const QEraseElementCreator& creator() const { return *_creator; }
    const std::vector<QElementLayer>& mapLayers() const { return _mapLayers; }
    const std::vector<QCoordinate>& collectPoints() const { return _collectPoints; }
    // Wormholes: exit -> entrance, in level order.
    using WormHoleMap = tsl::ordered_map<QCoordinate, QCoordinate, QCoordinateHash>;
    const WormHoleMap& wormHoleConnect() const { return _wormHoleConnect; }
    bool hasWormHole() const { return _hasWormHole; }
    int currentMouseRefresh() const { return _mouseRefresh; }
    bool isMainPage() const { return _isMainPage; }
    std::uint32_t dropTurn() const { return _dropTurn; }
    const std::shared_ptr<QEraseMapExtraData>& extraData() const { return _extraData; }
    const std::vector<QCoordinate>& introlCells() const { return _introlCells; }

    // Side tables
    // True with the entrance when co is a wormhole exit; else false and invalid.
    bool GetHoleHead(QCoordinate co, QCoordinate& entrance) const;
    bool IsGenPosition(QCoordinate co) const { return _creator->IsGenPosition(co); }
    bool HasElementGroupByInit(QElementGroup group) const;
    int GetItemGenWeight(int x, int y) const { return _itemGenWeight.Get(x, y); }
    int GetAutoSelectWeight(int x, int y) const { return _autoSelectWeight.Get(x, y); }
    int GetCollectionGenWeight(int x, int y) const { return _collectionGenWeight.Get(x, y); }
    int GetGiftBoxGenWeight(int x, int y) const { return _giftBoxGenWeight.Get(x, y); }
    void RecordeMagicColor(int c) { magicColorSelected.insert(c); }
    bool IsMagicColorSelected(int c) const { return magicColorSelected.count(c) != 0; }
    void UnRecordeMagicColor(int c) { magicColorSelected.erase(c); }
    // The parameter a new element gets: the festival mark on some normal pieces of the main page.
    std::string GetElementParam(QElementName name) const;
    // One draw of the engine's source, made only while the play carries a festival currency.
    std::string GetFestivalCurrencyPrefabName() const;
    bool hasCollectItem() const;

    // Gravity and refill
    // One drop turn plus the bookkeeping around it; the elements that got new moves.
    QEraseElementSet DropOneSeg(QEraseFlow* flow);
    void UpdateDropState();
    void DirtyMapDrop() { _mapDropStateDirty = true; }
    QCellDropState GetDropState(QCoordinate co) const { return _mapDropState.Get(co.x, co.y); }
    // The last drop-state update met wormholes feeding each other in a cycle and gave up on the
    // cells they left undecided; the level checker rejects such boards.
    bool HasUndecidedDropState() const { return _dropStateUndecided; }
    QEraseElementSet DropOneTurn(QEraseFlow* flow, bool& finished);
    void DoOneDrop(const QEraseElementPtr& element, QCoordinate from, QCoordinate to, QEraseDropType dropType,
                   bool isSpecialDrop);
    QCoordinate GetTopCoordinate(QCoordinate co, QEraseTopType& kind) const;
    bool IsSubAreaGenPosition(QCoordinate co, QCoordinate& generator) const;
    void CheckCollection(const QEraseElementSet& moved);
    // Every element that was given a drop move and may still be falling or hold moves to show,
    // each once, in the order they first moved. Only these can need the fall step; it drops the
    // ones that came to rest.
    std::vector<QEraseElementPtr>& fallWatch() { return _fallWatch; }

    // Searches over the current sub-area, defined with the shuffle and hint search.
    bool CanSwap(QCoordinate from, QCoordinate to) const;
    bool SwapElement(QCoordinate from, QCoordinate to);
    bool HasPossibleMove();
    bool CheckAndShuffle(bool force);
    std::vector<std::shared_ptr<HintMove>> GetAllHintMoves();
    std::shared_ptr<HintMove> GetOneMoveInPosibleMove(std::vector<std::shared_ptr<HintMove>>& allMoves,
                                                      const QEraseRuntimeData* runtime) const;
    std::shared_ptr<HintMove> GetHintMove(const QEraseRuntimeData* runtime);

    // Counts and boxes
    int CountTargetInMapArea(const QMapArea& area, QLvTarget target) const;
    using QEraseMapBase::CountCellWithoutJamInMap;
    // Inside the area an empty square without jam counts too.
    int CountCellWithoutJamInMap(const QMapArea& area) const;
    int CountCellWithSpecialGrassInMapArea(const QMapArea& area) const;
    int CountElementOfName(QElementName name, QElementLayer layer) const;
    int CountElementOfGroup(QElementGroup group, QElementLayer layer) const;
    // Over the whole board, or the sub-area of that index when there is one.
    bool HaveElement(QElementName name, int areaIndex) const;
    QRectInt GetMapAreaABBox(const QMapArea& area) const;
    QRectInt GetMapABBox() const;
    bool IsBigMapEdge(const QMapArea& area, QDirection direction) const;
    int MapCompare(const QEraseMap& other, bool& terrainSame) const;
    // The OBJECT names, top row first, as DebugMap logs them.
    std::string DebugMapText() const;
    std::string DebugStateText() const;
    void DebugMap() const;
    void DebugState() const;

    // Booster placement
    // One cell of the current area per name, or none when no names are given or no cell qualifies.
    std::optional<std::vector<QCoordinate>> FindItemReplace(std::span<const QElementName> names,
                                                            std::span<const QCoordinate> except);
    QCoordinate PickReplaceCoordinate(const std::vector<QCoordinate>& candidates, std::vector<QCoordinate>& result,
                                      const std::vector<QCoordinate>& avoid) const;

    base::OrderedMap<int, std::vector<QCoordinate>> buttonLinkInfo;
    base::OrderedMap<int, std::vector<QCoordinate>> ladderLinkInfo;
    std::set<int> magicColorSelected;
    int continueDropTimes = 0;

private:
    void BuildSubAreas(const QEraseMapData& mapData);
    void BuildLayer(const QEraseMapData::LayerData& layer, QElementLayer fileLayer);
    void BuildObjectLayer(const QEraseMapData::LayerData& layer);
    void CreateFixedElement(QCoordinate co, QElementName name, std::string param, QElementLayer fileLayer,
                            QCellShape shape);
    void CreateRandomElement(QCoordinate co);
    void BuildAdditionalInfo(const QEraseMapData& mapData);
    void LinkButtons();
    // The elements of layers 2 to 7 of source move to cell; the source then waits.
    void PullFrom(QEraseCell& source, QCoordinate cell, QEraseDropType type, QEraseElementSet& moved);
    void SpawnAt(QCoordinate co, QEraseFlow* flow, QEraseElementSet& moved);
    void TakeDiagonal(std::vector<QCoordinate>& waiting, int y, QEraseElementSet& moved);

    std::uint32_t _dropTurn = 0;
    // The last drop turn of each parity that moved nothing, spawned nothing and left no square
    // counting down, with the edit and hold counts after it. While both stay and the area and the
    // drop state are the same, a turn of that parity reads the same board and would again do
    // nothing but count itself.
    struct QuietTurn {
        std::uint64_t edits = 0;
        std::uint64_t holds = 0;
        int subArea = 0;
        bool finished = false;
        bool valid = false;
    };
    std::array<QuietTurn, 2> _quietTurns{};
    std::vector<QEraseElementPtr> _fallWatch;
    // The squares of one row a drop turn could not feed from above, kept for the next turn's rows.
    std::vector<QCoordinate> _dropWaiting;
    std::unique_ptr<QEraseElementCreator> _creator;
    int _subAreaWidth = 0;
    int _subAreaHeight = 0;
    std::vector<QMapArea> _mapSubAreas;
    int _subAreaIndex = 0;
    bool _isBigMap = false;
    MapType _mapType = MapType::Default;
    bool _mapDropStateDirty = true;
    bool _dropStateUndecided = false;
    QMapUtil<QCellDropState> _mapDropState{0, 0, QCellDropState::UNKNOW};
    QMapUtil<int> _itemGenWeight{0, 0, 0};
    QMapUtil<int> _autoSelectWeight{0, 0, 0};
    QMapUtil<int> _collectionGenWeight{0, 0, 0};
    QMapUtil<int> _giftBoxGenWeight{0, 0, 0};
    int _mouseRefresh = 0;
    std::vector<QElementLayer> _mapLayers;
    std::vector<QCoordinate> _collectPoints;
    WormHoleMap _wormHoleConnect;
    bool _hasWormHole = false;
    std::array<bool, GROUP_COUNT> _groupSample{};
    bool _isMainPage = false;
    std::shared_ptr<QEraseMapExtraData> _extraData;
    std::vector<QCoordinate> _introlCells;
};
