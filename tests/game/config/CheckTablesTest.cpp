// The data check over shipped rows: each kind of fault is reported as file:row:column, and the rows
// in assets/ pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/config/QTableManager.h"
#include "game/config/tables/QTableM3Msg.h"
#include "tablegen/CheckTables.h"
#include "tablegen/M3MsgTable.h"

namespace {

namespace fs = std::filesystem;

// The tests only read from here; DataFixture copies what it needs and writes under the temp
// directory.
const fs::path kAssets = fs::path(POMVALE_SOURCE_DIR) / "assets";

// A scratch assets folder holding the real column lists, a few sprites and the given row files.
class DataFixture {
public:
    // The tree starts without row files, so a case is judged on the tables it brings. The case's
    // files are written last and may replace a default sprite of the same name.
    explicit DataFixture(const std::map<std::string, std::string>& files) {
        // Cases run side by side, one process each: the process id keeps their folders apart.
        root_ = fs::temp_directory_path() /
                ("pomvale_check_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        // Process ids are reused, so a folder left by a run that ended before its destructor may
        // still be there. On a path that does not exist, remove_all does nothing.
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets" / "tables");
        // Without options, copy takes only the files directly inside the folder and creates just
        // the last directory of the target, so the parent must exist already.
        fs::copy(kAssets / "tables" / "columns", root_ / "assets" / "tables" / "columns");
        Write("common/icon_gem.svg", "<svg/>");
        Write("common/icon_booster_bomb.svg", "<svg/>");
        for (const auto& [name, text] : files) Write(name, text);
    }
    ~DataFixture() { fs::remove_all(root_); }
    fs::path Assets() const { return root_ / "assets"; }

    // The problems other than missing required rows, which the small fixtures leave out on purpose.
    std::vector<std::string> Problems() const {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, which makes this a prefix test. The
        // other problems keep their report order, which the cases compare.
        for (const auto& problem : tablegen::CheckTables(Assets()).problems)
            if (problem.message.rfind("the game needs a row", 0) != 0) out.push_back(problem.Format());
        return out;
    }

private:
    void Write(const std::string& name, const std::string& text) {
        // A bare name is a row file and goes to assets/tables, so "item.json" becomes
        // assets/tables/item.json. A name with a slash is taken from assets itself, as
        // "common/icon_gem.svg" is.
        fs::path path = root_ / "assets" / (name.find('/') == std::string::npos ? "tables/" + name : name);
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the check reads it.
        std::ofstream(path) << text;
    }
    // Shared by all fixtures of the process. With the process id it gives each fixture its own
    // folder, even when several exist in turn.
    static inline int counter_ = 0;
    fs::path root_;
};

// Rows that agree with each other: item 22 names the booster in kGoodBoosters, both icons are
// sprites DataFixture writes, and the title is a key in kGoodStrings. These strings must stay
// above kCases, which copies them while the file's globals are set up in order.
const std::string kGoodItems = R"([
  {"id": 2, "type": "GEM", "icon": "icon_gem", "title": "TID_GEM"},
  {"id": 22, "type": "BOOSTER", "type_param": "pre_bomb_erase", "icon": "icon_booster_bomb"}
])";
const std::string kGoodBoosters = R"([{"id": "pre_bomb_erase", "icon": "icon_booster_bomb"}])";
// Text keys are checked only when a case includes this file, so cases without it may use any
// title.
const std::string kGoodStrings = R"([{"id": "TID_GEM", "value": "Gems"}])";

// One set of files and the exact report it must give. The name only labels failures.
struct CheckCase {
    const char* name;
    std::map<std::string, std::string> files;
    std::vector<std::string> problems;  // each expected line, in report order
};

const std::vector<CheckCase> kCases = {
    {"consistent rows pass",
     {{"item.json", kGoodItems},
      {"m3_booster.json", kGoodBoosters},
      {"string_en.json", kGoodStrings},
      {"drop_group.json", R"([{"id": 4, "item_type": "GEM", "item_id": 2, "min": 1, "max": 3}])"},
      {"drop.json", R"([{"id": 9, "drop_1": 4, "drop_2": 0}])"}},
     {}},
    {"a repeated id",
     {{"m3_booster.json", R"([{"id": "in_cannon"}, {"id": "in_cannon"}])"}},
     {"assets/tables/m3_booster.json:2:id: repeated id in_cannon (first in row 1); the load stops here (line "
      "1)"}},
    {"a bad enum name",
     {{"m3_goal.json",
       "[\n{\"id\": \"FOAM\", \"scale\": \"1\", \"rotate\": \"0\"},\n{\"id\": \"FOAMS\", \"scale\": \"1\", "
       "\"rotate\": \"0\"}]"}},
     {"assets/tables/m3_goal.json:2:id: column \"id\" holds \"FOAMS\", which is no QLvTarget name (line 3)"}},
    {"a bare float",
     {{"m3_goal.json", R"([{"id": "FOAM", "scale": 1.5, "rotate": "0"}])"}},
     {"assets/tables/m3_goal.json:1:scale: column \"scale\" holds the bare number 1.5; floats are written as "
      "text, \"1.5\" (line 1)"}},
    {"an int written as text and an unknown key",
     {{"m3_encourage.json", R"([{"id": 1, "round": "2", "txt": "TID_X"}])"}},
     {"assets/tables/m3_encourage.json:1:txt: no column of table m3_encourage has this key (check spelling "
      "and blanks) (line 1)",
      "assets/tables/m3_encourage.json:1:round: an int column takes a bare whole number; this reads 0 (line "
      "1)"}},
    {"references that do not resolve along drop, drop group, item and booster",
     {{"drop.json", R"([{"id": 9, "drop_1": 4, "drop_2": 5}])"},
      {"drop_group.json", R"([{"id": 4, "item_type": "GEM", "item_id": 7}])"},
      {"item.json",
       R"([{"id": 2, "type": "GEM", "icon": "icon_gem"}, {"id": 3, "type": "BOOSTER", "type_param": "pre_nothing", "icon": "icon_missing"}])"},
      {"m3_booster.json", kGoodBoosters}},
     {"assets/tables/drop.json:1:drop_2: 5 names no row of table drop_group (line 1)",
      "assets/tables/drop_group.json:1:item_id: 7 names no row of table item (line 1)",
      "assets/tables/item.json:2:type_param: pre_nothing names no row of table m3_booster (line 1)",
      "assets/tables/item.json:2:icon: sprite icon_missing is not in bundle common (line 1)"}},
    {"text keys are checked against string_en once it is shipped",
     {{"item.json", R"([{"id": 2, "type": "GEM", "icon": "icon_gem", "title": "TID_NOPE"}])"},
      {"string_en.json", kGoodStrings}},
     {"assets/tables/item.json:1:title: text key TID_NOPE is not in string_en (line 1)"}},
    {"a background's big picture is looked up in its bundle folder, whatever the folder's case",
     {{"Background/Big/meadow/sky.svg", "<svg/>"},
      {"backgrounds.json", R"([{"id": 1, "big_res": "meadow"}, {"id": 2, "big_res": "nowhere"}])"}},
     {"assets/tables/backgrounds.json:2:big_res: bundle Background/Big/nowhere is not in the tree (line 1)"}},
    {"a file that is no array, and one the scanner cannot read",
     {{"m3_goal.json", R"({"id": "FOAM"})"}, {"m3_encourage.json", R"([{"id": 1,)"}},
     {"assets/tables/m3_encourage.json: JSON syntax error at line 1, column 11: expected a member name in "
      "quotes",
      "assets/tables/m3_goal.json: not a JSON array; type is OBJECT (line 1)"}},
    {"the message table's compact source, checked as the rows it expands to",
     {{"m3_msg.json",
       R"({"_notify_other_level": ["three"], "normal": {"three": "default", "thre": "default"}})"}},
     {"assets/tables/m3_msg.json: row normal: thre (line 1) is no message kind of the table",
      "assets/tables/m3_msg.json: row _notify_neighbor: the flag row is missing"}},
};

TEST(CheckTables, ReportsEachKindOfFaultAsFileRowColumn) {
    for (const auto& checkCase : kCases) {
        SCOPED_TRACE(checkCase.name);
        // Adds the case's name to a failure, since all cases share one assertion.
        DataFixture fixture(checkCase.files);
        // Whole lists are compared, so an extra problem or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(fixture.Problems(), checkCase.problems);
    }
}

// Reads the raw report because Problems() drops the very message tested here. A game_config with
// only group02 gives one problem, the missing group01. Tables with no file at all lead to notes
// instead, so they do not raise the count.
TEST(CheckTables, RequiredIdsAndAbsentSourcesAreReported) {
    DataFixture fixture(std::map<std::string, std::string>{{"game_config.json", R"([{"id": "group02"}])"}});
    auto report = tablegen::CheckTables(fixture.Assets());
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].Format(),
              "assets/tables/game_config.json:id: the game needs a row with id group01");
    // A set, because only the presence of the note matters and not its place.
    std::set<std::string> notes(report.notes.begin(), report.notes.end());
    EXPECT_TRUE(notes.count("event: empty (its rows come with the feature that reads it)"));
}

// The shipped rows hold no fault: every id, type and reference resolves, the item icons included.
TEST(CheckTables, ShippedRowsPass) {
    auto report = tablegen::CheckTables(kAssets);
    // One failure for each problem, so a single run lists them all.
    for (const auto& problem : report.problems) ADD_FAILURE() << problem.Format();
}

// Every shipped row file loads through the game's own classes without an error.
TEST(CheckTables, ShippedRowsLoadThroughTheRegistry) {
    // A manager of its own, not Instance(), which the other fixtures fill.
    QTableManager manager;
    std::vector<std::string> errors;
    for (const auto& entry : manager.Tables()) {
        fs::path file = kAssets / "tables" / (std::string(entry.key) + ".json");
        // A table may be registered before its rows exist. Skipping it here also keeps it out of
        // the row count check below.
        if (!fs::exists(file)) continue;
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string rows = text.str();
        // LoadTable takes an array of full rows, so the compact source must be expanded first. The
        // column keys tell the expansion which columns to write.
        if (entry.key == QTableM3Msg::TABLE_KEY) {
            // Written compactly; the packer writes out the full rows.
            std::vector<std::string> keys(QTableM3Msg::COLUMN_KEYS.begin(), QTableM3Msg::COLUMN_KEYS.end());
            rows = tablegen::ExpandM3MsgTable(rows, keys).json;
        }
        // An exception is kept as text and the loop goes on, so one bad file does not hide the
        // state of the others.
        try {
            entry.table->LoadTable(rows);
        } catch (const std::exception& error) {
            errors.push_back(std::string(entry.key) + ": " + error.what());
        }
        // A file that loads but holds no rows fails too.
        EXPECT_GT(entry.table->RowCount(), 0) << entry.key;
    }
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto config = manager.GetGameConfigByID("group01");
    // Must stop the test when the row is missing, since the next line reads through the result.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->M3EnterEnergy(), 1);
    // Exact counts, so adding or removing a booster or goal row means changing these numbers too.
    EXPECT_EQ(manager.GetM3Booster().entries().size(), 8u);
    EXPECT_EQ(manager.GetM3Goal().entries().size(), 45u);
    for (int id : {1, 2, 3, 4, 10, 20, 21, 22, 23, 24, 25, 26, 27, 33, 34})
        EXPECT_TRUE(manager.GetItemByID(id)) << id;
}

// Cells and rows that the loader reads without a word but not as written: a number past 32 bits,
// a row without an id or without anything, bytes that are not UTF-8, NUL in a text.
const std::vector<CheckCase> kCellCases = {
    {"ints past 32 bits",
     {{"m3_encourage.json",
       R"([{"id": 2147483648, "round": 1000000000000000000000000000000}, {"id": -2147483648}])"}},
     {"assets/tables/m3_encourage.json:1:id: 2147483648 does not fit an int column's 32 bits (line 1)",
      "assets/tables/m3_encourage.json:1:round: 1000000000000000000000000000000 does not fit an int column's "
      "32 bits (line 1)",
      // Cut to 32 bits, the first id is the second one.
      "assets/tables/m3_encourage.json:2:id: repeated id -2147483648 (first in row 1); the load stops here "
      "(line 1)"}},
    {"a row without an id, and an empty row",
     {{"m3_encourage.json", "[{\"round\": 2},\n{}]"}},
     {"assets/tables/m3_encourage.json:1:id: the row has no id (line 1)",
      "assets/tables/m3_encourage.json:2: the row is empty (line 2)",
      "assets/tables/m3_encourage.json:2:id: repeated id 0 (first in row 1); the load stops here (line 2)"}},
    {"bytes that are not UTF-8, and an escaped NUL",
     {{"m3_booster.json",
       "[{\"id\": \"pre_bomb_erase\", \"icon\": \"icon_booster_bomb\",\n \"note\": \"caf\xE9 a\\u0000b\"}]"}},
     {"assets/tables/m3_booster.json: byte 68 is not valid UTF-8 (line 2)",
      "assets/tables/m3_booster.json:1:note: the text holds a NUL character (line 2)"}},
    {"an escaped surrogate without its pair, beside a whole pair",
     {{"m3_booster.json",
       R"([{"id": "pre_bomb_erase", "icon": "icon_booster_bomb", "note": "pair \ud83c\udf4e, lone \udc00"}])"}},
     {"assets/tables/m3_booster.json:1:note: an escaped surrogate without its pair stands for no character "
      "(line 1)"}},
    {"a NUL byte",
     {{"m3_booster.json",
       std::string("[{\"id\": \"pre_bomb_erase\", \"icon\": \"icon_booster_bomb\"}]\0", 56)}},
     {"assets/tables/m3_booster.json: the file holds a NUL byte (line 1)",
      "assets/tables/m3_booster.json: JSON syntax error at line 1, column 56: unexpected text after the "
      "value"}},
};

// The numbers in these reports count differently. Byte 68 is an offset from 0: 68 bytes stand
// before the bad one. Column 56 counts from 1: the JSON text is 55 characters long and the NUL
// follows it. That case gives std::string an explicit length of 56, because a plain literal would
// be cut at the NUL and the fault lost. A row without an id reads as id 0, which is why the empty
// row after it is also reported as a repeat.
TEST(CheckTables, RefusesCellsTheLoaderWouldMisread) {
    for (const auto& checkCase : kCellCases) {
        SCOPED_TRACE(checkCase.name);
        DataFixture fixture(checkCase.files);
        EXPECT_EQ(fixture.Problems(), checkCase.problems);
    }
}

}  // namespace
