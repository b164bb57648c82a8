/*
 * Classifies pieces and groups, converts ids, cells and directions into pieces, positions and draw
 * orders, and works out end-of-level coins and lowered drop percentages. Table values come through
 * QTableManager, while the editor flag and the coin rule come from the play and the rule hooks
 * current at the time of the call. Between calls it keeps name lists built once and a layer cache
 * that GetElementLayerByGroup fills and ClearGroupLayerCache empties. Several tests compare enum
 * numbers, so reordering those enums changes the answers here.
 */
#include "game/match3/model/QEraseDefine.h"

#include "base/EnumNames.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableM3Goal.h"
#include "game/match3/model/BoardRuleHooks.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/core/utils/CommonUtilsRandom.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <span>
#include <unordered_map>

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

template <typename E>
std::string_view NameOf(E value) {
    return base::EnumName(value);
}

// Position i of the list holds the name of enum value i, so the enum has to run from 0 up to its
// COUNT without gaps for lookups by number to work.
template <typename E>
std::vector<std::string> LowerCaseNames(int count) {
    std::vector<std::string> names;
    for (int value = 0; value < count; ++value)
        names.push_back(LowerCase(NameOf(static_cast<E>(value))));
    return names;
}

int Value(QElementName name) { return static_cast<int>(name); }
int Value(QElementGroup group) { return static_cast<int>(group); }

// Filled on demand and only for groups some row names; nothing walks it.
std::unordered_map<int, QElementLayer>& GroupLayerCache() {
    static std::unordered_map<int, QElementLayer> cache;
    return cache;
}

}  // namespace

// The pre-level and after-win ids of a piece lead to the same element. An id not listed here, such
// as a shuffle, gives an empty list.
std::vector<QElementName> QEraseDefine::BoosterToElements(std::string_view boosterId) {
    if (boosterId == BOOSTER_PRE_BOMB_ERASE || boosterId == BOOSTER_AFTER_BOMB) return {QElementName::BOMB};
    if (boosterId == BOOSTER_PRE_COLOR_ERASE || boosterId == BOOSTER_AFTER_COLOR_ERASE)
        return {QElementName::COLOR_ERASE};
    if (boosterId == BOOSTER_PRE_SMALL_ERASE || boosterId == BOOSTER_AFTER_SQUARE_ERASE)
        return {QElementName::SQUARE_ERASE};
    if (boosterId == BOOSTER_AFTER_LINE_V) return {QElementName::LINE_V};
    if (boosterId == BOOSTER_AFTER_LINE_H) return {QElementName::LINE_H};
    if (boosterId == BOOSTER_AFTER_LINE_R)
        return {QEraseRandom::Range(0, 1) == 0 ? QElementName::LINE_H : QElementName::LINE_V};
    if (boosterId == BOOSTER_PRE_LINE_ERASE) {
        // The pre-level line takes its direction from the engine's source, not the board's, so
        // that bringing the booster leaves the board's replay untouched.
        static constexpr std::array<QElementName, 2> lines{QElementName::LINE_H, QElementName::LINE_V};
        return {CommonUtils::RandomElement(std::span<const QElementName>(lines))};
    }
    return {};
}

const std::vector<int>& QEraseDefine::GetTowelColors() {
    static const std::vector<int> colors{5, 2, 3, 4, 1, 6};
    return colors;
}

bool QEraseDefine::HasCell(QElementName name) { return name != QElementName::NULL_ && name != QElementName::AIR; }

// EMPTY and RANDOM count as having a cell but do not name a definite piece, so they pass HasCell
// and fail here.
bool QEraseDefine::IsFixedElement(QElementName name) {
    return HasCell(name) && name != QElementName::EMPTY && name != QElementName::RANDOM;
}

// A range test on enum numbers: the plain colours must stay together between NORMAL_A and
// NORMAL_F, and a name inserted among them would count as a colour.
bool QEraseDefine::IsNormalElement(QElementName name) {
    return Value(name) >= Value(QElementName::NORMAL_A) && Value(name) <= Value(QElementName::NORMAL_F);
}

// Wider than IsNormalElement: the range runs on to NORMAL_SPECIAL_D, so the special variants are
// included. The names from NORMAL_A to there must stay contiguous.
bool QEraseDefine::IsNormalGroup(QElementName name) {
    return Value(name) >= Value(QElementName::NORMAL_A) && Value(name) <= Value(QElementName::NORMAL_SPECIAL_D);
}

bool QEraseDefine::IsNormalGroup(QElementGroup group) {
    return group == QElementGroup::NORMAL || group == QElementGroup::NORMAL_SPECIAL;
}

bool QEraseDefine::IsSpecialElement(QElementName name) {
    return name == QElementName::LINE_H || name == QElementName::LINE_V || name == QElementName::BOMB ||
           name == QElementName::COLOR_ERASE || name == QElementName::SQUARE_ERASE;
}

bool QEraseDefine::IsSpecialElement(QElementGroup group) {
    return group == QElementGroup::LINE_H || group == QElementGroup::LINE_V || group == QElementGroup::BOMB ||
           group == QElementGroup::COLOR_ERASE || group == QElementGroup::SQUARE_ERASE;
}

// Also a range test, relying on the movable groups lying between NORMAL and SQUARE_ERASE in the
// enum.
bool QEraseDefine::IsMainObjectElement(QElementGroup group) {
    return Value(group) >= Value(QElementGroup::NORMAL) && Value(group) <= Value(QElementGroup::SQUARE_ERASE);
}

// The list is explicit, so a new group is no obstacle until it is added here; enum order plays no
// part.
bool QEraseDefine::IsObstacleElement(QElementGroup group) {
    switch (group) {
        case QElementGroup::COIN:
        case QElementGroup::FOAM:
        case QElementGroup::LOCK_CHAIN:
        case QElementGroup::JELLY:
        case QElementGroup::ICE:
        case QElementGroup::CAKE:
        case QElementGroup::WOOD:
        case QElementGroup::COLOR_WOOD:
        case QElementGroup::BISCUIT:
        case QElementGroup::DONUT:
        case QElementGroup::STONE:
        case QElementGroup::COLLECTION_GEN:
        case QElementGroup::APPLE_BOX:
        case QElementGroup::GIFT_BOX:
        case QElementGroup::JEWELRY_BOX:
        case QElementGroup::SHELL:
        case QElementGroup::COLOR_BOX:
        case QElementGroup::SPREAD_SAND_JAR:
        case QElementGroup::HONEY_JAR:
        case QElementGroup::PUDDING:
        case QElementGroup::COLOR_BOTTLE:
        case QElementGroup::SAFE_BOX:
        case QElementGroup::PIG_BOX:
        case QElementGroup::GEM:
        case QElementGroup::GEM_MINE:
        case QElementGroup::FLOWERPOT: return true;
        default: return false;
    }
}

// Equality, except that NORMAL and NORMAL_SPECIAL count as one group whichever way round they are
// passed.
bool QEraseDefine::IsSameGroup(QElementGroup a, QElementGroup b) {
    if (a == b) return true;
    return (a == QElementGroup::NORMAL && b == QElementGroup::NORMAL_SPECIAL) ||
           (a == QElementGroup::NORMAL_SPECIAL && b == QElementGroup::NORMAL);
}

bool QEraseDefine::IsHandleAllGroupId(QElementName name) { return name == QElementName::APPLE_BOX; }

bool QEraseDefine::IsGenGoal(QElementName name) { return name == QElementName::JAM; }

// Maps the special variants A and D to their plain colour, and returns any other name unchanged.
QElementName QEraseDefine::GetNormalElementName(QElementName name) {
    if (name == QElementName::NORMAL_SPECIAL_A) return QElementName::NORMAL_A;
    if (name == QElementName::NORMAL_SPECIAL_D) return QElementName::NORMAL_D;
    return name;
}

const std::string& QEraseDefine::GetGroupString(QElementGroup group) {
    static const std::vector<std::string> names = LowerCaseNames<QElementGroup>(Value(QElementGroup::COUNT));
    static const std::string none;
    // A negative value turns into a huge index, so the single upper bound check below catches it
    // as well as COUNT. The statics outlive the call, which keeps the returned reference valid.
    auto index = static_cast<std::size_t>(Value(group));
    return index < names.size() ? names[index] : none;
}

const std::string& QEraseDefine::MsgFromPattern(PatternName pattern) {
    static const std::vector<std::string> names = LowerCaseNames<PatternName>(static_cast<int>(PatternName::COUNT));
    static const std::string none;
    auto index = static_cast<std::size_t>(static_cast<int>(pattern));
    return index < names.size() ? names[index] : none;
}

// Looks in the cache first and walks the element table only on a miss. The first matching row
// decides the layer, even if later rows of the group differ.
QElementLayer QEraseDefine::GetElementLayerByGroup(QElementGroup group) {
    auto& cache = GroupLayerCache();
    if (auto found = cache.find(Value(group)); found != cache.end()) return found->second;
    for (const auto& row : QTableManager::Instance().GetM3Element().entries()) {
        if (row != nullptr && row->Group() == group) {
            cache[Value(group)] = row->Layer();
            return row->Layer();
        }
    }
    // A miss is not remembered, so a group that gains a row later is still found, at the price of
    // a full walk on each call until then.
    return QElementLayer::NULL_;
}

void QEraseDefine::ClearGroupLayerCache() { GroupLayerCache().clear(); }

std::string_view QEraseDefine::GetColorDesc(int color) {
    static constexpr std::array<std::string_view, 6> colorDesc{"blue", "yellow", "white", "green", "red", "purple"};
    // Colours count from 1 and are clamped at both ends: 0 and below give "blue", 7 and above give
    // "purple".
    return colorDesc[static_cast<std::size_t>(std::clamp(color - 1, 0, 5))];
}

std::string_view QEraseDefine::GetColorDesc(QElementName name) {
    switch (name) {
        case QElementName::NORMAL_A: return "blue";
        case QElementName::NORMAL_B: return "yellow";
        case QElementName::NORMAL_D: return "green";
        case QElementName::NORMAL_E: return "red";
        case QElementName::NORMAL_F: return "purple";
        // NORMAL_C has no case of its own and gets its "white" here, together with names that are
        // no plain colour.
        default: return "white";
    }
}

std::string_view QEraseDefine::GetRocketFxByColor(int color) { return color < 0 ? fx_dj_daodan : fx_dj_dingshi; }

// The suffix depends on a switch that can change during play, so a resource name built earlier
// does not follow a later change.
std::string_view QEraseDefine::GetElementResourceSuffix(QElementGroup group) {
    bool wood = group == QElementGroup::WOOD || group == QElementGroup::COLOR_WOOD;
    return wood && useNewElementResource ? "_n" : "";
}

std::string_view QEraseDefine::GetElementResourceSuffix(QLvTarget target) {
    bool wood = target == QLvTarget::WOOD || target == QLvTarget::COLOR_WOOD;
    return wood && useNewElementResource ? "_n" : "";
}

std::string QEraseDefine::GetTargetSprite(QLvTarget target) {
    auto row = QTableManager::Instance().GetM3GoalByID(target);
    if (row == nullptr) return {};
    return row->Resource() + std::string(GetElementResourceSuffix(target));
}

int QEraseDefine::ElementLayerToOrder(QElementLayer layer, bool isGround) {
    int value = static_cast<int>(layer);
    // Ground layers are packed one step apart below 150, while the others, and ice even on the
    // ground, are spaced by elementLayerStep. For a layer of value 3 that is 147 against 500 - 50
    // * 3 = 350. In both cases a higher layer value gives a lower order.
    if (isGround && layer != QElementLayer::ICE) return 150 - value;
    return GetElementTopOrder() - elementLayerStep * value;
}

glm::vec2 QEraseDefine::Coordinate2Pos(QCoordinate co) {
    return Coordinate2Pos(static_cast<float>(co.x), static_cast<float>(co.y));
}

// Shifts the cell by half the board size and adds no half cell: with a width of 9, x = 0 lands at
// 4.5 * 128 = 576, whereas the overload without a size puts it at the cell's centre, 64.
glm::vec2 QEraseDefine::Coordinate2Pos(QCoordinate co, int width, int height) {
    return {(static_cast<float>(width) * 0.5f + static_cast<float>(co.x)) * CELL_SIZE,
            (static_cast<float>(height) * 0.5f + static_cast<float>(co.y)) * CELL_SIZE};
}

glm::vec2 QEraseDefine::Coordinate2Pos(float x, float y) { return {(x + 0.5f) * CELL_SIZE, (y + 0.5f) * CELL_SIZE}; }

// Top is positive y. LEFT wins over RIGHT and TOP over BOTTOM if both bits are set; a diagonal
// gives a vector such as (-1, 1), which is not of unit length, and no bits give (0, 0).
glm::vec2 QEraseDefine::DirectionToVec(QDirection dir) {
    float x = HasDirectionBits(dir, QDirection::LEFT) ? -1.0f : (HasDirectionBits(dir, QDirection::RIGHT) ? 1.0f : 0.0f);
    float y = HasDirectionBits(dir, QDirection::TOP) ? 1.0f : (HasDirectionBits(dir, QDirection::BOTTOM) ? -1.0f : 0.0f);
    return {x, y};
}

QDirection QEraseDefine::MakeDirection(glm::vec2 from, glm::vec2 to) {
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    // The longer span decides the axis. Two identical points have no span at all and come out as
    // TOP.
    if (std::abs(dx) > std::abs(dy)) return dx < 0 ? QDirection::LEFT : QDirection::RIGHT;
    return dy < 0 ? QDirection::BOTTOM : QDirection::TOP;
}

bool QEraseDefine::IsNearlyOutMove(const QEraseRuntimeData& runtime) {
    if (runtime.mode() == QMapMode::TIME)
        return runtime.timeLeft / static_cast<float>(runtime.timeTotal) <= 0.3f;
    // Both counts are converted first, since integer division would give 0 for any count below the
    // total. With 20 moves in total, 6 left is 0.3 and counts as nearly out, 7 left does not.
    return static_cast<float>(runtime.moveLeft) / static_cast<float>(runtime.moveTotal) <= 0.3f;
}

std::shared_ptr<const QTableGameConfig::Entry> QEraseDefine::GameConfig() {
    return QTableManager::Instance().GetGameConfigByID("group01");
}

int QEraseDefine::MagicToCoin(QElementName name) {
    const bool lessGem = BoardRuleHooks::Current().IsLessGem2();
    // Under this rule the coins are fixed and the config row is not consulted. The editor skips
    // the branch and always uses the configured values.
    if (!QEraseCurrentPlay::CurrentIsEditor() && lessGem) {
        switch (name) {
            case QElementName::LINE_H:
            case QElementName::LINE_V:
            case QElementName::COLOR_ERASE:
            case QElementName::SQUARE_ERASE: return 1;
            case QElementName::BOMB: return 2;
            default: return 0;
        }
    }
    auto config = GameConfig();
    // Without the config row a piece is worth nothing, the same answer as for a name that is not a
    // special piece.
    if (config == nullptr) return 0;
    switch (name) {
        case QElementName::LINE_H:
        case QElementName::LINE_V: return config->LineEraseValue();
        case QElementName::BOMB: return config->BigEraseValue();
        case QElementName::COLOR_ERASE: return config->ColorEraseValue();
        case QElementName::SQUARE_ERASE: return config->SmallEraseValue();
        default: return 0;
    }
}

// For each creator in use, scales down the lightest non-target colours by newRate and shares what
// they lose among the other pieces by weight. With newRate 0.5 and four non-target colours
// weighing 10, 20, 30 and 40, the first drops to 5 %, and the remaining 95 % is split 20:30:40
// into about 21.1, 31.7 and 42.2.
QEraseDefine::DropModify QEraseDefine::ConfigProtect(const QEraseMapData& mapData, float newRate) {
    const std::array<float, 3> rates{newRate, newRate, newRate};
    std::vector<QLvTarget> targetKinds;
    for (const auto& target : mapData.targets) targetKinds.push_back(ParseLvTarget(target.name));

    std::vector<int> creatorIds;
    for (const auto& gen : mapData.genPositions) {
        // Several generators can share a creator, so each index is collected once and its
        // percentages are computed a single time.
        if (std::find(creatorIds.begin(), creatorIds.end(), gen.creator) == creatorIds.end())
            creatorIds.push_back(gen.creator);
    }

    DropModify map;
    for (int k : creatorIds) {
        // A generator naming a creator the file lacks has nothing to lower; the level checker
        // rejects such files.
        const QEraseMapData::CreatorData* creator = mapData.FindCreator(k);
        if (creator == nullptr) continue;

        struct Entry {
            QElementName name;
            int weight;
        };
        std::vector<Entry> normals;
        std::vector<Entry> all;
        float rest = 0;
        float total = 0;
        for (const auto& kv : creator->elements) {
            // Weights below 1 take no part: such a piece is missing from the result and does not
            // count towards the total.
            if (kv.v < 1) continue;
            QElementName name = ParseElementName(kv.k);
            if (IsNormalElement(name)) normals.push_back({name, kv.v});
            else rest += static_cast<float>(kv.v);
            all.push_back({name, kv.v});
            total += static_cast<float>(kv.v);
        }
        // A creator with fewer than four colours is left out of the returned map, so callers must
        // expect indices without an entry.
        if (normals.size() < 4) continue;
        // Lightest first, because the loop below lowers the first ones that qualify. The stable
        // sort lets equal weights keep their order in the level data, so the choice between them
        // is repeatable.
        std::stable_sort(normals.begin(), normals.end(), [](const Entry& a, const Entry& b) { return a.weight < b.weight; });

        // One colour is lowered out of four and up to two out of five or more, so at least three
        // colours always keep their full weight and rest stays above zero.
        std::size_t limit = normals.size() == 4 ? 1 : 2;
        std::size_t changed = 0;
        float changedSum = 0;
        std::map<QElementName, float> result;
        for (const auto& entry : normals) {
            // Each colour is added to rest and taken out again if it gets lowered, so after the
            // loop rest is the weight of everything not lowered, uncoloured pieces included.
            rest += static_cast<float>(entry.weight);
            QLvTarget kind = QTargetHelper::GetTarget(entry.name);
            bool isTarget = std::find(targetKinds.begin(), targetKinds.end(), kind) != targetKinds.end();
            // A target colour is passed over without using up the limit, so the next lightest gets
            // its turn. If too few colours qualify, fewer are lowered.
            if (changed < limit && !isTarget) {
                float lowered = rates[changed] * static_cast<float>(entry.weight);
                result[entry.name] = lowered;
                changedSum += lowered;
                rest -= static_cast<float>(entry.weight);
                ++changed;
            }
        }
        for (const auto& entry : all) {
            if (auto found = result.find(entry.name); found != result.end()) {
                // Lowered weights are still measured against the original total, which is what
                // leaves a share free for the others.
                found->second = found->second / total * 100.0f;
            } else {
                // The share not taken by the lowered colours is divided by weight over rest. If
                // nothing was lowered, changedSum is 0 and rest equals total, which makes this the
                // plain percentage.
                result[entry.name] = (1.0f - changedSum / total) * (static_cast<float>(entry.weight) / rest) * 100.0f;
            }
        }
        map[k] = std::move(result);
    }
    return map;
}
