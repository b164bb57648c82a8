/*
 * Checks the tables under an assets folder against their column lists and gathers what it finds in
 * one report. Run drives it: each table's rows are checked while their ids and references are
 * stored, and references are resolved only afterwards, because a table may point to one that is
 * read later. Text keys in use and the rules between tables follow. Problems name a place in a
 * file; notes tell what was empty or could not be checked.
 */
#include "tablegen/CheckTables.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "CellFaults.h"
#include "ColumnList.h"
#include "EnumCatalog.h"
#include "M3MsgTable.h"
#include "StringTables.h"
#include "TableRules.h"
#include "game/config/TableCells.h"
#include "game/config/TableScanner.h"

namespace tablegen {
namespace {

namespace fs = std::filesystem;

// Read as binary so that the byte offsets and lines that TextFaults gives match the file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes ASCII letters only, so UTF-8 bytes pass untouched and the locale plays no part.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The folder under assets/ of a bundle. Bundle names are folder paths lower-cased, so the folder
// may be spelt in any case ("Background/Big/orchard" holds bundle "background/big/orchard").
fs::path BundleFolder(const fs::path& assets, const std::string& bundle) {
    fs::path at = assets;
    std::stringstream parts(bundle);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Doubled or leading slashes give empty parts, which name no folder.
        if (part.empty()) continue;
        fs::path next = at / part;
        // The exact spelling wins; the folder is searched without regard to case only when that is
        // missing.
        if (!fs::is_directory(next) && fs::is_directory(at)) {
            for (const auto& entry : fs::directory_iterator(at)) {
                if (entry.is_directory() && Lower(entry.path().filename().string()) == Lower(part)) {
                    next = entry.path();
                    break;
                }
            }
        }
        // Without a match the part is kept as given, so the result may not exist and callers have
        // to test it.
        at = next;
    }
    return at;
}

// A reference found in a row, resolved once every table has been read.
struct PendingReference {
    // Points into the column lists that Run holds, so those must stay alive and unmoved until the
    // references are resolved.
    const Reference* ref;
    std::string value;
    // Filled in except for its message, which Resolve adds if the reference fails.
    TableProblem where;
};

// Meant for a single Run: the members below gather results across all tables and are not reset.
class Checker {
public:
    explicit Checker(const fs::path& assetsDir) : assets_(assetsDir.lexically_normal()) {
        // A path given as "assets/" has an empty file name. Dropping the slash lets Display start
        // with the folder's name and parent_path() reach the src folder beside it.
        if (assets_.filename().empty()) assets_ = assets_.parent_path();
    }

    TableCheckReport Run() {
        std::vector<ColumnList> lists;
        try {
            lists = LoadColumnLists(assets_ / "tables" / "columns");
        } catch (const std::exception& error) {
            // Without column lists there is nothing to check against, so this problem is the whole
            // report.
            report_.problems.push_back({Display(assets_ / "tables" / "columns"), 0, "", 0, error.what()});
            return report_;
        }
        for (const auto& list : lists) CheckTable(list);
        for (const auto& pending : references_) Resolve(pending);
        CheckTextKeysInUse();
        CheckContentRules();
        // Added at the end from a set, so each kind of unchecked reference is noted once, in
        // sorted order.
        for (const auto& note : skipped_) report_.notes.push_back(note);
        return report_;
    }

private:
    // Puts the folder's own name in front of the relative path, with forward slashes on every
    // platform: "assets/tables/item.json".
    std::string Display(const fs::path& path) const {
        return (assets_.filename() / fs::relative(path, assets_)).generic_string();
    }

    // The string tables come from one source with every language per key.
    bool CheckStringSource() {
        const fs::path source = assets_ / "tables" / "strings.json";
        // False sends CheckTable on to look for the separate string_*.json files.
        if (!fs::exists(source)) return false;
        const std::string text = ReadFile(source);
        for (const auto& fault : TextFaults(text))
            Problem(Display(source), 0, fault.column, fault.line, fault.message);
        StringTables tables = ExpandStringTables(text);
        for (const std::string& problem : tables.problems) Problem(Display(source), 0, "", 0, problem);
        // Stored under the stem that a string_en.json file would have, so text references resolve
        // the same way from either source.
        ids_["string_en"] = tables.englishKeys;
        return true;
    }

    // The rules between rows and tables, beyond what a column list says of each cell.
    void CheckContentRules() {
        TableRuleSettings settings;
        settings.boosterTutorials = BoosterTutorialLevels();
        // The rules get the folder and the shared report, not the ids gathered here, and add their
        // problems to those already found.
        CheckTableRules(assets_, settings, report_);
    }

    // The level of each booster's tutorial: a tutorial "Intro_Level_<level>" whose step starts on
    // the unlock of that booster. None when no tutorial templates ship.
    std::optional<BoosterTutorials> BoosterTutorialLevels() {
        const fs::path folder = assets_ / "builtin" / "Prefabs" / "Intro";
        if (!fs::is_directory(folder)) return std::nullopt;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().ends_with(".prefab.yaml")) files.push_back(entry.path());
        // A directory is listed in no fixed order. Since emplace below keeps the first level found
        // for a booster, sorting makes that choice, and the order of problems, the same on each
        // run.
        std::sort(files.begin(), files.end());
        BoosterTutorials levels;
        const std::string prefix = "Intro_Level_";
        for (const fs::path& file : files) {
            const std::string name = file.filename().string();
            // "Intro_Level_12.prefab.yaml" is cut to "Intro_Level_12", and the part after the
            // prefix gives level 12.
            const std::string number = name.substr(0, name.size() - std::string(".prefab.yaml").size());
            if (number.rfind(prefix, 0) != 0) continue;
            int level = 0;
            try {
                std::size_t used = 0;
                // stoi stops at the first character that is no digit, so the count of used
                // characters is needed to turn away "12b". It throws when there is no number or
                // one too large; such files are passed over without a message.
                level = std::stoi(number.substr(prefix.size()), &used);
                if (used != number.size() - prefix.size()) continue;
            } catch (const std::exception&) {
                continue;
            }
            YAML::Node root;
            try {
                root = YAML::LoadFile(file.string());
            } catch (const YAML::Exception& error) {
                // One broken tutorial is reported and the others are still read.
                Problem(Display(file), 0, "", 0, std::string("cannot read the tutorial: ") + error.what());
                continue;
            }
            // An explicit stack in place of recursion: the root and then children at any depth, so
            // the step may sit anywhere in the template.
            std::vector<YAML::Node> nodes{root};
            while (!nodes.empty()) {
                const YAML::Node node = nodes.back();
                nodes.pop_back();
                if (!node.IsMap()) continue;
                // Without components the step is a null node, which the IsMap test below turns
                // away.
                const YAML::Node step = node["components"] ? node["components"]["QIntroBase"] : YAML::Node();
                if (step && step.IsMap() && step["triggerType"] && step["triggerParam"] &&
                    step["triggerType"].Scalar() == "BoosterUnlock")
                    levels.emplace(step["triggerParam"].Scalar(), level);
                if (node["children"] && node["children"].IsSequence())
                    for (const YAML::Node& child : node["children"]) nodes.push_back(child);
            }
        }
        return levels;
    }

    // Every "TID_" key that the data or the code uses needs an English text.
    void CheckTextKeysInUse() {
        // With no English table there is nothing to compare with, and each key would be reported
        // as lacking a text.
        if (!ids_.count("string_en")) return;
        const std::set<std::string>& english = ids_["string_en"];
        // The closing slash keeps a neighbour such as "tables_old" from matching as if it were
        // inside the folder.
        const std::string tables = (assets_ / "tables").generic_string() + "/";
        // Searches the assets and the src folder beside them. A source file is relative to the
        // assets as "../src/a.cpp"; joined to the folder name and normalised, it is shown as
        // "src/a.cpp".
        for (const TextKeyUse& use : FindTextKeys({assets_, assets_.parent_path() / "src"}))
            // Table cells are checked as references of their text columns, with row and column.
            if (use.file.rfind(tables, 0) != 0 && !english.count(use.key))
                Problem((assets_.filename() / fs::relative(use.file, assets_))
                            .lexically_normal()
                            .generic_string(),
                        0, "", use.line, "text key " + use.key + " has no EN row in tables/strings.json");
    }

    void CheckTable(const ColumnList& list) {
        std::vector<fs::path> files;
        // When strings.json exists it stands for all languages, and separate string_*.json files
        // are not looked at.
        if (list.key == "string" && CheckStringSource()) return;
        if (list.key == "string") {
            if (fs::is_directory(assets_ / "tables"))
                for (const auto& entry : fs::directory_iterator(assets_ / "tables")) {
                    // Each language file is checked as a table of its own, with its ids kept under
                    // its own stem, such as "string_en".
                    std::string name = entry.path().filename().string();
                    if (name.rfind("string_", 0) == 0 && entry.path().extension() == ".json")
                        files.push_back(entry.path());
                }
            std::sort(files.begin(), files.end());
        } else if (list.key == "m3_msg" && fs::exists(assets_ / "tables" / "m3_msg.json")) {
            // The message table's source names only non-empty cells; its rows are checked as the
            // packer writes them out.
            const fs::path source = assets_ / "tables" / "m3_msg.json";
            std::vector<std::string> keys;
            for (const auto& column : list.columns)
                for (const auto& key : column.FileKeys()) keys.push_back(key);
            // The expansion is given the file keys of all columns, gathered in the order of the
            // list.
            M3MsgTable table = ExpandM3MsgTable(ReadFile(source), keys);
            for (const std::string& problem : table.problems) Problem(Display(source), 0, "", 0, problem);
            // Passing the source's stem stores the ids under "m3_msg", where references to this
            // table look for them.
            CheckText(list, Display(source), source.stem().string(), table.json);
            return;
        } else if (fs::exists(assets_ / "tables" / (list.key + ".json"))) {
            files.push_back(assets_ / "tables" / (list.key + ".json"));
        }
        if (files.empty()) {
            // A missing table file is no problem in itself; it leaves a note if the list is marked
            // as registry and nothing otherwise.
            if (list.registry)
                report_.notes.push_back(list.key + ": empty (its rows come with the feature that reads it)");
            return;
        }
        for (const auto& file : files) CheckFile(list, file);
    }

    void Problem(const std::string& file, int row, const std::string& column, int line, std::string message) {
        report_.problems.push_back({file, row, column, line, std::move(message)});
    }

    void CheckFile(const ColumnList& list, const fs::path& path) {
        CheckText(list, Display(path), path.stem().string(), ReadFile(path));
    }

    void CheckText(const ColumnList& list, const std::string& file, const std::string& stem,
                   const std::string& text) {
        // Bad bytes are reported but do not end the check; the scan below still gets its try.
        for (const auto& fault : TextFaults(text)) Problem(file, 0, fault.column, fault.line, fault.message);
        config::JsonValue document;
        try {
            document = config::ScanJson(text);
        } catch (const config::JsonScanError& error) {
            Problem(file, 0, "", 0, error.what());
            return;
        }
        if (document.kind != config::JsonKind::Array) {
            Problem(file, 0, "", document.line,
                    "not a JSON array; type is " + std::string(config::JsonKindName(document.kind)));
            return;
        }
        std::set<std::string> knownKeys;
        for (const auto& column : list.columns)
            for (const auto& key : column.FileKeys()) knownKeys.insert(key);
        // Creates the entry even when the array has no rows. SourcePresent and CheckTextKeysInUse
        // go by its existence, so an empty string_en counts as shipped and its missing keys are
        // reported.
        std::set<std::string>& ids = ids_[stem];
        std::map<std::string, int> firstRowOfId;
        int row = 0;
        for (const auto& element : document.items) {
            // Null elements are not counted: in [null, {...}] the object is row 1. An element of
            // another wrong kind is reported and does take a number.
            if (element.IsNull()) continue;
            ++row;
            if (element.kind != config::JsonKind::Object) {
                Problem(file, row, "", element.line, "a row must be a JSON object");
                continue;
            }
            for (const auto& fault : RowCellFaults(list, element))
                Problem(file, row, fault.column, fault.line, fault.message);
            // A second insert of the same key fails, which marks the repeat. Unknown keys do not
            // reach the insert, so they are reported as unknown each time.
            std::set<std::string> seen;
            for (const auto& member : element.members) {
                // A designer's "note" may explain any row; tables without such a column ignore it.
                if (!knownKeys.count(member.key) && member.key != "note")
                    Problem(file, row, member.key, member.value.line,
                            "no column of table " + list.key + " has this key (check spelling and blanks)");
                else if (!seen.insert(member.key).second)
                    Problem(file, row, member.key, member.value.line,
                            "the key is repeated; only the first counts");
            }
            for (const auto& column : list.columns) {
                auto keys = column.FileKeys();
                // Runs for keys that the row lacks as well; CheckCell then has no cell and points
                // to the row's line.
                for (const auto& key : keys) CheckCell(list, column, key, element, file, row);
            }
            std::string id = IdOf(list, element);
            // emplace leaves an existing entry alone and returns it. With ids 7, 8, 7 the third
            // row is reported as repeating row 1.
            auto [at, fresh] = firstRowOfId.emplace(id, row);
            if (!fresh) {
                Problem(file, row, "id", element.line,
                        fmt::format("repeated id {} (first in row {}); the load stops here", id, at->second));
            }
            // Added even when the row has faults, so that references to it do not cause further
            // problems.
            ids.insert(id);
        }
        // These ids are looked for in the file just read. The string list, which may be spread
        // over several files, is left out.
        if (list.key != "string")
            for (const auto& required : list.requiredIds)
                if (!ids.count(required))
                    Problem(file, 0, "id", 0, "the game needs a row with id " + required);
    }

    // The id as the loader keys it: the int read, the raw text, or the enum value's name.
    static std::string IdOf(const ColumnList& list, const config::JsonValue& row) {
        const config::JsonValue* cell = row.Find("id");
        // The text made here is what references are compared with, so both sides must write an id
        // alike: an int 12 is "12" here and in CheckCell.
        switch (list.idType) {
            case CellType::Int:
                return std::to_string(config::ReadInt(cell));
            case CellType::String:
                return config::ReadString(cell);
            case CellType::Enum: {
                const EnumInfo* info = FindEnum(list.idEnum);
                if (!cell || cell->kind != config::JsonKind::String) return {};
                // Going through the value gives the enum's own name, so spellings that parse to
                // the same value meet as one id. Text that does not parse is kept as written and
                // can still be found as a repeat.
                auto value = enum_names::Parse(info->names, cell->text);
                return value ? std::string(enum_names::NameOf(info->names, *value)) : std::string(cell->text);
            }
            case CellType::Float:
                break;
        }
        return {};
    }

    void CheckCell(const ColumnList& list, const Column& column, const std::string& key,
                   const config::JsonValue& row, const std::string& file, int rowNumber) {
        const config::JsonValue* cell = row.Find(key);
        int line = cell ? cell->line : row.line;
        try {
            switch (column.type) {
                case CellType::Float:
                    // The value read is not used: the float and enum calls are made for the
                    // CellError they throw on a cell they refuse.
                    config::ReadFloat(cell, key);
                    break;
                case CellType::Enum: {
                    const EnumInfo* info = FindEnum(column.enumName);
                    config::ReadEnum(cell, key, info->names, info->typeName);
                    break;
                }
                case CellType::Int:
                    // 1.0 and 1e3 are refused although they are whole, and an absent cell passes.
                    // Whether the number fits 32 bits is tested in RowCellFaults.
                    if (cell && !(cell->kind == config::JsonKind::Number &&
                                  cell->text.find_first_of(".eE") == std::string_view::npos))
                        Problem(file, rowNumber, key, line,
                                "an int column takes a bare whole number; this reads 0");
                    break;
                case CellType::String:
                    if (cell && cell->kind != config::JsonKind::String)
                        Problem(file, rowNumber, key, line,
                                "a string column takes a text in quotes; this reads empty");
                    break;
            }
        } catch (const config::CellError& error) {
            // A cell that could not be read gives no reference, so it is not reported again when
            // references are resolved.
            Problem(file, rowNumber, key, line, error.what());
            return;
        }
        if (column.ref.kind == Reference::Kind::None || !cell) return;
        std::string value =
            column.type == CellType::Int ? std::to_string(config::ReadInt(cell)) : config::ColumnText(cell);
        // In an int column 0 and below mean "no reference", elsewhere an empty text does: 0 is
        // passed over, 12 is kept as "12".
        bool empty = column.type == CellType::Int ? config::ReadInt(cell) <= 0 : value.empty();
        if (empty) return;
        references_.push_back({&column.ref, value, {file, rowNumber, key, line, ""}});
        (void)list;
    }

    // True when the assets that a kind of reference points into exist at all; otherwise the kind is
    // noted as unchecked once, since those assets arrive with a later feature.
    bool SourcePresent(const Reference& ref) {
        std::string what;
        bool present = true;
        switch (ref.kind) {
            case Reference::Kind::Text:
                present = ids_.count("string_en") > 0;
                what = "text keys (string_en is not shipped yet)";
                break;
            case Reference::Kind::Sprite:
            case Reference::Kind::Clip:
            case Reference::Kind::Picture:
                // This test also guards the Clip case of Resolve, which lists the folder and would
                // throw if it were missing.
                present = fs::is_directory(BundleFolder(assets_, ref.target));
                what = "names in bundle " + ref.target + " (not in the tree yet)";
                break;
            case Reference::Kind::Level:
                present = fs::is_directory(assets_ / "levels");
                what = "level files (bundle levels is not in the tree yet)";
                break;
            case Reference::Kind::Template:
                present = !Templates().empty();
                what = "templates (none in the tree yet)";
                break;
            // References into tables count as present, so one to a table without rows fails in
            // Resolve instead of being noted as unchecked.
            default:
                break;
        }
        if (!present) skipped_.insert("references not checked: " + what);
        return present;
    }

    const std::set<std::string>& Templates() {
        // A flag of its own, because an empty set may also mean that the tree was walked and holds
        // no templates.
        if (!templatesScanned_) {
            templatesScanned_ = true;
            if (fs::is_directory(assets_))
                for (const auto& entry : fs::recursive_directory_iterator(assets_)) {
                    std::string name = entry.path().filename().string();
                    const std::string suffix = ".prefab.yaml";
                    // The name must be longer than the suffix, so a file called just
                    // ".prefab.yaml" is left out. Folders are dropped: "widgets/popup.prefab.yaml"
                    // is stored as "popup".
                    if (name.size() > suffix.size() &&
                        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                        templates_.insert(name.substr(0, name.size() - suffix.size()));
                }
        }
        return templates_;
    }

    void Resolve(const PendingReference& pending) {
        const Reference& ref = *pending.ref;
        if (!SourcePresent(ref)) return;
        // Copies the place stored with the reference, so the problem points to the cell although
        // its table was read long before.
        auto fail = [&](const std::string& message) {
            TableProblem problem = pending.where;
            problem.message = message;
            report_.problems.push_back(problem);
        };
        switch (ref.kind) {
            case Reference::Kind::Table:
                // The lookup creates an empty set for an unknown table, so a reference into it
                // fails like any other missing row.
                if (!ids_[ref.target].count(pending.value))
                    fail(fmt::format("{} names no row of table {}", pending.value, ref.target));
                break;
            case Reference::Kind::TableList: {
                std::stringstream list(pending.value);
                std::string item;
                while (std::getline(list, item, ',')) {
                    // Trims blanks on both sides, so "3, 5,,7" checks 3, 5 and 7. For an item of
                    // blanks alone the first erase clears it, and the second then starts at npos +
                    // 1, which wraps to 0 and does no harm.
                    item.erase(0, item.find_first_not_of(' '));
                    item.erase(item.find_last_not_of(' ') + 1);
                    if (!item.empty() && !ids_[ref.target].count(item))
                        fail(fmt::format("{} names no row of table {}", item, ref.target));
                }
                break;
            }
            case Reference::Kind::Text:
                if (!ids_["string_en"].count(pending.value))
                    fail("text key " + pending.value + " is not in string_en");
                break;
            case Reference::Kind::Sprite:
                // The folder may be spelt in any case, but the file name is looked up as the cell
                // writes it.
                if (!fs::exists(BundleFolder(assets_, ref.target) / (pending.value + ".svg")))
                    fail(fmt::format("sprite {} is not in bundle {}", pending.value, ref.target));
                break;
            case Reference::Kind::Clip: {
                bool found = false;
                // Any extension will do. stem() removes only the last one, so "open.anim.yaml"
                // would answer to "open.anim".
                for (const auto& entry : fs::directory_iterator(BundleFolder(assets_, ref.target)))
                    found = found || entry.path().stem().string() == pending.value;
                if (!found) fail(fmt::format("clip {} is not in bundle {}", pending.value, ref.target));
                break;
            }
            case Reference::Kind::Template:
                if (!Templates().count(pending.value))
                    fail("template " + pending.value + " is not in the tree");
                break;
            case Reference::Kind::Level:
                if (!fs::exists(assets_ / "levels" / (pending.value + ".json")))
                    fail("level file " + pending.value + ".json is not in bundle levels");
                break;
            case Reference::Kind::Picture:
                // Here the target is only the front of a bundle name: target "background/big" with
                // value "orchard" needs the folder of "background/big/orchard".
                if (!fs::is_directory(BundleFolder(assets_, ref.target + "/" + pending.value)))
                    fail(fmt::format("bundle {}/{} is not in the tree", ref.target, pending.value));
                break;
            case Reference::Kind::None:
                break;
        }
    }

    fs::path assets_;
    TableCheckReport report_;
    std::map<std::string, std::set<std::string>> ids_;  // by row file stem ("item", "string_en")
    std::vector<PendingReference> references_;
    std::set<std::string> skipped_;
    std::set<std::string> templates_;
    bool templatesScanned_ = false;
};

}  // namespace

std::string TableProblem::Format() const {
    std::string out = file;
    if (row > 0) out += ":" + std::to_string(row);
    if (!column.empty()) out += ":" + column;
    out += ": " + message;
    if (line > 0) out += " (line " + std::to_string(line) + ")";
    return out;
}

TableCheckReport CheckTables(const std::filesystem::path& assetsDir) { return Checker(assetsDir).Run(); }

}  // namespace tablegen
