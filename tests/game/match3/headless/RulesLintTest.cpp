/*
 * Feeds the rules lint with table rows that are clean or carry one known fault, and compares the
 * lines it reports. The same fault list is used twice: first in process, by overwriting the tables
 * of the shared QTableManager, then through the command line, by packing a changed copy of the
 * tables bundle for each fault and reading exit code and output. Since the first way alters state
 * that outlives a test, the fixture loads the built tables again after each one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../../../../packer/BundleWriter.h"
#include "HeadlessSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "game/config/QTableManager.h"
#include "game/config/TableBundle.h"
#include "game/tools/RulesTableLint.h"

namespace {

namespace fs = std::filesystem;

// Message rows the lint has nothing against: both flag rows, plain pieces that take matches and
// jam that ignores its own spreading.
const char* const kCleanMsg = R"([
    {"id": "_notify_other_level", "three": "true", "line_erase": "TRUE"},
    {"id": "_notify_neighbor", "three": "True"},
    {"id": "normal", "three": "default", "line_erase": "default"},
    {"id": "jam", "create_jam": "ignore"}
])";

struct Fault {
    const char* what;
    std::string msg;     // the message table of the copy
    bool swappableBomb;  // the match bomb's element row says it can swap
    // The complete line the lint reports: the in-process test compares it whole, the command test
    // looks for it within the output.
    const char* reported;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence changes, and the match is case-sensitive. The text must contain
    // `from`: otherwise find gives npos and replace throws std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Each entry departs from the clean rows in one place, since the test expects exactly one report
// per fault. An edit that upsets a second rule would break that count.
const Fault kFaults[] = {
    {"an unregistered action", Replaced(kCleanMsg, R"("three": "default")", R"("three": "genNothing")"),
     false, "m3_msg row normal column three: \"genNothing\" is no registered action"},
    {"a missing flag row", Replaced(kCleanMsg, R"({"id": "_notify_neighbor", "three": "True"},)", ""), false,
     "m3_msg: flag row \"_notify_neighbor\" is missing"},
    {"a swappable group without a swap column", kCleanMsg, true,
     "m3_element row MATCH_BOMB: group MATCH_BOMB can swap but has no m3_swap column"},
    {"default in the jam row", Replaced(kCleanMsg, R"("create_jam": "ignore")", R"("create_jam": "default")"),
     false, "m3_msg row jam column create_jam: jam takes no \"default\""},
    {"a piece row with a notify kind set",
     Replaced(kCleanMsg, R"("line_erase": "default")",
              R"("line_erase": "default", "neighbor_notify": "default")"),
     false, "m3_msg row normal column neighbor_notify: pieces and specials must let notifications pass"},
};

// The shipped element rows, with the match bomb made swappable when asked.
std::string ElementRows(bool swappableBomb) {
    // Read from the bundle and not from the manager, whose element table may already hold rows put
    // there by LoadRules.
    auto bundle = engine::AssetLibrary::OpenBundle(TableBundle::bundleName);
    auto text = bundle->ReadEntry(
        bundle->Find(QTableManager::Instance().AssetName("m3_element"), engine::AssetKind::Text)->entry);
    // The ordered variant keeps the columns in their original order when the rows are written out
    // again.
    auto rows = nlohmann::ordered_json::parse(text.value());
    if (swappableBomb)
        for (auto& row : rows)
            if (row["id"] == "MATCH_BOMB") row["can_swap"] = 1;
    return rows.dump();
}

void LoadRules(const std::string& msg, bool swappableBomb) {
    QTableManager& manager = QTableManager::Instance();
    manager.FindTable("m3_msg")->LoadTable(msg);
    // With no swap rows there is no m3_swap column for any group, which is what turns a swappable
    // match bomb into a fault.
    manager.FindTable("m3_swap")->LoadTable("[]");
    manager.FindTable("m3_element")->LoadTable(ElementRows(swappableBomb));
}

bool Names(const std::vector<std::string>& faults, const std::string& line) {
    return std::find(faults.begin(), faults.end(), line) != faults.end();
}

class Match3RulesLint : public ::testing::Test {
protected:
    void SetUp() override { headlesstest::LoadBuiltContent(); }
    void TearDown() override {
        std::string error;
        // LoadBuiltContent loads only once per program, so the next SetUp would not undo what
        // LoadRules did. Without this reload, later tests would run on the rows of this one.
        HeadlessLevels::LoadTables(POMVALE_BINARY_DIR, error);
    }
};

TEST_F(Match3RulesLint, NamesEachFaultAndNothingOnCleanRows) {
    // The clean rows spell their flags "true", "TRUE" and "True", so an empty report also shows
    // that case does not matter.
    LoadRules(kCleanMsg, false);
    auto clean = RulesTableLint::Check();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(clean.empty()) << clean.front();
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        LoadRules(fault.msg, fault.swappableBomb);
        auto faults = RulesTableLint::Check();
        EXPECT_EQ(faults.size(), 1u);
        EXPECT_TRUE(Names(faults, fault.reported)) << (faults.empty() ? "no fault" : faults.front());
    }
}

TEST_F(Match3RulesLint, FlagRowsHoldTrueOrNothingAndNeverPassNotificationsOn) {
    // The inner edit hits "True" in the _notify_neighbor row: it becomes "yes" and gains a notify
    // column, which makes two faults. The outer one hits the lower-case "true" of
    // _notify_other_level and makes the third.
    LoadRules(
        Replaced(Replaced(kCleanMsg, R"("three": "True")", R"("three": "yes", "other_level_notify": "true")"),
                 R"("three": "true",)", R"("three": "1",)"),
        false);
    auto faults = RulesTableLint::Check();
    EXPECT_TRUE(Names(faults, "m3_msg row _notify_neighbor column three: \"yes\" is neither true nor empty"));
    EXPECT_TRUE(
        Names(faults, "m3_msg row _notify_other_level column three: \"1\" is neither true nor empty"));
    EXPECT_TRUE(Names(
        faults,
        "m3_msg row _notify_neighbor column other_level_notify: a notification must not be passed on again"));
    EXPECT_EQ(faults.size(), 3u);
}

TEST_F(Match3RulesLint, RowsAndSwapCellsMustNameWhatTheRulesHave) {
    LoadRules(
        Replaced(kCleanMsg, R"({"id": "jam",)", R"({"id": "Normal", "three": "ignore"}, {"id": "jam",)"),
        false);
    // Has to follow LoadRules, which empties m3_swap and would wipe these rows.
    QTableManager::Instance().FindTable("m3_swap")->LoadTable(
        R"([{"id": "cloud", "normal": ""}, {"id": "normal", "line_h": "LineHH"}])");
    auto faults = RulesTableLint::Check();
    EXPECT_TRUE(Names(faults, "m3_msg row Normal: no element group has this name"))
        << "row ids are lower case";
    EXPECT_TRUE(Names(faults, "m3_swap row cloud: no element group has this name"));
    EXPECT_TRUE(Names(faults, "m3_swap row normal column line_h: \"LineHH\" is no registered swap action"));
}

// Runs the command line's check on a data folder; its exit code and output.
std::pair<int, std::string> CheckRules(const fs::path& dataDir) {
    // Standard error is merged into the pipe, so a fault line is found whichever stream the
    // command writes it to.
    const std::string command = std::string(POMVALE_BINARY_DIR) +
                                "/pomvale tables check --rules --assets-dir '" + dataDir.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot run"};
    std::string output;
    std::array<char, 4096> chunk{};
    while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) output += chunk.data();
    // Called only after the output has been read to its end; pclose waits for the command and
    // yields its status.
    const int status = pclose(pipe);
    // Anything but a normal exit becomes -1, which matches neither the 0 nor the 1 the tests
    // expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A copy of the build's tables bundle, alone in a data folder of its own, whose message, swap
// and element rows are these. Without the packer's manifest the bundle lists its own entries.
fs::path CopyWithRules(const std::string& name, const std::string& msg, bool swappableBomb) {
    const fs::path built = engine::AssetLibrary::BundleFile(TableBundle::bundleName);
    // The process id keeps runs at the same time apart, and the name keeps the copies of one run
    // apart.
    const fs::path root = fs::temp_directory_path() / ("pomvale-lint-" + std::to_string(getpid())) / name;
    // The bundle keeps its own file name and that of its folder, so it sits in the copy's data
    // folder as it does in the build's.
    fs::create_directories(root / built.parent_path().filename());
    auto bundle = engine::AssetLibrary::OpenBundle(TableBundle::bundleName);
    const QTableManager& manager = QTableManager::Instance();
    const std::pair<std::string, std::string> replaced[] = {
        {manager.AssetName("m3_msg"), msg},
        {manager.AssetName("m3_swap"), R"([{"id": "normal"}])"},  // plain moves only; the check needs rows
        {manager.AssetName("m3_element"), ElementRows(swappableBomb)}};
    packer::BundleWriter writer;
    // Entries are carried over under their own paths; only the bytes of the three replaced tables
    // differ.
    for (const auto& asset : bundle->Assets()) {
        std::string bytes = bundle->ReadEntry(asset.entry).value_or("");
        for (const auto& [assetName, text] : replaced)
            if (asset.name == assetName) bytes = text;
        writer.Add(asset.entry, bytes);
    }
    // A table the built bundle lacks was not met in the loop above, so it is added here. The copy
    // thus has all three tables even if the build packed no message rows.
    for (const auto& [assetName, text] : replaced)
        if (bundle->Find(assetName, engine::AssetKind::Text) == nullptr)
            writer.Add(assetName + ".json", text);
    writer.Write(root / built.parent_path().filename() / built.filename());
    return root;
}

TEST_F(Match3RulesLint, TheCommandExitsOneOnCopiesWithEachFault) {
    auto [cleanCode, cleanOutput] = CheckRules(CopyWithRules("clean", kCleanMsg, false));
    EXPECT_EQ(cleanCode, 0) << cleanOutput;
    EXPECT_NE(cleanOutput.find("rules: 0 fault(s)"), std::string::npos) << cleanOutput;
    // Numbers the folders fault0, fault1 and so on, so no copy overwrites an earlier one.
    int n = 0;
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        auto [code, output] =
            CheckRules(CopyWithRules("fault" + std::to_string(n++), fault.msg, fault.swappableBomb));
        EXPECT_EQ(code, 1) << output;
        EXPECT_NE(output.find(fault.reported), std::string::npos) << output;
    }
    // Removes the folder shared by all copies of this process, the clean one included.
    fs::remove_all(fs::temp_directory_path() / ("pomvale-lint-" + std::to_string(getpid())));
}

TEST_F(Match3RulesLint, TheShippedTablesPass) {
    // The other lint tests bring their own message rows; this one depends on the shipped ones, and
    // an empty table would lack the flag rows the lint asks for.
    SKIP_WITHOUT_MESSAGE_ROWS();
    auto [code, output] = CheckRules(POMVALE_BINARY_DIR);
    EXPECT_EQ(code, 0) << output;
}

}  // namespace
