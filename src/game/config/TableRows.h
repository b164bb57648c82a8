#pragma once

#include "game/config/QTableException.h"
#include "game/config/TableCells.h"
#include "game/config/TableScanner.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace config {

// Logs a table text that the scanner could not read; the table then stays empty.
void LogUnreadableTable(std::string_view tableKey, std::string_view message);

template <typename Id>
std::string IdText(const Id& id) {
    if constexpr (std::is_same_v<Id, std::string>) {
        return "\"" + id + "\"";
    } else if constexpr (std::is_enum_v<Id>) {
        return std::string(base::EnumName(id));
    } else {
        return std::to_string(id);
    }
}

// The rows of one table: the list in file order and the map by id, filled by the one loading
// algorithm that every table shares. Entry provides `static std::shared_ptr<Entry> Load(const
// JsonValue&)` and `Id()`.
template <typename Entry, typename Id>
class TableRows {
public:
    using Row = std::shared_ptr<const Entry>;

    void Load(std::string_view content, std::string_view tableKey) {
        entries_.clear();
        byId_.clear();
        JsonValue document;
        try {
            document = ScanJson(content);
        } catch (const JsonScanError& error) {
            LogUnreadableTable(tableKey, error.what());
            return;
        }
        if (document.kind != JsonKind::Array)
            throw ErrorReader("Invalid Input data error, not valid json array! type is {0}",
                              {JsonKindName(document.kind)});
        int rowNumber = 0;
        for (const JsonValue& element : document.items) {
            if (element.IsNull()) continue;
            ++rowNumber;
            std::shared_ptr<Entry> entry;
            try {
                if (element.kind != JsonKind::Object) throw CellError("the row is not an object");
                entry = Entry::Load(element);
            } catch (const CellError& error) {
                throw RowError(rowNumber, element.line, error.what());
            }
            if (!byId_.emplace(entry->Id(), entry).second)
                throw RowError(rowNumber, element.line, "repeated id " + IdText(entry->Id()));
            entries_.push_back(std::move(entry));
        }
    }

    Row Find(const Id& id) const {
        auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }
    const std::vector<Row>& Entries() const { return entries_; }

private:
    // Rows are counted from 1 over the non-null elements; the line points into the file.
    static QTableException RowError(int row, int line, const std::string& what) {
        return QTableException("row " + std::to_string(row) + " (line " +
                               std::to_string(line) + "): " + what);
    }

    std::vector<Row> entries_;
    std::unordered_map<Id, Row> byId_;
};

// Column text of a key, through the table's ordered key list; empty for a key that is no column.
template <std::size_t N>
const std::string& ColumnTextByKey(const std::array<std::string_view, N>& keys,
                                   const std::array<std::string, N>& texts, std::string_view key) {
    static const std::string empty;
    for (std::size_t i = 0; i < N; ++i)
        if (keys[i] == key) return texts[i];
    return empty;
}

// Element of a fixed array column, or the fallback outside 0..n-1 (negative indexes included).
template <typename T, std::size_t N>
T ElementOr(const std::array<T, N>& values, int index, T fallback) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? values[static_cast<std::size_t>(index)] : fallback;
}

}  // namespace config
