#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tablegen {

// What a cell of a column holds.
enum class CellType { Int, String, Float, Enum };

// What a column's values name elsewhere in the data, checked over every shipped row.
struct Reference {
    enum class Kind { None, Table, TableList, Text, Sprite, Clip, Template, Level, Picture };
    Kind kind = Kind::None;
    std::string target;  // Table/TableList: table key; Sprite/Clip: bundle; Picture: bundle prefix
};

// One logical column: a single file column, or a fixed array filled from key_1 ... key_n.
struct Column {
    std::string key;       // the JSON key (for an array, without the _i suffix), exactly as written
    std::string property;  // PascalCase name of the typed property
    CellType type = CellType::Int;
    std::string enumName;  // for CellType::Enum
    int arraySize = 0;     // 0 for a single column
    Reference ref;

    // The file columns this column stands for, in file order.
    std::vector<std::string> FileKeys() const;
};

// One table's column list, as written in assets/tables/columns/<key>.yaml.
struct ColumnList {
    std::filesystem::path file;
    std::string description;  // the list's opening comment line
    std::string key;
    std::string className;
    CellType idType = CellType::Int;
    std::string idEnum;
    std::optional<int> registry;  // position among the registered tables, 1-based
    std::vector<std::string> requiredIds;
    std::vector<Column> columns;

    int FileColumnCount() const;
};

// PascalCase of a key: parts split at "_" and blanks, each capitalised ("buy_3_price" -> "Buy3Price").
std::string PascalCase(const std::string& key);
// Upper-cased key with blanks trimmed: the part after "ID_" and "KEY_" ("m3_enter_energy " -> M3_ENTER_ENERGY).
std::string UpperName(const std::string& key);

// Reads one list; throws std::runtime_error naming the file for anything malformed.
ColumnList LoadColumnList(const std::filesystem::path& file);
// Every *.yaml of the folder, in key order; also checks that the registry positions are 1..n once each.
std::vector<ColumnList> LoadColumnLists(const std::filesystem::path& folder);

}  // namespace tablegen
