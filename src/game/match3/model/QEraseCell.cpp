/*
 * Keeps one square's element slots and the state derived from them in step. Set, Remove and
 * ExchangeLayers change the slots, adjust _centerMask, which mirrors the filled CENTER slots, and
 * then bring the cached flags and hit count up to date. RefreshDropOpen comes last because it
 * reads those results. Changes are also noted in QBoardEdits, so that a pass which skips itself
 * while nothing changes wakes up again.
 */
#include "game/match3/model/QEraseCell.h"

#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/QMsgUtil.h"

namespace {
constexpr int kLockChain = static_cast<int>(QElementLayer::LOCK_CHAIN);
constexpr int kBubble = static_cast<int>(QElementLayer::BUBBLE);
constexpr int kObject = static_cast<int>(QElementLayer::OBJECT);
constexpr int kIce = static_cast<int>(QElementLayer::ICE);
constexpr int kPudding = static_cast<int>(QElementLayer::PUDDING);
}  // namespace

QEraseCell::QEraseCell(int x, int y) : _coordinate(x, y) {
    _empty = QEraseElementFactory::Create(QElementName::EMPTY, {}, QCellShape::CENTER);
    _empty->SetCoordinate(_coordinate);
    UpdateState();
}

QEraseCell::~QEraseCell() = default;

// Get returns a reference, so an out-of-range layer or shape needs a lasting null to refer to.
const QEraseElementPtr QEraseCell::kNoElement;

// A null element or an out-of-range layer or shape changes nothing. Empty an occupied slot with
// Remove first: the flags only tighten here, so the limits of an overwritten element would stay
// until the next UpdateState.
void QEraseCell::Set(QElementLayer layer, QEraseElementPtr element) {
    auto l = static_cast<int>(layer);
    if (element == nullptr || l < 0 || l >= LAYER_COUNT) return;
    auto s = static_cast<std::size_t>(element->shape());
    if (s >= SHAPE_COUNT) return;
    element->SetCurrentCell(this);
    if (element->name() == QElementName::JAM) _hasJam = true;
    if (l <= kObject && element->isActive()) {
        if (element->forzen()) _isFrozen = true;
        if (element->hide_object()) _hideObject = true;
        if (!element->canDrop()) _canDrop = false;
        if (!element->canSwap()) _canSwap = false;
        if (!element->canShuffle()) _canShuffle = false;
    }
    // Has to read the element before the move below empties the pointer.
    if (QEraseElement::IsCollectedAtRest(element->group(), layer)) QBoardEdits::NoteArrival();
    _elements[static_cast<std::size_t>(l)][s] = std::move(element);
    if (s == 0) _centerMask |= 1u << l;
    QBoardEdits::Note();
    _canSpreadJam = ComputeCanSpreadJam();
    _exploreBlock = CheckExploreBlock();
    _needEraseTimes = GetNeedErasedTimes();
    RefreshDropOpen();
}

QEraseElementPtr QEraseCell::Remove(QElementLayer layer, QCellShape shape) {
    auto l = static_cast<std::size_t>(layer);
    auto s = static_cast<std::size_t>(shape);
    if (l >= LAYER_COUNT || s >= SHAPE_COUNT || _elements[l][s] == nullptr) return nullptr;
    QEraseElementPtr element = std::move(_elements[l][s]);
    _elements[l][s] = nullptr;
    // Cleared before UpdateState, whose RefreshDropOpen reads the mask to decide whether the
    // square is open to a falling piece.
    if (s == 0) _centerMask &= ~(1u << l);
    QBoardEdits::Note();
    element->SetCurrentCell(nullptr);
    UpdateState();
    return element;
}

void QEraseCell::ExchangeLayers(QEraseCell& a, QEraseCell& b, QElementLayer first, QElementLayer last) {
    const int from = static_cast<int>(first);
    const int to = static_cast<int>(last);
    // One bit per layer from first to last, both included: layers 1 to 3 give 15 & ~1 = 14, bits
    // 1, 2 and 3.
    const std::uint32_t layers = ((2u << to) - 1u) & ~((1u << from) - 1u);
    const bool aHeld = (a._centerMask & layers) != 0;
    const bool bHeld = (b._centerMask & layers) != 0;
    if (!aHeld && !bHeld) return;
    for (int l = from; l <= to; ++l) {
        auto& slotA = a._elements[static_cast<std::size_t>(l)][0];
        auto& slotB = b._elements[static_cast<std::size_t>(l)][0];
        slotA.swap(slotB);
        if (slotA != nullptr) {
            slotA->SetCoordinate(a._coordinate);
            slotA->SetCurrentCell(&a);
        }
        if (slotB != nullptr) {
            slotB->SetCoordinate(b._coordinate);
            slotB->SetCurrentCell(&b);
        }
    }
    // a's bits are saved because the next line overwrites them. Both masks must be right before
    // SettleArrivals, which reads them through RefreshDropOpen.
    const std::uint32_t aBits = a._centerMask & layers;
    a._centerMask = (a._centerMask & ~layers) | (b._centerMask & layers);
    b._centerMask = (b._centerMask & ~layers) | aBits;
    QBoardEdits::Note();
    a.SettleArrivals(aHeld, from, to);
    b.SettleArrivals(bHeld, from, to);
}

void QEraseCell::SettleArrivals(bool held, int first, int last) {
    bool arrived = false;
    for (int l = first; l <= last; ++l) {
        QEraseElement* element = Center(l);
        if (element == nullptr) continue;
        arrived = true;
        if (element->name() == QElementName::JAM) _hasJam = true;
        if (QEraseElement::IsCollectedAtRest(element->group(), static_cast<QElementLayer>(l))) QBoardEdits::NoteArrival();
    }
    // An element that left may have been the one forbidding a drop or swap, so only a full
    // recompute can loosen the flags. UpdateState notes no arrivals, which is why the loop above
    // does so first.
    if (held) {
        UpdateState();
        return;
    }
    if (!arrived) return;
    // Nothing left, so the flags only tighten by what came in.
    for (int l = first; l <= last; ++l) {
        QEraseElement* element = ActiveCenter(l);
        if (element == nullptr || l > kObject) continue;
        if (element->forzen()) _isFrozen = true;
        if (element->hide_object()) _hideObject = true;
        if (!element->canDrop()) _canDrop = false;
        if (!element->canSwap()) _canSwap = false;
        if (!element->canShuffle()) _canShuffle = false;
    }
    _canSpreadJam = ComputeCanSpreadJam();
    _exploreBlock = CheckExploreBlock();
    _needEraseTimes = GetNeedErasedTimes();
    RefreshDropOpen();
}

// The first active element from LOCK_CHAIN to OBJECT decides alone; whatever lies beneath it is
// not asked. With none there, jam may enter.
bool QEraseCell::ComputeCanSpreadJam() const {
    for (int l = kLockChain; l <= kObject; ++l) {
        if (QEraseElement* element = ActiveCenter(l)) return element->SpreadJam();
    }
    return true;
}

void QEraseCell::UpdateState() {
    QBoardEdits::Note();
    _canSpreadJam = ComputeCanSpreadJam();
    _exploreBlock = CheckExploreBlock();
    _isFrozen = false;
    _hideObject = false;
    // Starts from the most permissive state; each active element below can only take a permission
    // away.
    _canDrop = _canSwap = _canShuffle = true;
    _needEraseTimes = GetNeedErasedTimes();
    for (int l = 0; l < LAYER_COUNT; ++l) {
        QEraseElement* element = ActiveCenter(l);
        if (element == nullptr) continue;
        if (element->forzen()) _isFrozen = true;
        if (element->hide_object()) _hideObject = true;
        if (l <= kObject) {
            if (!element->canDrop()) _canDrop = false;
            if (!element->canSwap()) _canSwap = false;
            if (!element->canShuffle()) _canShuffle = false;
        }
    }
    RefreshDropOpen();
}

// Adds up the levels of the active CENTER elements, with exceptions by layer. Without a jam goal,
// an object of level 1 over ice of level 2 needs 3 hits, or 1 + (2 - 1) = 2 when the object passes
// same-level messages on.
int QEraseCell::GetNeedErasedTimes() const {
    // Read at the time of the call, so the cached _needEraseTimes follows a change of goal only
    // after a recompute.
    bool jamGoal = QEraseCurrentPlay::CurrentIsJamGoal();
    QEraseElement* object = Center(kObject);
    bool objectPasses = object != nullptr && object->pass_same_level_msg();
    int total = 0;
    for (int l = 0; l < LAYER_COUNT; ++l) {
        // With a jam goal the ICE layer's level is never added: an empty slot costs one hit unless
        // the object passes messages through, a filled one costs nothing.
        if (l == kIce && jamGoal) {
            if (Center(kIce) == nullptr && !objectPasses) total += 1;
            continue;
        }
        QEraseElement* element = ActiveCenter(l);
        if (element == nullptr) continue;
        if (l >= kLockChain && l <= kPudding) {
            total += element->level();
        } else if (l == kBubble) {
            // A bubble counts only while the OBJECT slot is empty; otherwise the object's own
            // branch does the counting.
            if (object == nullptr) total += element->level();
        } else if (l == kObject) {
            QElementGroup group = element->group();
            // Diamonds and fruit add no hits of their own.
            if (group != QElementGroup::DIAMOND && group != QElementGroup::FRUIT) total += element->level();
        } else if (l == kIce) {
            // The hit that the object lets through already takes one level off the ice.
            total += objectPasses ? element->level() - 1 : element->level();
        }
    }
    return total;
}

// Walks from LOCK_CHAIN to OBJECT until an element settles it: 2 stops the blast, 0 lets it
// through even if a later layer would say 2, and other values leave the choice to the next layer.
bool QEraseCell::CheckExploreBlock() const {
    for (int l = kLockChain; l <= kObject; ++l) {
        QEraseElement* element = ActiveCenter(l);
        if (element == nullptr) continue;
        int value = element->exploreBlock();
        if (value == 2) return true;
        if (value == 0) return false;
    }
    return false;
}

bool QEraseCell::HasNormalElement() const {
    QEraseElement* object = Center(kObject);
    return object != nullptr && object->group() == QElementGroup::NORMAL;
}

bool QEraseCell::HasCollectedAtRest() const {
    // The CENTER slots by their mask first: the other shapes are held only by elements covering
    // several squares.
    for (std::uint32_t layers = _centerMask; layers != 0; layers &= layers - 1u) {
        // Takes the lowest set bit, which the loop step then clears: mask 10 visits layer 1, then
        // layer 3. A set bit guarantees a filled slot, so Center needs no null test.
        const int l = std::countr_zero(layers);
        if (QEraseElement::IsCollectedAtRest(Center(l)->group(), static_cast<QElementLayer>(l))) return true;
    }
    for (int l = 0; l < LAYER_COUNT; ++l) {
        for (int s = 1; s < SHAPE_COUNT; ++s) {
            const QEraseElement* element = _elements[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)].get();
            if (element != nullptr && QEraseElement::IsCollectedAtRest(element->group(), static_cast<QElementLayer>(l)))
                return true;
        }
    }
    return false;
}

// Unlike ComputeCanSpreadJam, one active blocker on any of these layers is enough, even beneath an
// element that does not block.
bool QEraseCell::HasSpreadBlockElement() const {
    for (int l = kLockChain; l <= kObject; ++l) {
        QEraseElement* element = ActiveCenter(l);
        if (element != nullptr && element->SpreadBlock()) return true;
    }
    return false;
}

// The rule of ComputeCanSpreadJam for a caller that has already found the top element; null means
// nothing is in the way.
bool QEraseCell::CheckCanCreateJam(const QEraseElement* topElement) {
    return topElement == nullptr || topElement->SpreadJam();
}

QEraseElement* QEraseCell::MsgTarget(std::string_view msg, int color) const {
    for (int l = 0; l < LAYER_COUNT; ++l) {
        QEraseElement* element = ActiveCenter(l);
        if (element == nullptr) continue;
        switch (QMsgUtil::MsgHandleType(*element, msg, color)) {
            case QEraseMsgHandleType::PASS: continue;
            // IGNORE ends the search: the message reaches neither later layers nor the EMPTY
            // element.
            case QEraseMsgHandleType::IGNORE: return nullptr;
            case QEraseMsgHandleType::DEAL: return element;
        }
    }
    // Reached only when each active element passed the message or there was none.
    return QMsgUtil::MsgHandleType(*_empty, msg, color) == QEraseMsgHandleType::DEAL ? _empty.get() : nullptr;
}

QEraseElement* QEraseCell::MsgTarget(const QEraseMsg& msg) const { return MsgTarget(msg.msg, msg.color); }
