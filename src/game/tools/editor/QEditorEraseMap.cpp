/*
 * Keeps the level editor's board and converts it to and from the level record. Beside the cells
 * and elements of the base map it holds per-square extras (generator slot and collection flags),
 * object marks for names that have no element, and a queue of pre-placed elements above each
 * column. The extras and marks are flat arrays addressed through Index, so they must be sized
 * again whenever the width or height changes. Load fills a board that already has the record's
 * size, the setters edit it, ResizeMap rebuilds it around the old content, and Save writes it out
 * layer by layer.
 */
#include "game/tools/editor/QEditorEraseMap.h"

#include <string>

#include "base/EnumNames.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapData.h"

namespace {

// The layers a record lists, in the order they are written.
constexpr QElementLayer kSavedLayers[] = {
    QElementLayer::LOCK_CHAIN, QElementLayer::FOAM,    QElementLayer::WOOD,
    QElementLayer::JELLY,      QElementLayer::PUDDING, QElementLayer::BUBBLE,
    QElementLayer::OBJECT,     QElementLayer::ICE,     QElementLayer::BEAR};

// These two names fill a square of the object layer without an element being made for them, so
// they are kept in _objectMarks.
bool IsObjectMark(QElementName name) { return name == QElementName::RANDOM || name == QElementName::AIR; }

// Makes the element and gives it its anchor; its covered cells follow from its size.
QEraseElementPtr Make(QElementName name, std::string param, QCoordinate co) {
    QEraseElementPtr element = QEraseElementFactory::Create(name, std::move(param), QCellShape::CENTER);
    element->SetCoordinate(co);
    return element;
}

}  // namespace

QEditorEraseMap::QEditorEraseMap() = default;

void QEditorEraseMap::InitMap(int w, int h) {
    // The base call comes first, because the arrays below are sized from the _width and _height it
    // sets.
    QEraseMapBase::InitMap(w, h);
    ClearExtras();
    _prePlacedItems = QMapUtil<QEraseElementPtr>(_width, kPrePlacedSlots, nullptr);
    _subAreaCfgs.clear();
}

// Resets both side arrays to one default entry for each square of the full rectangle, cut squares
// included. Elements in the cells are not touched.
void QEditorEraseMap::ClearExtras() {
    const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _extraInfos.assign(cells, QEditorCellExtraInfo());
    _objectMarks.assign(cells, QElementName::EMPTY);
}

// Gives null when IsInside refuses the square, so callers must test the result. The pointer goes
// stale once ClearExtras refills the array.
QEditorEraseMap::QEditorCellExtraInfo* QEditorEraseMap::GetExtraInfo(QCoordinate co) {
    return IsInside(co) ? &_extraInfos[Index(co)] : nullptr;
}

const QEditorEraseMap::QEditorCellExtraInfo* QEditorEraseMap::GetExtraInfo(QCoordinate co) const {
    return IsInside(co) ? &_extraInfos[Index(co)] : nullptr;
}

// Generators are kept on cut squares too, as level files may hold them there.
void QEditorEraseMap::SetDrop(QCoordinate co, int index, CreatorType type) {
    if (!co.IsInBox(_width, _height)) return;
    _extraInfos[Index(co)].dropIndex = index;
    _extraInfos[Index(co)].type = type;
}

void QEditorEraseMap::SetCollectionDrop(QCoordinate co, bool value) {
    if (co.IsInBox(_width, _height)) _extraInfos[Index(co)].collectionDrop = value;
}

void QEditorEraseMap::SetCollectPoint(QCoordinate co, bool value) {
    if (co.IsInBox(_width, _height)) _extraInfos[Index(co)].collectPoint = value;
}

// A real element takes precedence over a mark, and a square with neither reads EMPTY. NULL_ is the
// answer for a square that IsInside refuses.
QElementName QEditorEraseMap::ObjectName(QCoordinate co) const {
    if (!IsInside(co)) return QElementName::NULL_;
    if (const QEraseElementPtr& object = GetElement(co, QElementLayer::OBJECT)) return object->name();
    return _objectMarks[Index(co)];
}

void QEditorEraseMap::SetObjectMark(QCoordinate co, QElementName mark) {
    if (!IsInside(co)) return;
    // Any name that is not a mark clears the entry, so passing EMPTY erases it. An element on the
    // square stays and goes on hiding the mark in ObjectName.
    _objectMarks[Index(co)] = IsObjectMark(mark) ? mark : QElementName::EMPTY;
}

QEraseElementPtr QEditorEraseMap::SetPrePlacedElememt(QCoordinate co, QElementName name) {
    // Queue squares use board coordinates that continue above the top row: on a board 9 high, y 9
    // is slot 0 and y 11 is slot 2. A y on the board itself gives a negative slot and the call
    // returns null.
    const int slot = co.y - _height;
    if (!_prePlacedItems.IsInMap(co.x, slot)) return nullptr;
    QEraseElementPtr element = QEraseElementFactory::Create(name, {}, QCellShape::CENTER);
    element->SetCoordinate(co);
    _prePlacedItems.Set(co.x, slot, element);
    return element;
}

QEraseElementPtr QEditorEraseMap::RemovePrePlacedElement(QCoordinate co) { return GetPrePlacedElement(co); }

QEraseElementPtr QEditorEraseMap::GetPrePlacedElement(QCoordinate co) const {
    return _prePlacedItems.Get(co.x, co.y - _height);
}

// Collects column by column, lowest slot first, and skips empty slots.
std::vector<QEraseElementPtr> QEditorEraseMap::GetAllPrePlacedElements() const {
    std::vector<QEraseElementPtr> all;
    for (int x = 0; x < _prePlacedItems.width(); ++x)
        for (int s = 0; s < _prePlacedItems.height(); ++s)
            if (QEraseElementPtr element = _prePlacedItems.Get(x, s)) all.push_back(std::move(element));
    return all;
}

// Remembers the parameter exactly as the level record spelled it, under the element's id, so that
// Save can write the same text back.
void QEditorEraseMap::NoteParam(const QEraseElement& element, std::string param) {
    _givenParams[element.id()] = std::move(param);
}

std::string QEditorEraseMap::ParamText(const QEraseElement& element) const {
    auto it = _givenParams.find(element.id());
    // A noted text wins even when it is empty; the element's own parameter is used only if nothing
    // was noted.
    return it == _givenParams.end() ? element.param() : it->second;
}

void QEditorEraseMap::SetSubAreaSize(int w, int h) {
    _subAreaWidth = w;
    _subAreaHeight = h;
}

// Takes a snapshot of the squares, builds an empty board of the new size and puts back what still
// fits. Content beyond the new edges is dropped.
void QEditorEraseMap::ResizeMap(int w, int h) {
    // With the size unchanged nothing is rebuilt, so the pre-placed queue survives too.
    if (w == _width && h == _height) return;
    struct Kept {
        bool exists = false;
        std::vector<QEraseElementPtr> elements;
        QElementName mark = QElementName::EMPTY;
        QEditorCellExtraInfo extra;
    };
    const int oldWidth = _width;
    const int oldHeight = _height;
    std::vector<Kept> kept(static_cast<std::size_t>(oldWidth) * static_cast<std::size_t>(oldHeight));
    for (int x = 0; x < oldWidth; ++x)
        for (int y = 0; y < oldHeight; ++y) {
            Kept& k = kept[Index({x, y})];
            QEraseCell* cell = GetCell(x, y);
            k.exists = cell != nullptr;
            k.mark = _objectMarks[Index({x, y})];
            k.extra = _extraInfos[Index({x, y})];
            if (!cell) continue;
            for (int layer = 0; layer < static_cast<int>(QElementLayer::COUNT); ++layer)
                if (const QEraseElementPtr& e = cell->Get(static_cast<QElementLayer>(layer)))
                    k.elements.push_back(e);
        }
    // The base version is called by name: this class's own InitMap would also clear the list of
    // sub-boards.
    QEraseMapBase::InitMap(w, h);
    ClearExtras();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const QCoordinate co(x, y);
            if (x >= oldWidth || y >= oldHeight) {
                // Squares gained by growing start as RANDOM, not as bare squares.
                _objectMarks[Index(co)] = QElementName::RANDOM;
                continue;
            }
            // Index already works with the new height, so the old position is worked out by hand:
            // with an old height of 9, square (2, 3) was entry 2 * 9 + 3 = 21.
            const Kept& k = kept[static_cast<std::size_t>(x) * static_cast<std::size_t>(oldHeight) +
                                 static_cast<std::size_t>(y)];
            // Restored before the test for a cut square, so a generator on a cut square survives
            // the resize.
            _extraInfos[Index(co)] = k.extra;
            if (!k.exists) {
                RemoveCell(co);
                continue;
            }
            _objectMarks[Index(co)] = k.mark;
            for (const QEraseElementPtr& e : k.elements) SetElement(co, e, false);
        }
    _prePlacedItems = QMapUtil<QEraseElementPtr>(_width, _height, nullptr);
}

// Generators, collection points and layers are appended, so the record must come in with those
// lists empty. Width and height are not written here; the caller has to fill them in.
bool QEditorEraseMap::Save(QEraseMapData& mapData) const {
    mapData.subAreas.clear();
    for (const QEditorMapSubAreaCfg& cfg : _subAreaCfgs) mapData.subAreas.push_back({cfg.basePoint});
    if (!_subAreaCfgs.empty()) {
        mapData.basePoint = _basePoint;
        mapData.subAreaWidth = _subAreaWidth;
        mapData.subAreaHeight = _subAreaHeight;
    } else {
        // Without extra boards the area is the whole map at the origin, and the stored sub-area
        // size is left out of the record.
        mapData.basePoint = QCoordinate(0, 0);
        mapData.subAreaWidth = _width;
        mapData.subAreaHeight = _height;
    }

    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y) {
            // Reads the array directly because GetExtraInfo gives null where IsInside fails, which
            // would lose generators kept on cut squares.
            const QEditorCellExtraInfo* info = &_extraInfos[Index({x, y})];
            // A dropIndex of -1 stands for no generator.
            if (info->dropIndex != -1) mapData.genPositions.emplace_back(x, y, info->dropIndex);
            if (info->collectionDrop) mapData.collectionTarget.genPos.emplace_back(x, y);
            if (info->collectPoint) mapData.collectionTarget.collectPos.emplace_back(x, y);
        }

    const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    for (QElementLayer layer : kSavedLayers) {
        QEraseMapData::LayerData entry;
        entry.layer = std::string(base::EnumName(layer));
        // A square without this layer's element reads EMPTY on the object layer and NULL on the
        // others: each name must sit on its own table layer, as the level files and their check hold.
        entry.elements.assign(cells, layer == QElementLayer::OBJECT ? "EMPTY" : "NULL");
        std::vector<std::string> params(cells);
        bool any = false;
        bool anyParam = false;
        for (int x = 0; x < _width; ++x)
            for (int y = 0; y < _height; ++y) {
                // The record runs row by row, unlike the board's own Index: at width 9, square (2,
                // 3) is entry 2 + 3 * 9 = 29. Load uses the same formula, and the two must stay
                // equal.
                const std::size_t i = static_cast<std::size_t>(x) +
                                      static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
                const QCoordinate co(x, y);
                if (!IsInside(co)) {
                    // A cut square reads NULL on each layer, the object layer included, where Load
                    // takes it as the sign to remove the cell.
                    entry.elements[i] = "NULL";
                    continue;
                }
                for (QCellShape shape : {QCellShape::CENTER, QCellShape::WEST, QCellShape::SOUTH}) {
                    const QEraseElementPtr& e = GetElement(co, layer, shape);
                    if (!e) continue;
                    any = true;
                    anyParam = anyParam || !ParamText(*e).empty();
                }
                // Marks count as content, so an object layer holding nothing but RANDOM squares is
                // still written.
                if (layer == QElementLayer::OBJECT && ObjectName(co) != QElementName::EMPTY) any = true;
                const QEraseElementPtr& centre = GetElement(co, layer);
                // A piece over several squares is written at its anchor; the squares it covers
                // read as bare squares, as the level files spell them.
                if (centre && centre->coordinate() == co) {
                    entry.elements[i] = std::string(base::EnumName(centre->name()));
                    params[i] = ParamText(*centre);
                } else if (!centre && layer == QElementLayer::OBJECT) {
                    entry.elements[i] = std::string(base::EnumName(ObjectName(co)));
                }
            }
        // A layer with nothing on it is left out of the record, and parameters are added only if
        // some element has one.
        if (!any) continue;
        if (anyParam) entry.eleParams = std::move(params);
        mapData.layers.push_back(std::move(entry));
    }

    mapData.prePlacedElement.clear();
    for (int x = 0; x < _width; ++x) {
        std::vector<std::string> names;
        for (int s = 0; s < _prePlacedItems.height(); ++s) {
            const QEraseElementPtr element = _prePlacedItems.Get(x, s);
            // A column is a queue read from its lowest slot, so it ends at the first empty one.
            if (!element) break;
            names.emplace_back(base::EnumName(element->name()));
        }
        // Empty columns get an entry too, because Load takes the position in this list as x.
        mapData.prePlacedElement.emplace_back(std::move(names));
    }
    return true;
}

// Sets the dimensions but sizes neither the cells nor the side arrays, so the board must already
// have been initialised to the record's size. Bad data throws partway through, leaving a partly
// filled board.
bool QEditorEraseMap::Load(const QEraseMapData& mapData) {
    _width = mapData.width;
    _height = mapData.height;

    _subAreaCfgs.clear();
    for (const auto& area : mapData.subAreas) _subAreaCfgs.push_back({area.basePoint});
    _basePoint = mapData.basePoint;
    // A size of zero or less in the record means the full board.
    _subAreaWidth = mapData.subAreaWidth > 0 ? mapData.subAreaWidth : _width;
    _subAreaHeight = mapData.subAreaHeight > 0 ? mapData.subAreaHeight : _height;

    for (const auto& gen : mapData.genPositions) {
        const auto* creator = mapData.FindCreator(gen.creator);
        // 100 names the magic box's creator, which the record keeps apart from the list.
        if (!creator)
            throw QEraseMapDataError("genPositions: creator " + std::to_string(gen.creator) +
                                     " is not in creators");
        SetDrop({gen.x, gen.y}, gen.creator, static_cast<CreatorType>(creator->creatorType));
    }
    for (QCoordinate co : mapData.collectionTarget.genPos) SetCollectionDrop(co, true);
    for (QCoordinate co : mapData.collectionTarget.collectPos) SetCollectPoint(co, true);

    const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    for (const auto& layer : mapData.layers) {
        const QElementLayer fileLayer = ParseElementLayer(layer.layer);
        // Checked before the loops, since they index elements for each square without a further
        // test.
        if (layer.elements.size() != cells)
            throw QEraseMapDataError("layer " + layer.layer + " does not hold width x height names");
        for (int x = 0; x < _width; ++x)
            for (int y = 0; y < _height; ++y) {
                const std::size_t i = static_cast<std::size_t>(x) +
                                      static_cast<std::size_t>(y) * static_cast<std::size_t>(_width);
                const QCoordinate co(x, y);
                const QElementName name = ParseElementName(layer.elements[i]);
                // The parameter list may be missing or shorter than the names; squares beyond its
                // end get an empty text.
                std::string param = i < layer.eleParams.size() ? layer.eleParams[i] : std::string();
                if (fileLayer == QElementLayer::OBJECT) {
                    if (name == QElementName::NULL_) {
                        RemoveCell(co);
                        continue;
                    }
                    // A square that already has a mark, or that a piece placed earlier reaches
                    // over, keeps what it has.
                    if (!IsInside(co) || ObjectName(co) != QElementName::EMPTY) continue;
                    if (IsObjectMark(name)) {
                        SetObjectMark(co, name);
                        continue;
                    }
                } else if (!QEraseDefine::IsFixedElement(name) || !IsInside(co) ||
                           GetElement(co, fileLayer)) {
                    continue;
                }
                // The text is copied here and moved only on the next line; swapping the two would
                // build the element with an empty parameter.
                QEraseElementPtr element = Make(name, param, co);
                NoteParam(*element, std::move(param));
                const auto covered = element->GetCoordinates();
                // One element is shared by the squares it covers, and only the first of them is
                // set with the flag true.
                for (std::size_t c = 0; c < covered.size(); ++c) SetElement(covered[c], element, c == 0);
            }
    }

    for (std::size_t column = 0;
         column < mapData.prePlacedElement.size() && column < static_cast<std::size_t>(_width); ++column) {
        const auto& names = mapData.prePlacedElement[column].elements;
        for (std::size_t s = 0; s < names.size(); ++s) {
            const QElementName name = ParseElementName(names[s]);
            if (static_cast<int>(s) >= _prePlacedItems.height()) break;
            // NULL and EMPTY hold a place in the drop order: the queue keeps nothing there.
            if (name == QElementName::NULL_ || name == QElementName::EMPTY || IsObjectMark(name)) break;
            // Turns the slot back into the coordinate that SetPrePlacedElememt expects: slot 1 on
            // a board 9 high becomes y 10.
            SetPrePlacedElememt({static_cast<int>(column), _height + static_cast<int>(s)}, name);
        }
    }
    InitElementsValue();
    return true;
}
