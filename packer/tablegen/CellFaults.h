#pragma once

#include "ColumnList.h"
#include "game/config/TableScanner.h"

#include <string>
#include <string_view>
#include <vector>

namespace tablegen {

// A cell or a row that the loader would read without a word but not as the designer meant it.
struct CellFault {
    std::string column;  // empty for the whole row or file
    int line = 0;
    std::string message;
};

// Faults of a table file's bytes as a whole: bytes that are not UTF-8, and NUL bytes, which no
// text of a table may hold and which end a text early wherever it is handed on as C text.
std::vector<CellFault> TextFaults(std::string_view text);

// Faults of one row object: a row without keys, a row without an id, an int cell beyond 32 bits
// (the loader would keep only its low bits), a text cell holding an escaped NUL.
std::vector<CellFault> RowCellFaults(const ColumnList& list, const config::JsonValue& row);

}  // namespace tablegen
