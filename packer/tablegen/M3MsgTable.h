#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tablegen {

// The message table made from its compact source, assets/tables/m3_msg.json: one JSON object whose
// members are the rows in order, by id. A flag row ("_notify_other_level", "_notify_neighbor")
// lists the message kinds it sets; a group row (the group's name in lower case) maps kinds to its
// non-empty cells. The full table has every column in every row, a flag cell reading "true" and
// every cell the source leaves out reading "". Cell texts are copied as written, escapes and all.
struct M3MsgTable {
    std::string json;
    std::vector<std::string> problems;  // "row ID: message"
};

// columnKeys: the table's file columns in order, "id" first.
M3MsgTable ExpandM3MsgTable(std::string_view sourceText, const std::vector<std::string>& columnKeys);

}  // namespace tablegen
