/*
 * Turns the YAML column lists into checked ColumnList values. LoadColumnLists gathers and sorts
 * the files, passes each to LoadColumnList, then checks the registry positions across the whole
 * set. LoadColumnList reads the fields through ParseCellType and ParseReference, then applies the
 * rules that need the complete list: names, the id column and collisions. Every rule that is
 * broken ends in an exception, so a caller gets either complete lists or none.
 */
#include "ColumnList.h"

#include "EnumCatalog.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <cctype>
#include <map>
#include <stdexcept>

namespace tablegen {
namespace {

// Throws a plain std::runtime_error, which the YAML and invalid_argument handlers in
// LoadColumnList do not match. A failure raised inside that try block therefore leaves with the
// file name prefixed only once.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + what);
}

// "int", "string", "float" or "enum Name".
void ParseCellType(const std::filesystem::path& file, const std::string& text, CellType& type, std::string& enumName) {
    // Only the enum branch writes enumName, so for the other types it keeps the caller's value,
    // which is empty for a fresh Column or ColumnList. The comparison of the id column with the
    // table's id type relies on that.
    if (text == "int") {
        type = CellType::Int;
    } else if (text == "string") {
        type = CellType::String;
    } else if (text == "float") {
        type = CellType::Float;
    } else if (text.rfind("enum ", 0) == 0) {
        type = CellType::Enum;
        enumName = text.substr(5);
        if (!FindEnum(enumName)) Fail(file, "unknown enum " + enumName);
    } else {
        Fail(file, "unknown column type \"" + text + "\"");
    }
}

// Splits at the first blank into a head and a rest. The fixed words are tested first, so a table
// whose key is one of them cannot be referenced; any other head is a table key. "item" gives Table
// with target "item", and "item list" gives TableList with the same target.
Reference ParseReference(const std::filesystem::path& file, const std::string& text) {
    Reference ref;
    auto space = text.find(' ');
    std::string head = text.substr(0, space);
    std::string rest = space == std::string::npos ? "" : text.substr(space + 1);
    if (head == "text") ref.kind = Reference::Kind::Text;
    else if (head == "template") ref.kind = Reference::Kind::Template;
    else if (head == "level") ref.kind = Reference::Kind::Level;
    else if (head == "sprite") ref = {Reference::Kind::Sprite, rest};
    else if (head == "clip") ref = {Reference::Kind::Clip, rest};
    else if (head == "picture") ref = {Reference::Kind::Picture, rest};
    else if (rest == "list") ref = {Reference::Kind::TableList, head};
    else if (rest.empty()) ref = {Reference::Kind::Table, head};
    else Fail(file, "unknown reference \"" + text + "\"");
    bool needsTarget = ref.kind == Reference::Kind::Sprite || ref.kind == Reference::Kind::Clip ||
                       ref.kind == Reference::Kind::Picture;
    if (needsTarget && ref.target.empty()) Fail(file, "reference \"" + text + "\" needs a bundle");
    return ref;
}

}  // namespace

std::vector<std::string> Column::FileKeys() const {
    // Size 0 marks a single column, which keeps its bare key. An array counts from 1: key "buy"
    // with size 3 gives buy_1, buy_2 and buy_3, and size 1 still gives buy_1.
    if (arraySize == 0) return {key};
    std::vector<std::string> keys;
    for (int i = 1; i <= arraySize; ++i) keys.push_back(key + "_" + std::to_string(i));
    return keys;
}

int ColumnList::FileColumnCount() const {
    int count = 0;
    // Must agree with the number of keys FileKeys returns for each column.
    for (const auto& column : columns) count += column.arraySize == 0 ? 1 : column.arraySize;
    return count;
}

std::string PascalCase(const std::string& key) {
    std::string out;
    // Starts true so that the first letter is capitalised too. Separators only set the flag again,
    // so repeated or trailing ones add nothing, and letters inside a part keep their case.
    bool upper = true;
    for (char c : key) {
        if (c == '_' || c == ' ') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

std::string UpperName(const std::string& key) {
    std::string trimmed = key;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    // Trailing blanks are already gone here, so only inner ones turn into "_". The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : trimmed) c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return trimmed;
}

ColumnList LoadColumnList(const std::filesystem::path& file) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& error) {
        Fail(file, error.what());
    }
    ColumnList list;
    list.file = file;
    // The YAML parser drops comments, so the file is opened a second time as text to get the
    // description. It stays empty when the first line does not begin with "# ".
    std::ifstream stream(file);
    std::string firstLine;
    if (std::getline(stream, firstLine) && firstLine.rfind("# ", 0) == 0) list.description = firstLine.substr(2);
    try {
        list.key = root["key"].as<std::string>();
        list.className = root["class"].as<std::string>();
        std::string idText = root["id"].as<std::string>();
        ParseCellType(file, idText, list.idType, list.idEnum);
        if (list.idType == CellType::Float) Fail(file, "a float cannot be a row id");
        std::string registry = root["registry"].as<std::string>();
        // The field is read as text first because it may hold the word "none", which leaves the
        // optional empty. Leaving the field out is an error, unlike required_ids.
        if (registry != "none") list.registry = root["registry"].as<int>();
        if (root["required_ids"])
            for (const auto& id : root["required_ids"]) list.requiredIds.push_back(id.as<std::string>());
        for (const auto& node : root["columns"]) {
            Column column;
            column.key = node["key"].as<std::string>();
            std::string type = node["type"].as<std::string>();
            // For "array 3 of int", " of " is found at 7, so the size is the one character from 6,
            // "3", and the element type starts at 11, "int". What remains in type is then parsed
            // like a single column's type.
            if (type.rfind("array ", 0) == 0) {
                auto of = type.find(" of ");
                if (of == std::string::npos) Fail(file, "write arrays as \"array N of TYPE\": " + type);
                column.arraySize = std::stoi(type.substr(6, of - 6));
                // Zero has to be refused because arraySize 0 means a single column; "array 0 of
                // int" would otherwise load as a plain int.
                if (column.arraySize < 1) Fail(file, "an array needs at least one element: " + column.key);
                type = type.substr(of + 4);
            }
            ParseCellType(file, type, column.type, column.enumName);
            if (node["ref"]) column.ref = ParseReference(file, node["ref"].as<std::string>());
            column.property = PascalCase(column.key);
            list.columns.push_back(std::move(column));
        }
    } catch (const YAML::Exception& error) {
        Fail(file, error.what());
    } catch (const std::invalid_argument&) {
        Fail(file, "an array size is not a number");
    }
    if (list.key != file.stem().string()) Fail(file, "the key must match the file name");
    if (list.className != "QTable" + PascalCase(list.key)) Fail(file, "the class must be QTable" + PascalCase(list.key));
    // The empty test comes first because the others read columns[0]. It also catches a list with
    // no columns entry, for which the loop above runs zero times.
    if (list.columns.empty() || list.columns[0].key != "id" || list.columns[0].arraySize != 0)
        Fail(file, "the first column must be \"id\"");
    if (list.columns[0].type != list.idType || list.columns[0].enumName != list.idEnum)
        Fail(file, "the id column's type must be the table's id type");
    // One map holds two sets of names, with "P:" setting the properties apart. File keys are
    // compared in upper case, so an array "buy" of 3 collides with a single column "Buy_2".
    // Properties need their own test: "buy_3" and "buy3" differ as keys but both become Buy3.
    std::map<std::string, int> seen;
    for (const auto& column : list.columns) {
        for (const auto& key : column.FileKeys())
            if (seen[UpperName(key)]++) Fail(file, "two columns named " + key);
        if (seen["P:" + column.property]++) Fail(file, "two properties named " + column.property);
    }
    return list;
}

std::vector<ColumnList> LoadColumnLists(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes the order of the result the same on
    // every run.
    std::sort(files.begin(), files.end());
    std::vector<ColumnList> lists;
    for (const auto& file : files) lists.push_back(LoadColumnList(file));
    std::vector<int> positions;
    for (const auto& list : lists)
        if (list.registry) positions.push_back(*list.registry);
    std::sort(positions.begin(), positions.end());
    // After sorting, the entry at index i must be i + 1, which catches gaps, repeats and a wrong
    // start at once: 1, 2, 2 fails at index 2, where 3 is expected. Tables without a position are
    // not counted.
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] != static_cast<int>(i) + 1)
            throw std::runtime_error(folder.string() + ": registry positions must run 1.." +
                                     std::to_string(positions.size()) + " once each");
    return lists;
}

}  // namespace tablegen
