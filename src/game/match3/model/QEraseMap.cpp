/*
 * Builds a board page from its level data and answers questions about its areas, wormholes and
 * element groups. The constructor checks sizes and names, makes the creator and the sub-areas,
 * places the fixed pieces layer by layer, draws the random squares and then adds weights,
 * wormholes and button links. The order matters, since later steps read what earlier ones left on
 * the board. A failed check throws QEraseMapBuildError out of the constructor, so no half-built
 * board reaches the caller. During play MoveToNextArea shifts the current sub-area.
 */
#include "game/match3/model/QEraseMap.h"

#include "base/EnumNames.h"
#include "base/Random.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseButtonElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/rules/QPatternUtil.h"

#include <algorithm>

namespace {

// Boards beyond this many cells a side are refused before anything is allocated; the largest
// shipped boards are a few sub-areas of 9 x 11.
constexpr int kMaxMapSide = 256;

std::string At(QCoordinate co) { return co.ToString(); }

// Every element a board makes presumes its row; a level naming one without a row is refused.
void RequireRow(QElementName name, std::string_view where) {
    if (name == QElementName::NULL_) return;
    if (QTableManager::Instance().GetM3ElementByID(name) == nullptr)
        throw QEraseMapBuildError("element " + std::string(base::EnumName(name)) + " has no m3_element row (" +
                                  std::string(where) + ")");
}

void FillWeightGrid(QMapUtil<int>& grid, const QEraseMapData::ItemBoosterConfig& config, int w, int h) {
    // Later writes win: a cell in both lists ends with special2, and a cell in neither keeps
    // normal.
    grid = QMapUtil<int>(w, h, config.normal);
    for (QCoordinate co : config.special1Cells) grid.Set(co.x, co.y, config.special1);
    for (QCoordinate co : config.special2Cells) grid.Set(co.x, co.y, config.special2);
}

}  // namespace

// Keeps the order of adding. Returns false for null and for an element whose id is already in the
// set, even when it comes through another pointer.
bool QEraseElementSet::Add(const QEraseElementPtr& element) {
    if (element == nullptr || Contains(*element)) return false;
    _items.push_back(element);
    return true;
}

bool QEraseElementSet::Contains(const QEraseElement& element) const {
    // A drop turn moves a few dozen elements at most: a walk is cheaper than a tree of ids.
    const int id = element.id();
    return std::any_of(_items.begin(), _items.end(), [id](const QEraseElementPtr& e) { return e->id() == id; });
}

// Construction

QEraseMap::QEraseMap(const QEraseMapData& mapData, std::shared_ptr<QEraseMapExtraData> extraData, bool isMainPage) {
    if (mapData.width <= 0 || mapData.height <= 0 || mapData.width > kMaxMapSide || mapData.height > kMaxMapSide)
        throw QEraseMapBuildError("board size " + std::to_string(mapData.width) + " x " +
                                  std::to_string(mapData.height) + " is out of range");
    // The searches walk and size their tables by the current sub-area: it must stay near the board.
    if (mapData.subAreaWidth > kMaxMapSide || mapData.subAreaHeight > kMaxMapSide)
        throw QEraseMapBuildError("sub-area size " + std::to_string(mapData.subAreaWidth) + " x " +
                                  std::to_string(mapData.subAreaHeight) + " is out of range");
    // Nor may its corner run past the integers.
    auto farOff = [](QCoordinate base) {
        return base.x < -kMaxMapSide || base.x > kMaxMapSide || base.y < -kMaxMapSide || base.y > kMaxMapSide;
    };
    if (farOff(mapData.basePoint))
        throw QEraseMapBuildError("base point " + At(mapData.basePoint) + " is out of range");
    for (const auto& area : mapData.subAreas)
        if (farOff(area.basePoint))
            throw QEraseMapBuildError("base point " + At(area.basePoint) + " is out of range");
    InitMap(mapData.width, mapData.height);
    _mapType = static_cast<MapType>(mapData.mapType);
    // Zero or less means no size of its own: the sub-area then spans the board, which is why the
    // check above bounds only the upper side.
    _subAreaWidth = mapData.subAreaWidth > 0 ? mapData.subAreaWidth : mapData.width;
    _subAreaHeight = mapData.subAreaHeight > 0 ? mapData.subAreaHeight : mapData.height;
    _dropTurn = 0;
    _collectPoints = mapData.collectionTarget.collectPos;

    // The names a creator could draw are checked now, as a draw might bring up one without a row
    // only late in the play.
    for (const auto& creator : mapData.creators)
        for (const auto& entry : creator.elements) RequireRow(ParseElementName(entry.k), "creator");
    if (mapData.magicBoxCreator)
        for (const auto& entry : mapData.magicBoxCreator->elements) RequireRow(ParseElementName(entry.k), "magicBoxCreator");
    for (const auto& name : mapData.collectionTarget.elements) RequireRow(ParseElementName(name), "collectionTarget");
    // Pre-placed pieces drop in during the play; a name without a row must fail here, not mid-level.
    for (const auto& column : mapData.prePlacedElement)
        for (QElementName name : column.GetElements())
            if (QEraseDefine::IsFixedElement(name)) RequireRow(name, "prePlacedElement");
    // Must come before extraData is moved into the member below: after the move get() would give
    // null and the creator would be built without the extra data.
    _creator = std::make_unique<QEraseElementCreator>(mapData, extraData.get());
    _mapDropState = QMapUtil<QCellDropState>(_width, _height, QCellDropState::UNKNOW);

    // Set before the layers are built, since GetElementParam reads _extraData and _isMainPage for
    // the pieces placed on the way.
    _extraData = std::move(extraData);
    _isMainPage = isMainPage;
    _introlCells = mapData.introCells;
    for (const auto& button : mapData.buttonInfo)
        if (!buttonLinkInfo.emplace(button.buttonIndex, button.buttonCos).second)
            throw QEraseMapBuildError("button index " + std::to_string(button.buttonIndex) + " is listed twice");
    for (const auto& ladder : mapData.ladderInfo)
        if (!ladderLinkInfo.emplace(ladder.ladderIndex, ladder.ladderCos).second)
            throw QEraseMapBuildError("ladder index " + std::to_string(ladder.ladderIndex) + " is listed twice");

    // The creator keeps generators in a map keyed by cell, which has room for one creator index
    // per cell.
    std::set<std::pair<int, int>> generators;
    for (const auto& gen : mapData.genPositions)
        if (!generators.emplace(gen.x, gen.y).second)
            throw QEraseMapBuildError("generator " + At(QCoordinate(gen.x, gen.y)) + " is listed twice");

    BuildSubAreas(mapData);

    // The other layers exist before any piece is placed; only the last OBJECT entry counts.
    const QEraseMapData::LayerData* objectLayer = nullptr;
    std::size_t cellCount = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    for (const auto& layer : mapData.layers) {
        QElementLayer parsed = ParseElementLayer(layer.layer);
        // The builders index the names without a bound test, so this check must come first: a 9 x
        // 11 board needs 99 names, and further ones are ignored.
        if (layer.elements.size() < cellCount)
            throw QEraseMapBuildError("layer " + layer.layer + " holds " + std::to_string(layer.elements.size()) +
                                      " names, fewer than " + std::to_string(cellCount));
        _mapLayers.push_back(parsed);
        if (parsed == QElementLayer::OBJECT)
            objectLayer = &layer;
        else
            BuildLayer(layer, parsed);
    }
    // Creators can put jelly on the board even when the level file has no JELLY layer, so the
    // layer is listed here, but not twice.
    if (_creator->HasJelly() && std::find(_mapLayers.begin(), _mapLayers.end(), QElementLayer::JELLY) == _mapLayers.end())
        _mapLayers.push_back(QElementLayer::JELLY);
    if (objectLayer == nullptr) throw QEraseMapBuildError("the level has no OBJECT layer");
    BuildObjectLayer(*objectLayer);

    BuildAdditionalInfo(mapData);
    CheckAndShuffle(false);
}

QEraseMap::~QEraseMap() = default;

void QEraseMap::BuildSubAreas(const QEraseMapData& mapData) {
    // The board's own base point leads, so without sorting it is area 0, where play starts.
    std::vector<QCoordinate> basePoints{mapData.basePoint};
    for (const auto& area : mapData.subAreas) basePoints.push_back(area.basePoint);
    // Left to right, and within one x from the highest y down: (0,0), (9,0), (0,11) become (0,11),
    // (0,0), (9,0).
    if (mapData.sortAreaMap)
        std::stable_sort(basePoints.begin(), basePoints.end(),
                         [](QCoordinate a, QCoordinate b) { return a.x != b.x ? a.x < b.x : a.y > b.y; });
    for (QCoordinate base : basePoints) _mapSubAreas.emplace_back(base.x, base.y, _subAreaWidth, _subAreaHeight);
    _subAreaIndex = 0;
    _isBigMap = _mapSubAreas.size() > 1;
}

namespace {
// The parameter a layer entry gives the element at index i, when it gives any.
std::string ParamAt(const QEraseMapData::LayerData& layer, std::size_t i) {
    // A short or empty parameter list is allowed; the empty text makes CreateFixedElement ask
    // GetElementParam instead.
    return i < layer.eleParams.size() ? layer.eleParams[i] : std::string();
}
}  // namespace

void QEraseMap::BuildLayer(const QEraseMapData::LayerData& layer, QElementLayer fileLayer) {
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            // Names are stored row by row: on a board 9 wide, x = 2 and y = 3 give 2 + 3 * 9 = 29.
            std::size_t i = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
            QElementName name = ParseElementName(layer.elements[i]);
            if (QEraseDefine::IsFixedElement(name))
                CreateFixedElement({x, y}, name, ParamAt(layer, i), fileLayer, QCellShape::CENTER);
        }
    }
}

void QEraseMap::BuildObjectLayer(const QEraseMapData::LayerData& layer) {
    auto index = [&](int x, int y) {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
    };
    std::vector<QCoordinate> randoms;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            QCoordinate co(x, y);
            QElementName name = ParseElementName(layer.elements[index(x, y)]);
            // AIR and NULL_ both take the cell away, but only AIR is recorded as an air cell.
            if (name == QElementName::AIR) {
                RemoveCell(co);
                AddAirCell(co);
            } else if (name == QElementName::NULL_) {
                RemoveCell(co);
            } else if (name == QElementName::RANDOM) {
                randoms.push_back(co);
            } else if (QEraseDefine::IsFixedElement(name)) {
                CreateFixedElement(co, name, ParamAt(layer, index(x, y)), QElementLayer::OBJECT, QCellShape::CENTER);
            }
        }
    }
    // Column by column from the left, bottom to top: a random square sees every fixed piece and
    // the random pieces drawn below it and to its left.
    for (QCoordinate co : randoms) CreateRandomElement(co);
}

void QEraseMap::CreateFixedElement(QCoordinate co, QElementName name, std::string param, QElementLayer fileLayer,
                                   QCellShape shape) {
    if (name == QElementName::NULL_) return;
    // A filled slot keeps its element: the first piece to cover a square wins, and a later entry
    // for it is dropped without an error.
    QEraseCell* cell = GetCell(co);
    // The slot test looks at the layer the file names; the element lands on its table layer.
    if (cell != nullptr && cell->Get(fileLayer, shape) != nullptr) return;
    RequireRow(name, "cell " + At(co));
    if (param.empty()) param = GetElementParam(name);
    QEraseElementPtr element = QEraseElementFactory::Create(name, std::move(param), shape);
    element->SetCoordinate(co);
    const auto covered = element->GetCoordinates();
    // One shared element goes into each square it covers, with true passed for the first square
    // only.
    for (std::size_t i = 0; i < covered.size(); ++i) SetElement(covered[i], element, i == 0);
    auto group = static_cast<std::size_t>(element->group());
    // Records the groups placed at build for HasElementGroupByInit; a group number beyond the
    // table is skipped.
    if (group < _groupSample.size()) _groupSample[group] = true;
}

void QEraseMap::CreateRandomElement(QCoordinate co) {
    auto draw = [&]() -> QEraseElementPtr {
        QElementName name = _creator->InitElement(co);
        if (name == QElementName::NULL_) return nullptr;
        RequireRow(name, "creator");
        return QEraseElementFactory::Create(name, GetElementParam(name));
    };
    QEraseElementPtr element = draw();
    if (element == nullptr) return;
    // The piece has to lie on the board before the loop below, since FindEasyPattern searches the
    // board itself for a match at co.
    SetElement(co, element, true);
    if (element->layer() != QElementLayer::OBJECT) return;

    // Outside the current area too: the board is not played yet, and a later area must not start
    // with a ready match either.
    for (int redraws = 0; redraws < MAX_INIT_REDRAWS && QPatternUtil::FindEasyPattern(*this, co, false); ++redraws) {
        // Drawn before the old piece is removed, so an empty draw keeps the old one. When
        // MAX_INIT_REDRAWS runs out, the last piece stays even if it still makes a match.
        QEraseElementPtr next = draw();
        if (next == nullptr) break;
        RemoveElement(co, element->layer());
        element = std::move(next);
        SetElement(co, element, true);
    }

    // Asked after the redraws, so it concerns the piece that stayed; other groups get no jelly.
    if (element->group() != QElementGroup::NORMAL) return;
    QElementName jellyName = _creator->RollJelly(co);
    if (jellyName == QElementName::NULL_) return;
    RequireRow(jellyName, "creator jelly");
    QEraseElementPtr jelly = QEraseElementFactory::Create(jellyName);
    SetElement(co, jelly, true);
    auto group = static_cast<std::size_t>(jelly->group());
    if (group < _groupSample.size()) _groupSample[group] = true;
}

void QEraseMap::BuildAdditionalInfo(const QEraseMapData& mapData) {
    auto& collection = _creator->collectionCreator();
    if (collection.isEnable()) {
        // Runs after the object layer is filled, so drawn items count as well as fixed ones. They
        // use up the total: of 10 items with 3 on the board, 7 are left to drop.
        int onBoard = CountElementOfGroup(QElementGroup::COLLECTION, QElementLayer::OBJECT) +
                      CountElementOfGroup(QElementGroup::COLLECTION_GEN, QElementLayer::OBJECT);
        if (onBoard > 0) collection.AddDrops(onBoard);
    }
    // Keyed by exit, because GetHoleHead looks up the entrance from the exit. Several exits may
    // share an entrance, but an exit has just one.
    for (const auto& hole : mapData.wormHole)
        if (!_wormHoleConnect.emplace(hole.to, hole.from).second)
            throw QEraseMapBuildError("two wormholes share the exit " + At(hole.to));
    _hasWormHole = !mapData.wormHole.empty();
    _mouseRefresh = mapData.mouseRefreshCount;
    FillWeightGrid(_itemGenWeight, mapData.itemBoosterConfig, _width, _height);
    FillWeightGrid(_autoSelectWeight, mapData.cellWeightConfig, _width, _height);
    FillWeightGrid(_collectionGenWeight, mapData.collectionWeightConfig, _width, _height);
    FillWeightGrid(_giftBoxGenWeight, mapData.giftBoxWeightConfig, _width, _height);
    LinkButtons();
    _creator->SetupAreaGenPositions(currentSubArea());
    InitElementsValue();
}

void QEraseMap::LinkButtons() {
    // Gives null for a cell whose object is no button, so a link list may name squares without
    // one.
    auto buttonAt = [&](QCoordinate co) -> QEraseButtonElement* {
        const auto& object = GetElement(co, QElementLayer::OBJECT);
        if (object == nullptr || object->group() != QElementGroup::BUTTON) return nullptr;
        return dynamic_cast<QEraseButtonElement*>(object.get());
    };
    // Each button links back to the one before it when they touch; the first links to the last
    // when they touch, closing a ring.
    for (const auto& [index, cells] : buttonLinkInfo) {
        std::size_t n = cells.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (auto* button = buttonAt(cells[i])) button->Init(index, i == 0 ? QCoordinate::invalid : cells[i - 1]);
            if (n >= 2) {
                // Written again on each pass, so the last pass decides. For cells a, b, c the link
                // of a is first set by b, then by c: it ends as c if they touch, otherwise
                // invalid. A lone button keeps the invalid link from above.
                if (auto* first = buttonAt(cells[0]))
                    first->Init(index, cells[i].IsConnect(cells[0]) ? cells[i] : QCoordinate::invalid);
            }
        }
    }
}

// Sub-areas and side tables

bool QEraseMap::IsAreaInside(QCoordinate co, QEraseCell*& cell) const {
    // cell is written in both cases and is null whenever the answer is false.
    cell = IsInArea(co) ? GetCell(co) : nullptr;
    return cell != nullptr;
}

void QEraseMap::MoveToNextArea() {
    // Stops at the last area: with 3 areas the index goes 0, 1, 2 and stays at 2. It must move
    // before the creator is set up for the new current area.
    _subAreaIndex = std::min(_subAreaIndex + 1, static_cast<int>(_mapSubAreas.size()) - 1);
    _creator->SetupAreaGenPositions(currentSubArea());
    _mapDropStateDirty = true;
}

bool QEraseMap::GetHoleHead(QCoordinate co, QCoordinate& entrance) const {
    auto it = _wormHoleConnect.find(co);
    if (it == _wormHoleConnect.end()) {
        entrance = QCoordinate::invalid;
        return false;
    }
    entrance = it->second;
    return true;
}

bool QEraseMap::HasElementGroupByInit(QElementGroup group) const {
    auto i = static_cast<std::size_t>(group);
    // Tells what the build recorded, not what the board holds now; a group beyond the table gives
    // false.
    return i < _groupSample.size() && _groupSample[i];
}

bool QEraseMap::hasCollectItem() const { return _extraData != nullptr && _extraData->subscriptItemId() > 0; }

std::string QEraseMap::GetElementParam(QElementName name) const {
    // Pieces that are not normal and pages other than the main one fail this test before the draw,
    // so they take no number from the shared source.
    if (hasCollectItem() && QEraseDefine::IsNormalElement(name) && _isMainPage) return GetFestivalCurrencyPrefabName();
    return {};
}

std::string QEraseMap::GetFestivalCurrencyPrefabName() const {
    // The engine's source, not the board's: the festival mark must not shift the board's sequence.
    int drawn = base::Random::Shared().Range(1, 100);
    // With 30 percent the draws 1 to 30 give the mark and higher ones do not; 0 percent never
    // does, as the lowest draw is 1.
    if (hasCollectItem() && _extraData->subscriptPercent() >= drawn) return "SubscriptElement";
    return {};
}
