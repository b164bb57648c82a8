#pragma once

#include "game/config/tables/QTableM3Element.h"
#include "game/core/types/QElementGroup.h"
#include "game/core/types/QElementLayer.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QBoardEdits.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDropInfo.h"
#include "game/match3/model/QEraseEnums.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QEraseCell;
class QEraseElementView;

// One piece on the board: a coloured piece, a special, an obstacle, a collectable, a layer such as
// ice or jelly, or the stand-in of an empty square. Its kind comes from its element-table row; the
// eighteen kinds with state of their own are subclasses made by QEraseElementFactory. Cells, rule
// steps, responses, animations and views share an element, so it lives in a shared_ptr.
class QEraseElement {
public:
    using Row = QTableM3Element::Entry;

    // The working values the rules keep on an element.
    enum class CommonIntKey : int {
        OPERATED = 0,            // 1 on both pieces of a running swap
        PARTTEN_CHECK_TURN = 1,  // the match-finding pass that last linked it
        MATCHING = 2,            // held by a running swap or match step
        FALLING = 3,
        GENERATED_THIS_TURN = 4,  // a generator dropped it in during this drop turn
        FALL_ENDED = 5,
        LEVEL = 6,  // hits, layers or count still left
        FALLING_SPEED = 7,
        FALLING_LEN = 8,  // board units still to fall into the next cell
        COLOR = 9,        // a rainbow cake's remaining colours as ColorMask bits
        IS_TRIGGERED = 10,
        MAGIC_ERASE = 11,
        COUNT = 12,
    };
    // Hash and equality for sets and maps keyed by element: two elements are the same when their
    // ids are, and the hash is the id. Such containers serve lookups only; nothing walks them.
    struct QEraseElementEqualComparer {
        std::size_t operator()(const QEraseElement* e) const {
            return e == nullptr ? 0 : static_cast<std::size_t>(e->id());
        }
        std::size_t operator()(const std::shared_ptr<QEraseElement>& e) const { return (*this)(e.get()); }
        bool operator()(const QEraseElement* a, const QEraseElement* b) const {
            return a == b || (a != nullptr && b != nullptr && a->id() == b->id());
        }
        bool operator()(const std::shared_ptr<QEraseElement>& a, const std::shared_ptr<QEraseElement>& b) const {
            return (*this)(a.get(), b.get());
        }
    };
    static const QEraseElementEqualComparer EqualityComparer;

    static constexpr int MSG_BUFFER_COUNT = 10;

    // Made only through QEraseElementFactory::Create. The element table must hold a row for name:
    // level loading rejects names without one.
    QEraseElement(QElementName name, std::string eleParam, QCellShape shape);
    virtual ~QEraseElement();
    QEraseElement(const QEraseElement&) = delete;
    QEraseElement& operator=(const QEraseElement&) = delete;

    // The anchor cell; a multi-cell element covers width x height cells, dx outer, dy inner.
    virtual void SetCoordinate(QCoordinate co);
    virtual int color() const;
    virtual int level() const;
    // The element's own filter after the message table has said it takes the message.
    virtual bool CanHandleMsgExt(std::string_view msg, int color) const;

    // Ids grow for the life of the process and never repeat. Replays and hashes must not use them.
    int id() const { return _id; }
    QElementName name() const { return _elementName; }
    QCoordinate coordinate() const { return _coordinate; }
    QCellShape shape() const { return _shape; }
    const std::string& param() const { return _param; }
    void SetParam(std::string param) { _param = std::move(param); }
    bool isActive() const { return _isActive; }
    void SetIsActive(bool active) {
        if (active != _isActive) QBoardEdits::Note();
        _isActive = active;
    }
    // Cleared by foam growth rather than by play.
    bool isOtherErased() const { return _isOtherErased; }
    void SetIsOtherErased(bool value) { _isOtherErased = value; }
    QDropInfo& dropInfo() { return _dropInfo; }
    const QDropInfo& dropInfo() const { return _dropInfo; }
    QEraseCell* currentCell() const { return _currentCell; }
    void SetCurrentCell(QEraseCell* cell) { _currentCell = cell; }
    const Row& cfg() const { return *_data; }
    const std::vector<QCoordinate>& GetCoordinates() const { return _coordinates; }

    // Columns of the row; a flag counts only when it is exactly 1.
    // Inline: the board passes of every tick read them for each square.
    QElementGroup group() const { return _data->Group(); }
    QElementLayer layer() const { return _data->Layer(); }
    int width() const;
    int height() const;
    const std::string& templateName() const;
    const std::string& resource() const;
    const std::string& groundLayer() const;
    bool canDrop() const { return _data->CanDrop() == 1; }
    bool canMatch() const { return _data->CanMatch() == 1; }
    bool canSwap() const { return _data->CanSwap() == 1; }
    bool canShuffle() const { return _data->CanShuffle() == 1; }
    bool forzen() const { return _data->Frozen() == 1; }
    bool hide_object() const { return _data->HideObject() == 1; }
    bool hideLowerLayerAppear() const { return _data->HideLowerLayerAppear() == 1; }
    bool pass_same_level_msg() const { return _data->PassSameLevelMsg() == 1; }
    bool pass_neighbor_msg() const { return _data->PassNeighborMsg() == 1; }
    bool SpreadBlock() const { return _data->SpreadBlock() == 1; }
    bool SpreadJam() const { return _data->SpreadJam() == 1; }
    // 0 lets blasts through, 2 stops them, 1 leaves it to the layers below.
    int exploreBlock() const { return _data->ExploreBlock(); }

    int GetCommonValue(CommonIntKey key) const { return _commonInValues[static_cast<std::size_t>(key)]; }
    void SetCommonValue(CommonIntKey key, int value) {
        // The marks that the fall step and the cascade search read count as board edits.
        if (key == CommonIntKey::FALLING || key == CommonIntKey::MATCHING || key == CommonIntKey::MAGIC_ERASE)
            QBoardEdits::Note();
        _commonInValues[static_cast<std::size_t>(key)] = value;
    }
    const std::string& GetGroupString() const;

    // Kinds the board collects once they come to rest: diamonds and fruit, collection pieces at
    // an exit, and bears (which lie on their own layer) once freed.
    static bool IsCollectedAtRest(QElementGroup group, QElementLayer layer) {
        return group == QElementGroup::DIAMOND || group == QElementGroup::FRUIT ||
               group == QElementGroup::COLLECTION || layer == QElementLayer::BEAR;
    }
    // Becomes another kind in place: new name and row, no view; id, parameter, working values,
    // cells, drop queue and class stay.
    void ReplaceElement(QElementName newName);
    // Whether the element takes a message of this group now; it remembers its last ten groups.
    bool HandleMsg(std::uint32_t groupId);
    // A coloured piece carrying the festival currency.
    bool HasSubscript() const;

    // The element's view, attached by the board view; null when headless. Not owned.
    QEraseElementView* view = nullptr;
    // Listed in its board's fall watch (QEraseMap::fallWatch), so that it is listed once.
    bool fallWatched = false;

protected:
    // The standard decimal parse that reports failure: surrounding blanks and a sign allowed.
    static bool TryParseInt(std::string_view text, int& out);
    void SetCoveredCells(QCoordinate co, int w, int h);
    // The colour filters let every colourless message through but the neighbour notice.
    static bool IsNeighborNotify(std::string_view msg);

    int _id;
    std::array<std::uint32_t, MSG_BUFFER_COUNT> _msgGroupIdBuffer{};
    QElementName _elementName;
    std::shared_ptr<const Row> _data;
    QCoordinate _coordinate;
    std::vector<QCoordinate> _coordinates;
    QCellShape _shape;
    QDropInfo _dropInfo;
    QEraseCell* _currentCell = nullptr;
    bool _isOtherErased = false;
    bool _isActive = true;
    std::string _param;
    std::array<int, static_cast<std::size_t>(CommonIntKey::COUNT)> _commonInValues{};

private:
    static std::shared_ptr<const Row> RowOf(QElementName name);
    static int _Id;
};

using QEraseElementPtr = std::shared_ptr<QEraseElement>;
