/*
 * Checks the string table generator on small inputs: how one sheet of texts expands into a table
 * per language, and how text keys in use are found in source files.
 */
#include "tablegen/StringTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

TEST(LocalizationTables, StringTablesFillMissingTextsFromEnglishAndCountThem) {
    auto result = tablegen::ExpandStringTables(R"([
      {"id": "TID_A", "EN": "Apple \"red\"", "RU": "Яблоко"},
      {"id": "TID_B", "RU": "только русский"},
      {"id": "TID_C", "EN": "Cherry", "XX": "?"}
    ])");
    // One table per language, English included, whichever languages the rows mention.
    ASSERT_EQ(result.tables.size(), 14u);
    EXPECT_EQ(result.tables[0].asset, "string_en");
    EXPECT_EQ(result.tables[3].asset, "string_ru");
    // TID_B is left out although it has a Russian text, because a row without English is dropped
    // from the tables; TID_C falls back to its English text.
    EXPECT_EQ(result.tables[3].json,
              "[\n  {\"id\": \"TID_A\", \"value\": \"Яблоко\"},\n  {\"id\": \"TID_C\", \"value\": \"Cherry\"}\n]\n");
    EXPECT_EQ(result.tables[4].json.find("TID_A\", \"value\": \"Apple \\\"red\\\"\"") != std::string::npos, true);
    EXPECT_EQ(result.filled, 12 + 13) << "TID_A lacks 12 languages, TID_C all 13 but EN";
    EXPECT_EQ(result.englishKeys, (std::set<std::string>{"TID_A", "TID_C"}));
    ASSERT_EQ(result.problems.size(), 2u);
    // Problems number the rows from 1, so TID_B, the second row, is row 2.
    EXPECT_EQ(result.problems[0], "row 2: TID_B has no EN text");
    EXPECT_EQ(result.problems[1], "row 3: XX is no language code");
}

TEST(LocalizationTables, TextKeysInUseAreFoundByFileAndLine) {
    const auto root = std::filesystem::temp_directory_path() / ("pomvale-tid-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "columns");
    // Only TID_ONE counts here: a bare TID_ has no name after it, and in MY_TID_NOT the prefix
    // sits inside a longer word.
    std::ofstream(root / "a.cpp") << "int x;\nShow(\"TID_ONE\"); Check(\"TID_\"); MY_TID_NOT\n";
    std::ofstream(root / "b.yaml") << "title: TID_TWO_2\n";
    std::ofstream(root / "columns" / "c.yaml") << "TID_IGNORED\n";
    std::ofstream(root / "notes.txt") << "TID_IGNORED\n";
    auto uses = tablegen::FindTextKeys({root});
    // Removed before the assertions, so a failing one leaves no folder behind.
    std::filesystem::remove_all(root);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].key, "TID_ONE");
    EXPECT_EQ(uses[0].line, 2);
    EXPECT_EQ(uses[1].key, "TID_TWO_2");
}

}  // namespace
