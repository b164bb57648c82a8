// Runs the real game headless over a copy of the built bundles whose "tables" bundle the test
// rewrites, once with table "tournament" added and once with a shipped table taken out: the table tasks
// read the bundle, a missing table is reported once by its key, and start-up still reaches its end.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/config/QGameConfig.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuiltBundles = fs::path(POMVALE_BINARY_DIR) / "AssetBundles_android";

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A data folder holding the built bundles, except that "tables" is rewritten from the built one's
// entries plus or minus the given ones, and lists its own entries (no manifest entry of its own).
class TablesFolder {
public:
    TablesFolder(const std::vector<std::pair<std::string, std::string>>& add, const std::string& drop) {
        root_ = fs::temp_directory_path() /
                ("pomvale_startup_tables_" + std::to_string(counter_++) + "_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "AssetBundles_android");
        fs::copy(kBuiltBundles, root_ / "AssetBundles_android", fs::copy_options::recursive);
        RewriteTables(add, drop);
        DropManifestEntry();
    }
    ~TablesFolder() { fs::remove_all(root_); }
    const fs::path& Root() const { return root_; }

private:
    void RewriteTables(const std::vector<std::pair<std::string, std::string>>& add, const std::string& drop) {
        fs::path file = root_ / "AssetBundles_android" / "tables.ab";
        int error = 0;
        zip_t* zip = zip_open(file.c_str(), 0, &error);
        ASSERT_NE(zip, nullptr);
        zip_int64_t dropped = zip_name_locate(zip, drop.c_str(), 0);
        if (!drop.empty()) {
            ASSERT_GE(dropped, 0) << drop << " is not in the built bundle";
            zip_delete(zip, static_cast<zip_uint64_t>(dropped));
        }
        for (const auto& [name, text] : add) {
            texts_.push_back(text);
            zip_source_t* source = zip_source_buffer(zip, texts_.back().data(), texts_.back().size(), 0);
            ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    // The manifest would list the built bundle's assets; without its entry the bundle lists its own.
    void DropManifestEntry() {
        fs::path manifest = root_ / "AssetBundles_android" / "manifest.json";
        std::stringstream text;
        text << std::ifstream(manifest).rdbuf();
        std::string json = text.str();
        std::size_t at = json.find("\"tables\"");
        ASSERT_NE(at, std::string::npos);
        json.replace(at, 8, "\"tables_unused\"");
        std::ofstream(manifest, std::ios::trunc) << json;
    }

    static inline int counter_ = 0;
    fs::path root_;
    std::vector<std::string> texts_;
};

// Log lines that end in the text ("Table not found: robot" is not "...: robots").
long Count(const std::vector<std::string>& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
    });
}

// The trace (standard output) and the log (standard error) of one headless start.
struct TableRun {
    std::vector<std::string> trace;
    std::vector<std::string> lines;
    int tasks = 0;
    bool finished = false;
};

TableRun Start(const TablesFolder& folder) {
    TableRun run;
    fs::path out = folder.Root() / "trace.txt";
    fs::path err = folder.Root() / "log.txt";
    std::string command = std::string(POMVALE_BINARY_DIR) +
                          "/pomvale run --headless --offline --frames 300 --trace startup --assets-dir " +
                          folder.Root().string() + " >" + out.string() + " 2>" + err.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    run.trace = ReadLines(out);
    run.lines = ReadLines(err);
    std::regex taskLine(R"(task (\d+)/71 .+ frame \d+)");
    for (const auto& line : run.trace) {
        if (std::regex_match(line, taskLine)) ++run.tasks;
        if (line.rfind("finish frame ", 0) == 0) run.finished = true;
    }
    return run;
}

// The tables of a start-up that the bundle does not ship yet, from its one info line.
std::vector<std::string> TablesWithoutRows(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    const std::string mark = "tables with no rows yet: ";
    for (const std::string& line : lines) {
        const std::size_t at = line.find(mark);
        if (at == std::string::npos) continue;
        std::stringstream list(line.substr(at + mark.size()));
        for (std::string name; std::getline(list, name, ',');)
            names.push_back(name.substr(name.find_first_not_of(' ')));
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(StartupTables, TableTasksReadTheBundleAndTablesWithoutRowsAreListedOnce) {
    ASSERT_TRUE(fs::exists(kBuiltBundles / "tables.ab")) << "pack the assets first";
    if (QGameConfig::IsProduction()) GTEST_SKIP() << "a production build logs nothing";
    const std::string tournamentRows = R"([{"id": 1, "name": "First place", "drop": 0}])";

    TablesFolder withTournament({{"tournament.json", tournamentRows}}, "");
    TableRun present = Start(withTournament);
    EXPECT_EQ(present.tasks, 71);
    EXPECT_TRUE(present.finished);
    const std::vector<std::string> absent = TablesWithoutRows(present.lines);
    EXPECT_FALSE(Has(absent, "tournament"));
    EXPECT_EQ(Count(present.lines, "can't load tournament asset from tables"), 0);
    // A table the bundle lacks is no error: it is named in the one line and nowhere else.
    EXPECT_TRUE(Has(absent, "robot"));
    EXPECT_EQ(Count(present.lines, "Table not found: robot"), 0);
    EXPECT_EQ(std::count_if(present.lines.begin(), present.lines.end(),
                            [](const std::string& line) {
                                return line.find("tables with no rows yet") != std::string::npos;
                            }),
              1);
    // The shipped tables come from the bundle: none of them is listed or reported missing.
    for (const char* key : {"game_config", "item", "m3_booster", "m3_goal", "m3_encourage", "event"}) {
        EXPECT_FALSE(Has(absent, key)) << key;
        EXPECT_EQ(Count(present.lines, std::string("Table not found: ") + key), 0) << key;
    }

    // The built bundle has no "tournament" yet; take a shipped table out as well.
    TablesFolder removed({}, "item.json");
    TableRun missing = Start(removed);
    EXPECT_EQ(missing.tasks, 71);
    EXPECT_TRUE(missing.finished);
    const std::vector<std::string> without = TablesWithoutRows(missing.lines);
    EXPECT_TRUE(Has(without, "item"));
    EXPECT_TRUE(Has(without, "tournament"));
    EXPECT_EQ(Count(missing.lines, "can't load item asset from tables"), 0);
}

}  // namespace
