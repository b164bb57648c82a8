/*
 * Expands the compact message table source, an object of rows by id, into the JSON array of full
 * rows with a cell for every column. Each row is checked, its cells are collected in a map, and
 * the row is then written in the order of columnKeys. Problems are gathered rather than thrown, so
 * one run reports as many as it can.
 */
#include "tablegen/M3MsgTable.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/EnumNames.h"
#include "base/Text.h"
#include "game/config/TableScanner.h"
#include "game/core/types/QElementGroup.h"

namespace tablegen {
namespace {

constexpr std::string_view kFlagRows[] = {"_notify_other_level", "_notify_neighbor"};

// These two rows must be present in the source, and they use a different form from the group rows:
// a list of kinds instead of a map from kind to action.
bool IsFlagRow(std::string_view id) {
    return std::find(std::begin(kFlagRows), std::end(kFlagRows), id) != std::end(kFlagRows);
}

// Only the enum name is lower-cased, not the id, so an id containing capitals never matches. NULL_
// and COUNT are left out because they are not accepted as rows.
bool IsGroupRow(std::string_view id) {
    for (const auto& [group, name] : base::EnumEntries<QElementGroup>())
        if (group != QElementGroup::NULL_ && group != QElementGroup::COUNT &&
            base::ToLowerInvariant(name) == id)
            return true;
    return false;
}

}  // namespace

M3MsgTable ExpandM3MsgTable(std::string_view sourceText, const std::vector<std::string>& columnKeys) {
    M3MsgTable result;
    auto problem = [&](std::string_view id, const std::string& message) {
        result.problems.push_back("row " + std::string(id) + ": " + message);
    };
    config::JsonValue document;
    try {
        document = config::ScanJson(sourceText);
    } catch (const config::JsonScanError& error) {
        result.problems.push_back(error.what());
        return result;
    }
    if (document.kind != config::JsonKind::Object) {
        result.problems.push_back("the message table source must be one JSON object of rows by id");
        return result;
    }
    // The first column key is the id, not a message kind, so it is skipped. The test for an empty
    // list keeps the iterator from moving past the end.
    const std::set<std::string> kinds(columnKeys.begin() + (columnKeys.empty() ? 0 : 1), columnKeys.end());
    std::set<std::string> ids;
    std::string body;
    for (const auto& member : document.members) {
        const std::string& id = member.key;
        // The id is recorded before the row's content is checked, so a malformed flag row is not
        // reported as missing as well. For a repeated id the first row stands.
        if (!ids.insert(id).second) {
            problem(id, "the row is repeated");
            continue;
        }
        std::map<std::string, std::string> cells;
        // Adds one cell to the current row. A bad kind is reported and dropped, but the rest of
        // the row is still written.
        auto take = [&](const std::string& kind, std::string text, int line) {
            if (!kinds.count(kind))
                problem(id, kind + " (line " + std::to_string(line) + ") is no message kind of the table");
            else if (!cells.emplace(kind, std::move(text)).second)
                problem(id, kind + " (line " + std::to_string(line) + ") is given twice");
        };
        if (IsFlagRow(id)) {
            if (member.value.kind != config::JsonKind::Array) {
                problem(id, "a flag row lists the kinds it sets");
                continue;
            }
            for (const auto& item : member.value.items) {
                if (item.kind != config::JsonKind::String) {
                    problem(id, "line " + std::to_string(item.line) + ": a kind is a text");
                    continue;
                }
                // Escapes are resolved here because the text serves as a kind and is compared with
                // the column keys. A group row's cell text is passed on as scanned, since it is
                // put between quotes again below.
                take(config::ResolveEscapes(item.text), "true", item.line);
            }
        } else if (IsGroupRow(id)) {
            if (member.value.kind != config::JsonKind::Object) {
                problem(id, "a group row maps kinds to actions");
                continue;
            }
            for (const auto& cell : member.value.members) {
                if (cell.value.kind != config::JsonKind::String || cell.value.text.empty()) {
                    problem(id, cell.key + " (line " + std::to_string(cell.value.line) +
                                    "): a cell is a non-empty text; leave an empty one out");
                    continue;
                }
                take(cell.key, std::string(cell.value.text), cell.value.line);
            }
        } else {
            problem(id, "the id is neither a flag row nor the lower-case name of an element group");
            continue;
        }
        // The separator goes in front of every row but the first one written, so rows skipped by
        // continue leave no stray comma.
        if (!body.empty()) body += ",\n";
        body += "  {\"id\": \"" + id + "\"";
        // Every column gets a cell, empty when the source does not give one. With columns id, a
        // and b, a flag row listing only b becomes an id followed by "a": "" and "b": "true".
        for (std::size_t i = 1; i < columnKeys.size(); ++i) {
            auto found = cells.find(columnKeys[i]);
            body += ", \"" + columnKeys[i] + "\": \"" +
                    (found == cells.end() ? std::string() : found->second) + "\"";
        }
        body += "}";
    }
    for (std::string_view flag : kFlagRows)
        if (!ids.count(std::string(flag))) problem(flag, "the flag row is missing");
    // The text is set even when problems were found, without the rejected rows and cells, so
    // callers must look at problems before using it.
    result.json = "[\n" + body + "\n]\n";
    return result;
}

}  // namespace tablegen
