/*
 * Turns one JSON source of texts into a table per language, and separately lists where text keys
 * occur in a source tree. The expansion collects its problems instead of throwing: a source that
 * does not scan or is no array gives no tables, while a bad row is dropped from every language at
 * once. So all tables hold the same ids in the same order. The key search shares no state with the
 * expansion and reads plain lines, without parsing the files.
 */
#include "tablegen/StringTables.h"

#include "base/Text.h"
#include "game/config/TableScanner.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tablegen {

StringTables ExpandStringTables(std::string_view sourceText) {
    StringTables result;
    config::JsonValue document;
    try {
        document = config::ScanJson(sourceText);
    } catch (const config::JsonScanError& error) {
        result.problems.push_back(error.what());
        return result;
    }
    if (document.kind != config::JsonKind::Array) {
        result.problems.push_back("the string source must be a JSON array of rows");
        return result;
    }
    // Runs parallel to kLanguageCodes: bodies[i] gathers the rows of language i.
    std::vector<std::string> bodies(kLanguageCodes.size());
    int row = 0;
    for (const auto& element : document.items) {
        // Counted before the checks, so skipped rows keep their number and a problem names the
        // row's true place in the array.
        ++row;
        const config::JsonValue* id = element.Find("id");
        const config::JsonValue* english = element.Find("EN");
        if (element.kind != config::JsonKind::Object || !id || id->kind != config::JsonKind::String) {
            result.problems.push_back("row " + std::to_string(row) + ": a row needs a text key in \"id\"");
            continue;
        }
        // English is the fallback for the other languages, so a row without it has nothing to fill
        // their gaps with.
        if (!english || english->kind != config::JsonKind::String || english->text.empty()) {
            result.problems.push_back("row " + std::to_string(row) + ": " + std::string(id->text) + " has no EN text");
            continue;
        }
        // An unknown member is only reported; the row still goes into the tables.
        for (const auto& member : element.members)
            if (member.key != "id" && member.key != "note" &&
                std::find(kLanguageCodes.begin(), kLanguageCodes.end(), member.key) == kLanguageCodes.end())
                result.problems.push_back("row " + std::to_string(row) + ": " + member.key + " is no language code");
        // Keys are stored here with escapes resolved, unlike the ids written into the tables.
        result.englishKeys.insert(config::ResolveEscapes(id->text));
        // A row with only EN and RU adds 12 to `filled`, one for each other language; an empty
        // text counts as lacking.
        for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
            const config::JsonValue* text = element.Find(kLanguageCodes[i]);
            std::string_view value = english->text;
            if (text && text->kind == config::JsonKind::String && !text->text.empty())
                value = text->text;
            else
                ++result.filled;
            // Both texts are copied as the source writes them, escapes and all.
            if (!bodies[i].empty()) bodies[i] += ",\n";
            bodies[i] += "  {\"id\": \"" + std::string(id->text) + "\", \"value\": \"" + std::string(value) + "\"}";
        }
    }
    // With no usable row the body is empty and the table is still a valid, empty array.
    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i)
        result.tables.push_back({"string_" + base::ToLowerInvariant(kLanguageCodes[i]), "[\n" + bodies[i] + "\n]\n"});
    return result;
}

std::vector<TextKeyUse> FindTextKeys(const std::vector<std::filesystem::path>& roots) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            const std::string name = entry.path().filename().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".yaml" && ext != ".json") continue;
            if (name == "strings.json" || entry.path().parent_path().filename() == "columns") continue;
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<TextKeyUse> uses;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // The search resumes after the prefix, also when a hit is skipped. In "TID_A_TID_B"
            // the second prefix follows an underscore, so the whole is one key.
            for (std::size_t at = line.find("TID_"); at != std::string::npos; at = line.find("TID_", at + 4)) {
                // A key stands alone: not the tail of a longer name.
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(line[at - 1])) || line[at - 1] == '_')) continue;
                // Lower case ends a key: "TID_SHOP_2x" gives "TID_SHOP_2".
                std::size_t end = at + 4;
                while (end < line.size() && (std::isupper(static_cast<unsigned char>(line[end])) ||
                                             std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '_'))
                    ++end;
                if (end == at + 4) continue;  // "TID_" alone, as a prefix test, is no key
                uses.push_back({line.substr(at, end - at), file.generic_string(), number});
            }
        }
    }
    return uses;
}

}  // namespace tablegen
