#pragma once

#include "game/core/types/QElementLayer.h"
#include "game/match3/model/QBoardEdits.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseEnums.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>

struct QEraseMsg;

// One square of a board page: the elements lying on it, one per layer and shape slot, the flags
// derived from them (may it fall, swap, shuffle; is it frozen; does it hide its piece, stop blasts,
// let jam in; how many hits it still needs) and the counters by which running effects reserve it.
// Derived flags look at active CENTER elements only.
class QEraseCell {
public:
    static constexpr int LAYER_COUNT = static_cast<int>(QElementLayer::COUNT);
    static constexpr int SHAPE_COUNT = static_cast<int>(QCellShape::COUNT);

    QEraseCell(int x, int y);
    ~QEraseCell();
    QEraseCell(const QEraseCell&) = delete;
    QEraseCell& operator=(const QEraseCell&) = delete;

    // Inline: the searches read every slot of every square, hundreds of times a move.
    const QEraseElementPtr& Get(QElementLayer layer, QCellShape shape = QCellShape::CENTER) const {
        auto l = static_cast<std::size_t>(layer);
        auto s = static_cast<std::size_t>(shape);
        if (l >= LAYER_COUNT || s >= SHAPE_COUNT) return kNoElement;
        return _elements[l][s];
    }
    // The cell's own EMPTY element stands in for an empty slot.
    const QEraseElementPtr& GetOrEmpty(QElementLayer layer, QCellShape shape = QCellShape::CENTER) const {
        const auto& element = Get(layer, shape);
        return element ? element : _empty;
    }
    // The cell's own EMPTY element, which takes what every layer lets through.
    const QEraseElementPtr& EmptyElement() const { return _empty; }
    // Stores the element in [layer, its shape]. Flags only become stricter here; Remove and
    // UpdateState compute them afresh.
    void Set(QElementLayer layer, QEraseElementPtr element);
    // Takes the element out and returns it, null when the slot was empty.
    QEraseElementPtr Remove(QElementLayer layer, QCellShape shape = QCellShape::CENTER);
    void UpdateState();
    // Exchanges the CENTER elements of layers first to last with another square's, leaving both
    // squares' flags as taking each element out and putting the other's in, layer by layer, would.
    // A swap probes hundreds of these per move, so the flags are worked out once per square. The
    // caller makes sure each element moved covers its own square alone and lies on its own layer.
    static void ExchangeLayers(QEraseCell& a, QEraseCell& b, QElementLayer first, QElementLayer last);
    void UpdateNeedErasedTimes() { _needEraseTimes = GetNeedErasedTimes(); }
    // Hits still needed; in a jam level a square without jam needs one more.
    int GetNeedErasedTimes() const;
    // Whether a blast stops here.
    bool CheckExploreBlock() const;

    // The first active CENTER element from layer 1 down to endLayer, both included.
    // Inline, and led by the mask of filled CENTER slots: the drop step asks every square for its
    // top element in every tick, and most squares hold one or two elements.
    QEraseElement* GetTopElement(QElementLayer endLayer = QElementLayer::BEAR) const {
        return FirstActive(_centerMask & LayersUpTo(static_cast<int>(endLayer)));
    }
    QEraseElement* GetTopElementExceptLayer(QElementLayer except, QElementLayer endLayer = QElementLayer::BEAR) const {
        std::uint32_t layers = _centerMask & LayersUpTo(static_cast<int>(endLayer));
        const auto skipped = static_cast<int>(except);
        if (skipped >= 0 && skipped < LAYER_COUNT) layers &= ~(1u << skipped);
        return FirstActive(layers);
    }
    QEraseElement* GetTopElementExceptBubble(QElementLayer endLayer = QElementLayer::BEAR) const {
        return GetTopElementExceptLayer(QElementLayer::BUBBLE, endLayer);
    }
    // The first CENTER element, active or not, from OBJECT up to LOCK_CHAIN: a square takes a
    // falling piece only when there is none.
    QEraseElement* GetDropControlElement() const {
        const std::uint32_t layers = _centerMask & LayersUpTo(static_cast<int>(QElementLayer::OBJECT));
        return layers != 0 ? Center(std::bit_width(layers) - 1) : nullptr;
    }
    // GetDropControlElement() != nullptr, from the mask alone: the drop turn asks it of every
    // square and most squares are full.
    bool HasDropControlElement() const {
        return (_centerMask & LayersUpTo(static_cast<int>(QElementLayer::OBJECT))) != 0;
    }
    bool HasNormalElement() const;
    bool HasSpreadBlockElement() const;
    // Whether any slot, active or not, holds a kind collected at rest (QEraseElement::IsCollectedAtRest).
    bool HasCollectedAtRest() const;
    static bool CheckCanCreateJam(const QEraseElement* topElement);
    // The element that deals with a message of that kind and colour, by the message table's
    // verdicts from layer 0 down; the EMPTY element when all pass and it deals; else null.
    QEraseElement* MsgTarget(std::string_view msg, int color) const;
    QEraseElement* MsgTarget(const QEraseMsg& msg) const;

    QCoordinate coordinate() const { return _coordinate; }
    int needEraseTimes() const { return _needEraseTimes; }
    bool hasJam() const { return _hasJam; }
    bool canSpreadJam() const { return _canSpreadJam; }
    bool canDrop() const { return _canDrop; }
    bool canSwap() const { return _canSwap; }
    bool canShuffle() const { return _canShuffle; }
    bool exploreBlock() const { return _exploreBlock; }
    bool isFrozen() const { return _isFrozen; }
    bool hideObject() const { return _hideObject; }

    // Reservations by running steps; each holder adds its share and takes it away when it ends.
    int BlockCount() const { return _blockCount; }
    void SetBlockCount(int value) {
        QBoardEdits::NoteHold();
        _blockCount = value;
        RefreshDropOpen();
    }
    int preEraseCount() const { return _preEraseCount; }
    void SetPreEraseCount(int value) { _preEraseCount = value; }
    int DropDelay() const { return _dropDelay; }
    void SetDropDelay(int value) {
        QBoardEdits::NoteHold();
        _dropDelay = value;
        RefreshDropOpen();
    }
    int rocketTarget() const { return _rocketTarget; }
    void SetRocketTarget(int value) { _rocketTarget = value; }
    bool IsSwapping() const { return _isSwapping; }
    void SetIsSwapping(bool value) {
        QBoardEdits::NoteHold();
        _isSwapping = value;
        RefreshDropOpen();
    }
    bool IsBlocked() const { return _blockCount > 0; }
    bool IsRocketTarget() const { return _rocketTarget > 0; }

    // The board keeps one byte per square, side by side, that says whether the drop turn has work
    // there: a drop delay still counting down, or a square open to a falling piece (it may take
    // one, is not blocked, frozen or swapping, and holds nothing from OBJECT up). The turn then
    // reads the bytes instead of every square. The cell writes its byte whenever one of those
    // changes.
    void AttachDropOpen(std::uint8_t* slot) {
        _dropOpenSlot = slot;
        RefreshDropOpen();
    }

    // Set by the look-ahead of a jam level on the squares a coming jam message will reach.
    bool willGenJam = false;
    // The fall tick that last stepped this square, so that it is stepped once per tick.
    std::uint32_t fallVisit = 0;

private:
    QEraseElement* Center(int layer) const { return _elements[static_cast<std::size_t>(layer)][0].get(); }
    QEraseElement* ActiveCenter(int layer) const {
        QEraseElement* element = Center(layer);
        return element != nullptr && element->isActive() ? element : nullptr;
    }
    static constexpr int kFirstTopLayer = static_cast<int>(QElementLayer::LOCK_CHAIN);
    static_assert(LAYER_COUNT < 32, "one bit per layer");
    // Layers kFirstTopLayer..endLayer, both included, as bits.
    static std::uint32_t LayersUpTo(int endLayer) {
        const int last = endLayer < LAYER_COUNT ? endLayer : LAYER_COUNT - 1;
        if (last < kFirstTopLayer) return 0;
        return ((2u << last) - 1u) & ~((1u << kFirstTopLayer) - 1u);
    }
    QEraseElement* FirstActive(std::uint32_t layers) const {
        for (; layers != 0; layers &= layers - 1u) {
            QEraseElement* element = Center(std::countr_zero(layers));
            if (element->isActive()) return element;
        }
        return nullptr;
    }
    bool ComputeCanSpreadJam() const;
    void RefreshDropOpen() {
        if (_dropOpenSlot == nullptr) return;
        const bool open = _canDrop && _blockCount <= 0 && !_isFrozen && !_isSwapping && !HasDropControlElement();
        *_dropOpenSlot = _dropDelay > 0 || open ? 1 : 0;
    }
    // The flags once the elements of layers first to last arrived from another square; held says
    // whether the square had any element there before, whose removal would recompute them all.
    void SettleArrivals(bool held, int first, int last);

    static const QEraseElementPtr kNoElement;

    // The drop turn reads these of every square in every tick that something falls: they come
    // first, in one cache line, ahead of the element slots.
    // Bit l is set while the CENTER slot of layer l holds an element.
    std::uint32_t _centerMask = 0;
    int _blockCount = 0;
    int _dropDelay = 0;
    bool _canDrop = true;
    bool _isFrozen = false;
    bool _isSwapping = false;
    bool _hasJam = false;
    bool _canSpreadJam = true;
    bool _canSwap = true;
    bool _canShuffle = true;
    bool _exploreBlock = false;
    bool _hideObject = false;
    int _needEraseTimes = 0;
    int _preEraseCount = 0;
    int _rocketTarget = 0;
    QCoordinate _coordinate;
    std::uint8_t* _dropOpenSlot = nullptr;
    std::array<std::array<QEraseElementPtr, SHAPE_COUNT>, LAYER_COUNT> _elements;
    QEraseElementPtr _empty;
};
