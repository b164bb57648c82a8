/*
 * Decides which piece appears at a generator, when the board is first filled, when pieces drop and
 * when a gift box opens. The page's spawner maps a cell to one of the level's weighted tables and
 * asks that table to roll a name. A drop first looks at the column's pre-placed queue, and
 * excludes a name that already forms a run below the generator. Tables hold changeable weights,
 * which easy mode and clearing overwrite for later rolls. SetupAreaGenPositions must run before
 * drops and jelly rolls, because until then those find no positions and use creator 0.
 */
#include "game/match3/model/QEraseElementCreator.h"

#include "base/EnumNames.h"
#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QEraseFlow.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

bool Contains(std::span<const QElementName> names, QElementName name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A percentage of the protection or easy-mode tables as a weight, in single precision and cut
// towards zero, as the stored replays were made.
int PercentToWeight(float percent) {
    return static_cast<int>(percent * static_cast<float>(QEraseElementCreator::CreatorNormal::WEIGHT_SCALE_BASE));
}

// A designer's weight on the scale of the draw. The level loader refuses negative weights and
// sums past the scale; a record built another way saturates instead of wrapping.
int ScaledWeight(int weight) {
    // The product is taken in 64 bits so that clamp sees its true value; in int it could wrap
    // before the limit is applied.
    std::int64_t scaled =
        static_cast<std::int64_t>(weight) * QEraseElementCreator::CreatorNormal::WEIGHT_SCALE_BASE;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, 0, std::numeric_limits<int>::max()));
}

// What a table rolls when every entry is excluded or it has none: exclusions do not apply here.
QElementName RollFallback() {
    static const std::vector<QElementName> fallback{QElementName::NORMAL_F, QElementName::NORMAL_D,
                                                    QElementName::NORMAL_A, QElementName::NORMAL_E};
    static const std::vector<int> weights{1, 1, 1, 1};
    return QEraseRandom::RandomElementByWeight(fallback, weights);
}

}  // namespace

// The designer's table

QEraseElementCreator::CreatorNormal::CreatorNormal(const QEraseMapData::CreatorData& data, int index,
                                                   const std::map<int, EasyDrop>& easyDrop,
                                                   const QEraseMapExtraData* extraMapData)
    : _creatorType(static_cast<CreatorType>(data.creatorType)) {
    // The index is the table's place among the level's creators, or MAGIC_BOX_CREATOR_INDEX, and
    // it is the key into both the easy-mode and the protection weights.
    if (auto it = easyDrop.find(index); it != easyDrop.end()) _easyDropElementModify = it->second;
    const EasyDrop* protection = nullptr;
    if (extraMapData != nullptr) {
        const auto& modify = extraMapData->defaultDropWeightModify2();
        if (auto it = modify.find(index); it != modify.end()) protection = &it->second;
    }

    _elements.reserve(data.elements.size());
    // _weights runs parallel to _elements, entry by entry. Every later change must keep both the
    // same length and order, since rolls pair them by index.
    _weights.assign(data.elements.size(), 0);
    for (std::size_t i = 0; i < data.elements.size(); ++i) {
        const auto& entry = data.elements[i];
        QElementName name = ParseElementName(entry.k);
        _elements.push_back(name);
        switch (name) {
            // For jelly the entry's value is a chance for RollJelly and not a drop weight. The
            // name still takes its place in _elements, with the weight left at 0, so that the
            // indexes stay aligned.
            case QElementName::JELLY_L1: _jellyProbability[0] = entry.v; break;
            case QElementName::JELLY_L2: _jellyProbability[1] = entry.v; break;
            case QElementName::JELLY_L3: _jellyProbability[2] = entry.v; break;
            default: {
                _weights[i] = ScaledWeight(entry.v);
                if (protection == nullptr || protection->empty()) break;
                auto found = protection->find(name);
                if (found == protection->end()) break;
                // The protection value replaces the designer's weight outright instead of
                // multiplying it. Names that the protection table does not list keep the
                // designer's weight.
                int weight = PercentToWeight(found->second);
                base::Log::Infof("Modify drop {0} {1}->{2}", base::EnumName(name), _weights[i], weight);
                _weights[i] = weight;
                break;
            }
        }
        if (name == QElementName::JELLY_L1 || name == QElementName::JELLY_L2 || name == QElementName::JELLY_L3)
            _hasJelly = true;
    }
}

// Tells whether the play is close to failing: enough left to collect, too much progress missing
// and few moves remaining. The ranges of moves do not overlap, so at most one band can hold. With
// 20 left, 0.40 missing and 0.25 of the moves, the second band holds; with 0.35 of the moves only
// the first could, and it needs 28 left.
bool QEraseElementCreator::CreatorNormal::IsEasyModeBand(int specialsThisMove, int leftCount, float missingProgress,
                                                        float moveLeftProgress) {
    if (specialsThisMove > 2) return false;
    auto band = [&](int minLeft, float minMissing, float movesFrom, float movesBelow) {
        return leftCount >= minLeft && missingProgress > minMissing && moveLeftProgress >= movesFrom &&
               moveLeftProgress < movesBelow;
    };
    return band(28, 0.55f, 0.30f, 0.40f) || band(19, 0.35f, 0.20f, 0.30f) || band(13, 0.20f, 0.12f, 0.20f);
}

void QEraseElementCreator::CreatorNormal::ApplyEasyWeights() {
    if (!_easyDropElementModify || _easyDropElementModify->empty()) return;
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        auto found = _easyDropElementModify->find(_elements[i]);
        // Weights are set and not scaled, so applying them again on a later roll gives the same
        // result.
        if (found != _easyDropElementModify->end()) _weights[i] = PercentToWeight(found->second);
    }
}

// Picks the list, lets easy mode adjust the weights, then draws from a copy with the excluded
// names at 0. With weights 30 and 70 and the second name excluded, the draw sees 30 and 0 and can
// only give the first.
QElementName QEraseElementCreator::CreatorNormal::RollName(std::span<const QElementName> exceptGroupList,
                                                           QEraseFlow* flow) {
    std::span<const QElementName> list = _elements;
    // This is a view of _weights, so values that ApplyEasyWeights writes below are seen by this
    // same roll. That holds only while the vector is changed in place and not resized.
    std::span<const int> weights = _weights;
    // The controller's flow counts even when the caller passes none.
    QEraseFlow* current = QEraseCurrentPlay::CurrentFlow();
    if (current != nullptr && current->IsAutoEraseReachMaxAfterCompleteTargets()) {
        list = _elements5;
        weights = _weights5;
        current->isTriggerEasyMode = false;
    } else {
        // A flow passed by the caller wins over the controller's one for easy mode, but not for
        // the auto-erase test above.
        if (flow == nullptr) flow = current;
        if (flow != nullptr && list.size() > 3 && flow->isOpenEasyMode) {
            int specials = flow->generateSpecialThisMoveUnderEasyMode;
            flow->isTriggerEasyMode = false;
            int leftCount = 0;
            // GetTargetProgress also fills leftCount, so it has to run before the band test. A
            // progress of 0.6 gives 0.4 missing.
            float missing = 1.0f - flow->GetTargetProgress(leftCount);
            float movesLeft = flow->GetGameMoveLeftProgress();
            if (IsEasyModeBand(specials, leftCount, missing, movesLeft)) {
                // The easy weights stay for every later roll of this table, band or not.
                ApplyEasyWeights();
                flow->isTriggerEasyMode = true;
            }
        }
    }

    // Exclusions hold for one roll only, so they are written to a copy and _weights stays as it
    // is.
    std::vector<int> copy(weights.begin(), weights.end());
    bool any = false;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        if (Contains(exceptGroupList, list[i])) copy[i] = 0;
        if (copy[i] != 0) any = true;
    }
    if (list.empty() || !any) return RollFallback();
    return QEraseRandom::RandomElementByWeight(list, std::span<const int>(copy));
}

// Tries the levels in order and stops at the first success, so a higher level gets its chance only
// after the lower ones failed. With chances 0, 40 and 0 there is a single draw: 30 gives JELLY_L2
// and 55 gives NULL_.
QElementName QEraseElementCreator::CreatorNormal::RollJelly() {
    if (!_hasJelly) return QElementName::NULL_;
    static constexpr std::array<QElementName, 3> jellies{QElementName::JELLY_L1, QElementName::JELLY_L2,
                                                         QElementName::JELLY_L3};
    // Only a chance above 0 draws: one extra draw would shift every later roll of the play.
    for (std::size_t i = 0; i < jellies.size(); ++i) {
        int p = _jellyProbability[i];
        if (p > 0 && p >= QEraseRandom::Range(0, 100)) return jellies[i];
    }
    return QElementName::NULL_;
}

// Cleared names stay in the list at weight 0, which keeps the indexes aligned with _weights.
void QEraseElementCreator::CreatorNormal::ClearElementWeight(std::span<const QElementName> elementName) {
    for (std::size_t i = 0; i < _elements.size(); ++i)
        if (Contains(elementName, _elements[i])) _weights[i] = 0;
}

// Judges by the current weights, so a colour stops counting once its names are cleared. Only rows
// of the NORMAL group count, so a special of the same colour does not.
bool QEraseElementCreator::CreatorNormal::DropColor(int color) const {
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (_weights[i] <= 0) continue;
        auto row = QTableManager::Instance().GetM3ElementByID(_elements[i]);
        if (row != nullptr && row->EraseColor() == color && row->Group() == QElementGroup::NORMAL) return true;
    }
    return false;
}

// Collection items

QEraseElementCreator::CreatorCollection::CreatorCollection(const QEraseMapData::CollectionTarget& collectionTarget)
    : _min(collectionTarget.min), _total(collectionTarget.total), _isEnable(collectionTarget.isTarget) {
    for (const auto& name : collectionTarget.elements) _elements.push_back(ParseElementName(name));
}

// Exclusions and flow are ignored: collection items are drawn from their own list whatever lies
// below.
QElementName QEraseElementCreator::CreatorCollection::RollName(std::span<const QElementName>, QEraseFlow*) {
    if (_elements.empty()) {
        base::Log::Error("collection target lists no items to drop");
        return QElementName::NULL_;
    }
    return QEraseRandom::RandomElement(_elements);
}

// The page's spawner

QEraseElementCreator::QEraseElementCreator(const QEraseMapData& mapData, const QEraseMapExtraData* extraData)
    : _collectionCreator(mapData.collectionTarget) {
    auto easyDrop = mapData.GetEasyDropElementModify();
    for (std::size_t i = 0; i < mapData.creators.size(); ++i) {
        auto creator = std::make_shared<CreatorNormal>(mapData.creators[i], static_cast<int>(i), easyDrop, extraData);
        // Gathers the names of all the page's tables. The magic-box table, built below, is not
        // part of this set.
        for (QElementName name : creator->elements()) _elements.emplace(name, true);
        _creators.push_back(std::move(creator));
    }
    if (mapData.magicBoxCreator)
        _magicBoxCreator = std::make_shared<CreatorNormal>(*mapData.magicBoxCreator, MAGIC_BOX_CREATOR_INDEX, easyDrop,
                                                           extraData);
    for (const auto& gen : mapData.genPositions) _genPositions.emplace(QCoordinate(gen.x, gen.y), gen.creator);
    // There is one queue for each column of the board. Columns without data keep an empty queue,
    // data past the width is ignored, and a negative width counts as 0.
    _prePlacedElements.resize(static_cast<std::size_t>(std::max(mapData.width, 0)));
    for (std::size_t x = 0; x < _prePlacedElements.size() && x < mapData.prePlacedElement.size(); ++x)
        _prePlacedElements[x] = mapData.prePlacedElement[x].GetElements();
    _collectionGenPositions = mapData.collectionTarget.genPos;
}

// The area is not used: every generator of the page becomes active.
void QEraseElementCreator::SetupAreaGenPositions(const QMapArea&) {
    _areaGenPositions = _genPositions;
}

bool QEraseElementCreator::IsCollectionGenPosition(QCoordinate co) const {
    return std::find(_collectionGenPositions.begin(), _collectionGenPositions.end(), co) != _collectionGenPositions.end();
}

// True when no generator in the same column has a greater y. With generators at (2,5) and (2,8),
// only (2,8) passes. The cell itself need not be a generator.
bool QEraseElementCreator::IsFirstGenPosition(QCoordinate co) const {
    for (const auto& [gen, index] : _genPositions)
        if (gen.x == co.x && gen.y > co.y) return false;
    return true;
}

// The pointer is borrowed from _creators, and callers must handle null.
QEraseElementCreator::CreatorNormal* QEraseElementCreator::CreatorAt(int index, QCoordinate co) {
    if (index >= 0 && static_cast<std::size_t>(index) < _creators.size()) return _creators[static_cast<std::size_t>(index)].get();
    // The checker rejects such levels; a play that meets one gets no piece there.
    base::Log::Errorf("generator {} names creator {}, which the level does not have", co.ToString(), index);
    return nullptr;
}

QElementName QEraseElementCreator::InitElement(QCoordinate co) {
    auto it = _genPositions.find(co);
    // A cell that is not listed as a generator uses creator 0.
    CreatorNormal* creator = CreatorAt(it != _genPositions.end() ? it->second : 0, co);
    return creator != nullptr ? creator->RollName({}, nullptr) : QElementName::NULL_;
}

// Gives the name for one drop and reports through creator which table rolled it. The out value
// stays null for a pre-placed piece, because no table was involved.
QElementName QEraseElementCreator::DropElement(const QEraseMapBase& map, QCoordinate co, QEraseFlow* flow,
                                              CreatorItem** creator) {
    if (creator != nullptr) *creator = nullptr;
    QElementName except = GetExceptElement(map, co);
    if (co.x >= 0 && static_cast<std::size_t>(co.x) < _prePlacedElements.size()) {
        auto& queue = _prePlacedElements[static_cast<std::size_t>(co.x)];
        // Only the column's generator with the greatest y takes from the queue, so several
        // generators in one column do not share out its pieces.
        if (!queue.empty() && IsFirstGenPosition(co)) {
            QElementName name = queue.front();
            queue.erase(queue.begin());
            // A name that is not fixed is used up and the drop is rolled instead.
            if (QEraseDefine::IsFixedElement(name)) return name;
        }
    }
    auto it = _areaGenPositions.find(co);
    CreatorNormal* table = CreatorAt(it != _areaGenPositions.end() ? it->second : 0, co);
    if (creator != nullptr) *creator = table;
    if (table == nullptr) return QElementName::NULL_;
    // Without a run below, except is NULL_, which rules out no real piece.
    const QElementName exceptList[] = {except};
    return table->RollName(exceptList, flow);
}

// Looks down from the generator for four pieces of one name in a row, so that the drop does not
// lengthen such a run. Four NORMAL_A below return NORMAL_A; three followed by another name return
// NULL_. A start outside the board returns NULL_ at once.
QElementName QEraseElementCreator::GetExceptElement(const QEraseMapBase& map, QCoordinate co) const {
    int found = 0;
    QElementName a = QElementName::NULL_;
    QCoordinate p = co;
    while (p.IsInBox(map.width(), map.height()) && found <= 3) {
        // The step comes before the look, so the generator's own cell is never counted.
        p = p + QDirection::BOTTOM;
        QEraseCell* cell = map.GetCell(p);
        if (cell == nullptr) continue;  // holes are skipped
        if (cell->isFrozen()) break;
        const auto& element = cell->Get(QElementLayer::OBJECT);
        // Empty squares are passed over like holes, so pieces with gaps between them still form
        // one run.
        if (element == nullptr) continue;
        if (element->forzen()) break;
        if (a == QElementName::NULL_ && element->canMatch()) a = element->name();
        // This also ends the walk when the first piece found cannot match: a is still NULL_, so
        // the names differ and nothing is counted.
        if (element->name() != a) break;
        ++found;
    }
    return found == 4 ? a : QElementName::NULL_;
}

// Finds the table as DropElement does, but a creator index out of range gives NULL_ without a log
// entry.
QElementName QEraseElementCreator::RollJelly(QCoordinate co) {
    auto it = _areaGenPositions.find(co);
    int index = it != _areaGenPositions.end() ? it->second : 0;
    if (index < 0 || static_cast<std::size_t>(index) >= _creators.size()) return QElementName::NULL_;
    return _creators[static_cast<std::size_t>(index)]->RollJelly();
}

QElementName QEraseElementCreator::GiftBoxDrop() {
    if (_magicBoxCreator == nullptr) {
        // The checker rejects gift boxes in a level without a magic-box creator.
        base::Log::Error("a gift box opened in a level without a magic-box creator");
        return QElementName::NULL_;
    }
    // No name is excluded, and with a null flow RollName falls back to the controller's, so easy
    // mode can apply to gift boxes too.
    return _magicBoxCreator->RollName({}, nullptr);
}

// Asks whether a table lists jelly at all, even with a chance of 0. The magic-box table is not
// asked.
bool QEraseElementCreator::HasJelly() const {
    return std::any_of(_creators.begin(), _creators.end(), [](const auto& c) { return c->hasJelly(); });
}

// Compares by address, so a table with equal contents is not a match. A table that no generator
// position names gives false, even though creator 0 also serves cells that are not listed.
bool QEraseElementCreator::haveCreator(const CreatorItem& creator) const {
    for (const auto& [gen, index] : _genPositions) {
        if (index == MAGIC_BOX_CREATOR_INDEX) {
            if (_magicBoxCreator.get() == &creator) return true;
        } else if (index >= 0 && static_cast<std::size_t>(index) < _creators.size() &&
                   _creators[static_cast<std::size_t>(index)].get() == &creator) {
            return true;
        }
    }
    return false;
}
