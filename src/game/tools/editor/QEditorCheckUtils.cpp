/*
 * Decides whether a level may be saved, reading two views of it: the record as text names and
 * numbers, and the board built from it as elements on layers. SaveCheck runs the checks in a fixed
 * order and stops at the first failure. The first three checks only answer yes or no and get their
 * message from SaveCheck, while the later ones write their own into the error string. Nothing here
 * changes the record or the board, so the checks can be called alone or repeated.
 */
#include "game/tools/editor/QEditorCheckUtils.h"

#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/rules/QTargetHelper.h"

namespace {

// An empty cell counts as not having the group, so callers need no null test of their own.
bool HasGroup(const QEraseMapBase& map, QCoordinate co, QElementLayer layer, QElementGroup group) {
    const QEraseElementPtr& e = map.GetElement(co, layer);
    return e && e->group() == group;
}

bool HasElement(const QEraseMapBase& map, QCoordinate co, QElementLayer layer) {
    return map.GetElement(co, layer) != nullptr;
}

// The element row of a name spelled exactly as level files spell it; null for any other text.
std::shared_ptr<const QTableM3Element::Entry> RowOfText(std::string_view text) {
    // The name is parsed first, so a text that is no element name ends here and never reaches the
    // table.
    auto name = base::EnumFromName<QElementName>(text);
    if (!name) return nullptr;
    return QTableManager::Instance().GetM3Element().GetEntryByID(*name);
}

bool IsGiftBox(std::string_view text) {
    auto name = base::EnumFromName<QElementName>(text);
    return name && (*name == QElementName::GIFT_BOX1 || *name == QElementName::GIFT_BOX2 ||
                    *name == QElementName::GIFT_BOX3);
}

// Gift boxes are looked for in two places: the elements laid on the layers and the drops of the
// magic box creator. A drop with weight 0 does not count there.
bool HasGiftBoxes(const QEraseMapData& mapData) {
    for (const auto& layer : mapData.layers)
        for (const auto& text : layer.elements)
            if (IsGiftBox(text)) return true;
    if (mapData.magicBoxCreator)
        for (const auto& entry : mapData.magicBoxCreator->elements)
            if (entry.v != 0 && IsGiftBox(entry.k)) return true;
    return false;
}

// Neighbours share a side: the column and row distances must add up to 1. (2,3) and (2,4) give 0 +
// 1 and pass; the diagonal (2,3) and (3,4) gives 2, and a cell paired with itself gives 0, so both
// fail.
bool AreNeighbours(QCoordinate a, QCoordinate b) {
    int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
    int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
    return dx + dy == 1;
}

}  // namespace

bool QEditorCheckUtils::SaveCheck(const QEraseMapData& mapData, const QEraseMapBase& eraseMap,
                                  const ErrorAction& doError) {
    // Returning false from here lets each check report and leave in one statement. An empty
    // doError is allowed: the result is then the only answer.
    auto fail = [&doError](const std::string& message) {
        if (doError) doError(message);
        return false;
    };
    if (!CheckSpecialCreator(mapData))
        return fail("某个特殊掉落点的掉落的特殊元素数量不在0到" + std::to_string(SpecialCreatorMax) + "之间");
    if (!CheckIceberg(eraseMap)) return fail("制冰机下面有沙地或者果酱");
    if (!CheckJam(mapData, eraseMap)) return fail("目标中有地毯但是盘面上却没有草地");
    // One string serves the four checks below; each clears it on entry, so no message carries over
    // from an earlier one.
    std::string error;
    if (!CheckTarget(mapData, eraseMap, error)) return fail(error);
    if (!CheckPrePlace(mapData, error)) return fail(error);
    if (!CheckButton(mapData, error)) return fail(error);
    if (!CheckGiftBoxWeight(mapData, error)) return fail(error);
    return true;
}

// The record names no kind of special creator, so the creators the generators use are the ones
// looked at, and only those that drop something other than plain pieces count as special. A
// generator naming a creator the level does not have drops nothing and fails here too.
bool QEditorCheckUtils::CheckSpecialCreator(const QEraseMapData& mapData) {
    // Holds pointers into mapData, which stay valid because the record is not changed during the
    // call.
    std::vector<const QEraseMapData::CreatorData*> used;
    for (const auto& gen : mapData.genPositions) {
        const QEraseMapData::CreatorData* creator = nullptr;
        // Index 100 means the magic box creator when the level has one. Without it 100 is read as
        // a plain index, so a level with 3 creators fails on such a generator.
        if (gen.creator == 100 && mapData.magicBoxCreator)
            creator = &*mapData.magicBoxCreator;
        else if (gen.creator >= 0 && gen.creator < static_cast<int>(mapData.creators.size()))
            creator = &mapData.creators[static_cast<std::size_t>(gen.creator)];
        if (creator == nullptr) return false;
        bool seen = false;
        // Creators are compared by address, so one that several generators share is examined once.
        for (const auto* known : used) seen = seen || known == creator;
        if (!seen) used.push_back(creator);
    }
    for (const auto* creator : used) {
        int specials = 0;
        for (const auto& entry : creator->elements) {
            // Weight 0 never counts as a drop. With a NORMAL piece at 5, specials at 2 and 1 and
            // another special at 0, the count is 2 and the creator passes; four specials with
            // weight would exceed SpecialCreatorMax.
            if (entry.v == 0) continue;
            auto row = RowOfText(entry.k);
            if (row && row->Group() != QElementGroup::NORMAL) ++specials;
        }
        if (specials > SpecialCreatorMax) return false;
    }
    return true;
}

bool QEditorCheckUtils::CheckIceberg(const QEraseMapBase& eraseMap) {
    for (int x = 0; x < eraseMap.width(); ++x)
        for (int y = 0; y < eraseMap.height(); ++y) {
            const QEraseElementPtr& object = eraseMap.GetElement({x, y}, QElementLayer::OBJECT);
            if (!object || object->name() != QElementName::ICEBERG) continue;
            // Both groups are looked up on the ICE layer, since jam lies on the same layer as ice
            // and only the group tells them apart.
            if (HasGroup(eraseMap, {x, y}, QElementLayer::ICE, QElementGroup::ICE) ||
                HasGroup(eraseMap, {x, y}, QElementLayer::ICE, QElementGroup::JAM))
                return false;
        }
    return true;
}

// Levels without a JAM target pass without a look at the board; with one, a single jam cell
// anywhere is enough.
bool QEditorCheckUtils::CheckJam(const QEraseMapData& mapData, const QEraseMapBase& eraseMap) {
    bool jamTarget = false;
    for (const auto& target : mapData.targets) jamTarget = jamTarget || target.name == "JAM";
    if (!jamTarget) return true;
    for (int x = 0; x < eraseMap.width(); ++x)
        for (int y = 0; y < eraseMap.height(); ++y)
            if (HasGroup(eraseMap, {x, y}, QElementLayer::ICE, QElementGroup::JAM)) return true;
    return false;
}

bool QEditorCheckUtils::CheckTarget(const QEraseMapData& mapData, const QEraseMapBase& eraseMap,
                                    std::string& error) {
    error.clear();
    if (mapData.targets.empty() || mapData.targets.size() > 3) {
        error = "关卡目标数量需要在【1-3】之间";
        return false;
    }
    // Remembered for the bear check after the loop: when ice is itself a target, ice without a
    // bear is accepted.
    bool iceTarget = false;
    for (const auto& target : mapData.targets) {
        // A name that is no known target becomes NULL_ and must still have a count above 0.
        QLvTarget kind = base::EnumFromName<QLvTarget>(target.name).value_or(QLvTarget::NULL_);
        iceTarget = iceTarget || kind == QLvTarget::ICE;
        if (kind != QLvTarget::COIN && target.count <= 0) {
            error = "关卡目标的个数不能为0！";
            return false;
        }
        // Bread and coins come from the spawner and plain pieces from every refill: the board's
        // count says nothing about them.
        if (kind == QLvTarget::BREAD || kind == QLvTarget::COIN || target.name.starts_with("NORMAL_"))
            continue;
        // Jam has a counting method of its own; other kinds are counted on the layer QTargetHelper
        // gives. If the board counts 12, a target of 10 fails, while 12 or 15 passes.
        int onBoard = kind == QLvTarget::JAM
                          ? eraseMap.CountCellWithoutJamInMap()
                          : eraseMap.CountTargetInMap(QTargetHelper::GetTargetLayer(kind), kind);
        if (target.count < onBoard) {
            error = std::string(base::EnumName(kind)) + "关卡目标的个数小于棋盘上的数量";
            return false;
        }
    }
    // A bear level hides its bears under ice; ice without a bear is a cell the player clears for nothing.
    if (!iceTarget && mapData.IsElementLevel(QElementName::BEAR, QElementLayer::BEAR)) {
        for (int x = 0; x < eraseMap.width(); ++x)
            for (int y = 0; y < eraseMap.height(); ++y)
                if (HasElement(eraseMap, {x, y}, QElementLayer::ICE) &&
                    !HasElement(eraseMap, {x, y}, QElementLayer::BEAR)) {
                    if (error.empty()) error = "小熊关卡冰块下方没有小熊";
                    return false;
                }
    }
    return true;
}

bool QEditorCheckUtils::CheckPrePlace(const QEraseMapData& mapData, std::string& error) {
    error.clear();
    for (const auto& column : mapData.prePlacedElement)
        for (const auto& text : column.elements) {
            auto row = RowOfText(text);
            // NULL and EMPTY hold a place in the drop order without dropping anything.
            if (text == "NULL" || text == "EMPTY") continue;
            if (!row) {
                error = "预设了未知元素";
                return false;
            }
            // The row is known to exist by now: the two placeholder texts were skipped and unknown
            // names have already failed.
            if (row->CanDrop() == 0) {
                error = "预设了不可掉落的元素";
                return false;
            }
        }
    return true;
}

bool QEditorCheckUtils::CheckButton(const QEraseMapData& mapData, std::string& error) {
    error.clear();
    // Writing the bound as i + 1 < size keeps an empty chain from wrapping the unsigned size below
    // zero. Chains of no or one button have no pair to compare and pass.
    for (const auto& chain : mapData.buttonInfo)
        for (std::size_t i = 0; i + 1 < chain.buttonCos.size(); ++i)
            if (!AreNeighbours(chain.buttonCos[i], chain.buttonCos[i + 1])) {
                error = std::to_string(chain.buttonIndex) + "组纽扣配置不正确！";
                return false;
            }
    return true;
}

// The weights matter only when the level can show a gift box, and one weight above 0 is enough.
bool QEditorCheckUtils::CheckGiftBoxWeight(const QEraseMapData& mapData, std::string& error) {
    error.clear();
    if (!HasGiftBoxes(mapData)) return true;
    const auto& weights = mapData.giftBoxWeightConfig;
    if (weights.normal > 0 || weights.special1 > 0 || weights.special2 > 0) return true;
    error = "神秘礼盒掉落权重配置不正确,全是0";
    return false;
}
