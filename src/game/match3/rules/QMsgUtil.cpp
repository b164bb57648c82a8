// The message table as the rules read it: which element of a cell takes a kind, which reaction
// runs, and the two pass-on flag rows. The reactions themselves live in QMsgUtilPieces.cpp,
// QMsgUtilSpecials.cpp, QMsgUtilObstacles.cpp and QMsgUtilGenerators.cpp.

#include "game/match3/rules/QMsgUtil.h"

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/Log.h"
#include "game/config/QM3TableNames.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableM3Msg.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QEraseMsgResponse.h"

namespace {

using Action = QMsgUtil::QMsgAction;
using Row = std::shared_ptr<const QTableM3Msg::Entry>;

// The default reaction of each group that has one. Groups without an entry (JAM, COLLECTION,
// ICEBERG, CONVEYER, MOUSE, BEAR, FRUIT and NULL) find none, and a "default" in their row is
// reported when it reaches an element.
constexpr std::pair<QElementGroup, Action> kDefaultActions[] = {
    {QElementGroup::EMPTY, &QMsgUtil::Empty},
    {QElementGroup::NORMAL, &QMsgUtil::Normal},
    {QElementGroup::NORMAL_SPECIAL, &QMsgUtil::NormalSpecial},
    {QElementGroup::LINE_H, &QMsgUtil::Line_H},
    {QElementGroup::LINE_V, &QMsgUtil::Line_V},
    {QElementGroup::BOMB, &QMsgUtil::Bomb},
    {QElementGroup::COLOR_ERASE, &QMsgUtil::Color_Erase},
    {QElementGroup::SQUARE_ERASE, &QMsgUtil::Square_Erase},
    {QElementGroup::MATCH_BOMB, &QMsgUtil::MatchBomb},
    {QElementGroup::ENERGY_BOMB, &QMsgUtil::EnergyBomb},
    {QElementGroup::FOAM, &QMsgUtil::Foam},
    {QElementGroup::BALLOON, &QMsgUtil::Balloon},
    {QElementGroup::BALL, &QMsgUtil::Ball},
    {QElementGroup::BREAD_MACHINE, &QMsgUtil::WaterPond},
    {QElementGroup::LOCK_CHAIN, &QMsgUtil::Cirrus},
    {QElementGroup::JELLY, &QMsgUtil::Jelly},
    {QElementGroup::BISCUIT, &QMsgUtil::Tire},
    {QElementGroup::DONUT, &QMsgUtil::Donut},
    {QElementGroup::STONE, &QMsgUtil::Stone},
    {QElementGroup::ICE, &QMsgUtil::Ice},
    {QElementGroup::COIN, &QMsgUtil::Coin},
    {QElementGroup::BULB, &QMsgUtil::Bulb},
    {QElementGroup::CAKE, &QMsgUtil::Cake},
    {QElementGroup::WOOD, &QMsgUtil::Wood},
    {QElementGroup::COLOR_WOOD, &QMsgUtil::ColorWood},
    {QElementGroup::DIAMOND, &QMsgUtil::Fish},
    {QElementGroup::COLLECTION_GEN, &QMsgUtil::CollectionGen},
    {QElementGroup::APPLE_BOX, &QMsgUtil::AppleBox},
    {QElementGroup::RAINBOW_CAKE, &QMsgUtil::RainBowCake},
    {QElementGroup::GIFT_BOX, &QMsgUtil::GiftBox},
    {QElementGroup::BUBBLE, &QMsgUtil::Bubble},
    {QElementGroup::BUBBLE_MACHINE, &QMsgUtil::BubbleMachine},
    {QElementGroup::JEWELRY_BOX, &QMsgUtil::JewelryBox},
    {QElementGroup::SHELL, &QMsgUtil::Shell},
    {QElementGroup::COLOR_BOX, &QMsgUtil::ColorBox},
    {QElementGroup::COLOR_BOTTLE, &QMsgUtil::ColorBottle},
    {QElementGroup::SPREAD_SAND_JAR, &QMsgUtil::SpreadSandJar},
    {QElementGroup::MOUSE_HOLE, &QMsgUtil::MouseHole},
    {QElementGroup::HONEY, &QMsgUtil::Honey},
    {QElementGroup::HONEY_JAR, &QMsgUtil::HoneyJar},
    {QElementGroup::PUDDING, &QMsgUtil::Pudding},
    {QElementGroup::GEM, &QMsgUtil::Gem},
    {QElementGroup::GEM_MINE, &QMsgUtil::GemMin},
    {QElementGroup::SAFE_BOX, &QMsgUtil::SafeBox},
    {QElementGroup::PIG_BOX, &QMsgUtil::PigBox},
    {QElementGroup::FLOWERPOT, &QMsgUtil::FlowerPot},
    {QElementGroup::GRASSLAND, &QMsgUtil::GrassLand},
    {QElementGroup::BUTTON, &QMsgUtil::Button},
};

// The named actions a cell may hold, compared exactly.
constexpr std::pair<std::string_view, Action> kSpecialActions[] = {
    {QMsgUtil::GP_IGNORE, &QMsgUtil::Ignore},
    {QMsgUtil::GP_HOLD, &QMsgUtil::Ignore},
    {"genBomb", &QMsgUtil::GenBomb},
    {"genLineH", &QMsgUtil::GenLineH},
    {"genLineV", &QMsgUtil::GenLineV},
    {"genColorErase", &QMsgUtil::GenColorErase},
    {"genSquareErase", &QMsgUtil::GenSquareErase},
    {"genJam", &QMsgUtil::GenJam},
    {"turnSpecial", &QMsgUtil::TurnSpecial},
    {"squareLineH", &QMsgUtil::SquareLineH},
    {"squareLineV", &QMsgUtil::SquareLineV},
    {"squareBomb", &QMsgUtil::SquareBomb},
    {"magicTurnLineErase", &QMsgUtil::MagicTurnLineErase},
    {"magicTurnBombErase", &QMsgUtil::MagicTurnBombErase},
    {"magicTurnSquareErase", &QMsgUtil::MagicTurnSquareErase},
    {"genSpreadSand", &QMsgUtil::GenSpreadSand},
    {"genHoney", &QMsgUtil::GenHoney},
    {"genSpecialGrass", &QMsgUtil::GenSpecialGrass},
    {"button_trigger", &QMsgUtil::ButtonTrigger},
};

const std::array<Action, static_cast<std::size_t>(QElementGroup::COUNT)>& DefaultActionByGroup() {
    static const auto byGroup = [] {
        std::array<Action, static_cast<std::size_t>(QElementGroup::COUNT)> table{};
        for (const auto& [group, action] : kDefaultActions) table[static_cast<std::size_t>(group)] = action;
        return table;
    }();
    return byGroup;
}

// The column of a kind, remembered with its misses: a kind the table has no column for reaches no
// element. That is a fault of the data or of a sender, so it is logged once per kind instead of
// ending the tick halfway through applying a response.
int ColumnOf(std::string_view kind) {
    // A message asks for its kind at every element of every cell it reaches, and a move sends few
    // kinds: the last ones asked for are compared first.
    struct Recent {
        std::string kind;
        int column = -1;
    };
    thread_local std::array<Recent, 4> recent;
    thread_local std::size_t nextRecent = 0;
    for (const Recent& r : recent)
        if (!r.kind.empty() && r.kind == kind) return r.column;
    auto remember = [&](int column) {
        Recent& slot = recent[nextRecent++ % recent.size()];
        slot.kind.assign(kind);
        slot.column = column;
        return column;
    };
    static std::map<std::string, int, std::less<>> columns;
    auto found = columns.find(kind);
    if (found != columns.end()) return remember(found->second);
    int column = -1;
    try {
        column = QM3TableNames::GetMsgEnumByString(std::string(kind));
    } catch (const std::exception&) {
        base::Log::Error("m3_msg has no column for the message kind " + std::string(kind) +
                         "; every element lets it pass");
    }
    columns.emplace(std::string(kind), column);
    return remember(column);
}

// The cell of a row for a kind; null when the kind has no column. The row keeps the text alive.
const std::string* CellOf(const Row& row, std::string_view kind) {
    if (!row) return nullptr;
    int column = ColumnOf(kind);
    if (column < 0 || static_cast<std::size_t>(column) >= row->strCol.size()) return nullptr;
    return &row->strCol[static_cast<std::size_t>(column)];
}

Row RowOf(const std::string& id) { return QTableManager::Instance().GetM3MsgByID(id); }

// The rows that every message asks for, by group and the two flag rows, looked up once per load of
// the table rather than by hashing the name for each element a message reaches. A load makes new
// rows; the cache holds on to the first row of the table it read, so that no row of a newly
// loaded table can have that address, and starts afresh when the first row is another.
class RowCache {
public:
    static RowCache& Current() {
        thread_local RowCache cache;
        cache.Validate();
        return cache;
    }

    const Row& OfGroup(QElementGroup group) {
        const auto index = static_cast<std::size_t>(group);
        if (!_valid || index >= _groups.size()) return Uncached(QEraseDefine::GetGroupString(group));
        if (!_groupKnown[index]) {
            _groups[index] = RowOf(QEraseDefine::GetGroupString(group));
            _groupKnown[index] = true;
        }
        return _groups[index];
    }

    enum Flag { NOTIFY_OTHER_LEVEL, NOTIFY_NEIGHBOR, FLAG_COUNT };
    const Row& OfFlag(Flag flag, const std::string& id) {
        const auto index = static_cast<std::size_t>(flag);
        if (!_valid) return Uncached(id);
        if (!_flagKnown[index]) {
            _flags[index] = RowOf(id);
            _flagKnown[index] = true;
        }
        return _flags[index];
    }

private:
    void Validate() {
        const QTableM3Msg& table = QTableManager::Instance().GetM3Msg();
        const auto& entries = table.entries();
        if (&table == _table && !entries.empty() && entries.front() == _first) return;
        _table = &table;
        _first = entries.empty() ? nullptr : entries.front();
        _valid = _first != nullptr;
        _groupKnown.fill(false);
        _flagKnown.fill(false);
        _groups.fill(nullptr);
        _flags.fill(nullptr);
    }
    const Row& Uncached(const std::string& id) {
        _uncached = RowOf(id);
        return _uncached;
    }

    const QTableM3Msg* _table = nullptr;
    Row _first;
    bool _valid = false;
    std::array<Row, static_cast<std::size_t>(QElementGroup::COUNT)> _groups{};
    std::array<bool, static_cast<std::size_t>(QElementGroup::COUNT)> _groupKnown{};
    std::array<Row, FLAG_COUNT> _flags{};
    std::array<bool, FLAG_COUNT> _flagKnown{};
    Row _uncached;
};

bool IsTrue(const std::string* cell) {
    if (cell == nullptr || cell->size() != QMsgUtil::TRUE.size()) return false;
    for (std::size_t i = 0; i < cell->size(); ++i) {
        char c = (*cell)[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != QMsgUtil::TRUE[i]) return false;
    }
    return true;
}

// A missing flag row leaves its notices off; the rules check of the tables reports it.
bool FlagOn(RowCache::Flag flag, const std::string& rowId, std::string_view kind) {
    return IsTrue(CellOf(RowCache::Current().OfFlag(flag, rowId), kind));
}

}  // namespace

std::optional<std::string> QMsgUtil::GetMsgAction(const QEraseElement& e, std::string_view kind) {
    Row row = RowOf(e.GetGroupString());
    const std::string* cell = CellOf(row, kind);
    if (cell == nullptr) return std::nullopt;
    return *cell;
}

std::optional<std::string> QMsgUtil::GetMsgActionOfGroup(std::string_view group, std::string_view kind) {
    Row row = RowOf(std::string(group));
    const std::string* cell = CellOf(row, kind);
    if (cell == nullptr) return std::nullopt;
    return *cell;
}

QEraseMsgHandleType QMsgUtil::MsgHandleType(const QEraseElement& e, std::string_view kind, int color) {
    const Row& row = RowCache::Current().OfGroup(e.group());
    const std::string* cell = CellOf(row, kind);
    if (cell == nullptr || cell->empty()) return QEraseMsgHandleType::PASS;
    if (*cell == GP_IGNORE) return QEraseMsgHandleType::IGNORE;
    return e.CanHandleMsgExt(kind, color) ? QEraseMsgHandleType::DEAL : QEraseMsgHandleType::IGNORE;
}

bool QMsgUtil::ShouldNotifyOtherLv(std::string_view kind) {
    static const std::string row(GP_NOTIFY_OTHER_LEVEL);
    return FlagOn(RowCache::NOTIFY_OTHER_LEVEL, row, kind);
}

bool QMsgUtil::ShouldNotifyNeighbor(std::string_view kind) {
    static const std::string row(GP_NOTIFY_NEIGHBOR);
    return FlagOn(RowCache::NOTIFY_NEIGHBOR, row, kind);
}

QMsgUtil::QMsgAction QMsgUtil::FindDefaultAction(QElementGroup group) {
    auto index = static_cast<std::size_t>(group);
    const auto& byGroup = DefaultActionByGroup();
    return index < byGroup.size() ? byGroup[index] : nullptr;
}

QMsgUtil::QMsgAction QMsgUtil::FindSpecialAction(std::string_view name) {
    for (const auto& [actionName, action] : kSpecialActions)
        if (actionName == name) return action;
    return nullptr;
}

QEraseMsgResponse& QMsgUtil::SendMsg(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                     QEraseMsgResponse& rsp) {
    if (!e) return rsp;
    // A copy: the reaction may run anything, and the row must outlive it.
    Row row = RowCache::Current().OfGroup(e->group());
    const std::string* cell = CellOf(row, msg.msg);
    if (cell == nullptr || cell->empty() || *cell == GP_IGNORE) return rsp;
    QMsgAction action =
        *cell == QEraseDefine::MSG_DEFAULT ? FindDefaultAction(e->group()) : FindSpecialAction(*cell);
    // An element reacts once per message group, so the rockets of one blast that cross at a cell
    // clear it once.
    if (!e->HandleMsg(msg.group_id)) return rsp;
    if (action == nullptr) {
        base::Log::Error("No msg action: " + *cell + ", group: " + std::string(base::EnumName(e->group())));
        return rsp;
    }
    action(e, msg, flow, rsp);
    return rsp;
}
