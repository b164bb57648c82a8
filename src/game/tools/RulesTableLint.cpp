/*
 * Builds a list of fault sentences by walking three tables held by the QTableManager singleton,
 * which must be loaded first. One Faults collector is handed through the message, swap and element
 * passes in turn, and each appends to it and carries on, so a single run reports faults from all
 * three. Row ids are tied to element groups by the lower-cased enum name, and cells are tied to
 * behaviour by asking the rules engine's own lookups whether an action exists. Nothing is written
 * back to the tables.
 */
#include "game/tools/RulesTableLint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/EnumNames.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableM3Element.h"
#include "game/config/tables/QTableM3Msg.h"
#include "game/config/tables/QTableM3Swap.h"
#include "game/core/types/QElementGroup.h"
#include "game/core/types/QElementLayer.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QSwapOverUtil.h"

namespace {

using G = QElementGroup;

// The message kinds that elements send on to other layers and to neighbours.
constexpr std::string_view kNotifyKinds[] = {QTableM3Msg::KEY_OTHER_LEVEL_NOTIFY,
                                             QTableM3Msg::KEY_NEIGHBOR_NOTIFY};

constexpr G kPieces[] = {G::NORMAL, G::NORMAL_SPECIAL};
constexpr G kSpecials[] = {G::LINE_H, G::LINE_V, G::BOMB, G::COLOR_ERASE, G::SQUARE_ERASE};

// The array is taken by reference so that its length is deduced; passed as a pointer it would lose
// its end.
template <std::size_t N>
bool IsOneOf(G group, const G (&groups)[N]) {
    return std::find(std::begin(groups), std::end(groups), group) != std::end(groups);
}

// Folds A to Z only and leaves other bytes as they are, so the result does not depend on the
// locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The group whose lower-case name is the row id, if any.
std::optional<G> GroupOfRow(std::string_view id) {
    // Only the enum name is lowered, not the id: "line_h" finds LINE_H, but a row spelled "LINE_H"
    // finds nothing. COUNT is skipped because it is no element group, so a row called "count" is
    // reported as unknown.
    for (const auto& [group, name] : base::EnumEntries<G>())
        if (group != G::COUNT && Lower(name) == id) return group;
    return std::nullopt;
}

// Lowering the cell lets "True" count as on, whereas action names in other rows are looked up
// exactly as written.
bool IsFlagOn(std::string_view cell) { return Lower(cell) == QMsgUtil::TRUE; }

bool HasSwapColumn(G group) {
    const std::string key = Lower(base::EnumName(group));
    const auto& keys = QTableM3Swap::COLUMN_KEYS;
    // The search starts at the second key because the first column holds the row id, not a group;
    // the cell loops start at 1 for the same reason.
    return std::find(keys.begin() + 1, keys.end(), key) != keys.end();
}

class Faults {
public:
    template <typename... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        lines.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    std::vector<std::string> lines;
};

void CheckFlagRow(const QTableM3Msg& table, std::string_view id, Faults& faults) {
    auto row = table.GetEntryByID(std::string(id));
    if (!row) {
        // Without the row there are no cells to look at, so the missing row is the only fault
        // given.
        faults.Add("m3_msg: flag row \"{}\" is missing", id);
        return;
    }
    for (std::size_t c = 1; c < QTableM3Msg::COLUMN_KEYS.size(); ++c) {
        const std::string& cell = row->strCol[c];
        if (!cell.empty() && !IsFlagOn(cell))
            faults.Add("m3_msg row {} column {}: \"{}\" is neither true nor empty", id,
                       QTableM3Msg::COLUMN_KEYS[c], cell);
    }
    // A notification cell holding "true" passes the loop above as a well-formed flag, so it needs
    // this separate test.
    for (std::string_view kind : kNotifyKinds)
        if (IsFlagOn(row->GetValue(kind)))
            faults.Add("m3_msg row {} column {}: a notification must not be passed on again", id, kind);
}

void CheckGroupRow(const QTableM3Msg::Entry& row, G group, Faults& faults) {
    const bool pieceOrSpecial = IsOneOf(group, kPieces) || IsOneOf(group, kSpecials);
    for (std::size_t c = 1; c < QTableM3Msg::COLUMN_KEYS.size(); ++c) {
        const std::string& cell = row.strCol[c];
        const std::string_view kind = QTableM3Msg::COLUMN_KEYS[c];
        if (cell.empty()) continue;
        if (cell == QEraseDefine::MSG_DEFAULT) {
            // Jam is tested before the lookup, so it is refused even if a default action is
            // registered for it.
            if (group == G::JAM)
                faults.Add("m3_msg row {} column {}: jam takes no \"default\"", row.Id(), kind);
            else if (QMsgUtil::FindDefaultAction(group) == nullptr)
                faults.Add("m3_msg row {} column {}: group {} has no default reaction", row.Id(), kind,
                           base::EnumName(group));
        } else if (cell != QMsgUtil::GP_IGNORE && QMsgUtil::FindSpecialAction(cell) == nullptr) {
            faults.Add("m3_msg row {} column {}: \"{}\" is no registered action", row.Id(), kind, cell);
        }
        // This stands apart from the chain above because a valid action, or the ignore word, still
        // blocks a notification here. Only an empty cell lets it through. A bomb row with an
        // unregistered name in a notification column therefore yields two faults.
        if (pieceOrSpecial &&
            std::find(std::begin(kNotifyKinds), std::end(kNotifyKinds), kind) != std::end(kNotifyKinds))
            faults.Add("m3_msg row {} column {}: pieces and specials must let notifications pass", row.Id(),
                       kind);
    }
}

void CheckMessageTable(Faults& faults) {
    const QTableM3Msg& table = QTableManager::Instance().GetM3Msg();
    CheckFlagRow(table, QMsgUtil::GP_NOTIFY_OTHER_LEVEL, faults);
    CheckFlagRow(table, QMsgUtil::GP_NOTIFY_NEIGHBOR, faults);
    for (const auto& row : table.entries()) {
        // The flag rows are not named after groups and hold flags, not actions; they would be
        // reported as unknown here.
        if (row->Id() == QMsgUtil::GP_NOTIFY_OTHER_LEVEL || row->Id() == QMsgUtil::GP_NOTIFY_NEIGHBOR)
            continue;
        auto group = GroupOfRow(row->Id());
        if (!group) {
            // The cells are left unchecked, since whether "default" is valid depends on the group.
            faults.Add("m3_msg row {}: no element group has this name", row->Id());
            continue;
        }
        CheckGroupRow(*row, *group, faults);
    }
}

void CheckSwapTable(Faults& faults) {
    const QTableM3Swap& table = QTableManager::Instance().GetM3Swap();
    for (const auto& row : table.entries()) {
        // An unknown row does not end the check, as it does for messages: a swap cell is judged by
        // its own text, without the group.
        if (!GroupOfRow(row->Id())) faults.Add("m3_swap row {}: no element group has this name", row->Id());
        for (std::size_t c = 1; c < QTableM3Swap::COLUMN_KEYS.size(); ++c) {
            const std::string& cell = row->strCol[c];
            if (!cell.empty() && QSwapOverUtil::FindAction(cell) == nullptr)
                faults.Add("m3_swap row {} column {}: \"{}\" is no registered swap action", row->Id(),
                           QTableM3Swap::COLUMN_KEYS[c], cell);
        }
    }
}

void CheckElementRows(Faults& faults) {
    for (const auto& row : QTableManager::Instance().GetM3Element().entries()) {
        const G group = row->Group();
        const std::string_view name = base::EnumName(row->Id());
        // Floor tiles, jelly and bubbles that can swap only let their piece go; the piece is the
        // element the swap table looks up.
        if (row->CanSwap() == 1 && row->Layer() == QElementLayer::OBJECT && !HasSwapColumn(group))
            faults.Add("m3_element row {}: group {} can swap but has no m3_swap column", name,
                       base::EnumName(group));
        const bool piece = IsOneOf(group, kPieces);
        const bool special = IsOneOf(group, kSpecials);
        // The flag must be exactly 1, so any other number is a fault as well as 0. Groups in
        // neither list skip this and the two checks below.
        if ((piece || special) && row->PassSameLevelMsg() != 1)
            faults.Add("m3_element row {}: pieces and specials pass messages to the layers below", name);
        if (piece && row->PassNeighborMsg() != 1)
            faults.Add("m3_element row {}: plain pieces pass messages to their neighbours", name);
        if (special && row->CanMatch() != 0) faults.Add("m3_element row {}: specials do not match", name);
    }
}

}  // namespace

std::vector<std::string> RulesTableLint::Check() {
    Faults faults;
    CheckMessageTable(faults);
    CheckSwapTable(faults);
    CheckElementRows(faults);
    return faults.lines;
}
