#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tablegen {

// The game's 14 language codes in the order of its language list.
inline constexpr std::array<std::string_view, 14> kLanguageCodes = {
    "EN", "CHS", "CH", "RU", "DE", "PT", "KR", "JP", "FR", "IT", "TR", "ES", "DU", "IN"};

// The string tables made from their one source, assets/tables/strings.json: an array of rows
// {"id": key, "EN": text, "RU": text, ...}. Each language gets a table "string_" + code in lower
// case of {"id", "value"} rows in source order; a text a language lacks is the English one, counted
// in `filled`. A row without English is left out of every table and reported.
struct StringTables {
    struct Table {
        std::string asset;  // "string_en"
        std::string json;
    };
    std::vector<Table> tables;
    int filled = 0;
    std::set<std::string> englishKeys;
    std::vector<std::string> problems;  // "row N: message"
};
StringTables ExpandStringTables(std::string_view sourceText);

// A "TID_" key that code or data uses: where it stands.
struct TextKeyUse {
    std::string key;
    std::string file;
    int line = 0;
};
// Every "TID_" key in the sources and data under the given folders (C++ files, YAML and JSON, the
// string source and the column lists excepted), in file and line order.
std::vector<TextKeyUse> FindTextKeys(const std::vector<std::filesystem::path>& roots);

}  // namespace tablegen
