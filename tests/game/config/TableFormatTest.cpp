// The table file format: every column type read present, absent and of the wrong kind, through the
// generated table classes, with the edge cases that the data relies on.
#include "LogCapture.h"
#include "game/config/QTableException.h"
#include "game/config/tables/QTableAdConfig.h"
#include "game/config/tables/QTableCandyGift.h"
#include "game/config/tables/QTableGameConfig.h"
#include "game/config/tables/QTableLevel.h"
#include "game/config/tables/QTableM3Goal.h"
#include "game/config/tables/QTableString.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

struct FormatCase {
    const char* name;
    std::function<void()> check;
};

// Loads text into a fresh table; returns the error message when the load throws.
template <typename Table>
std::optional<std::string> Load(Table& table, const std::string& text) {
    try {
        table.LoadTable(text);
    } catch (const QTableException& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

template <typename Table>
std::shared_ptr<const typename Table::Entry> OnlyRow(Table& table, const std::string& text) {
    auto error = Load(table, text);
    EXPECT_FALSE(error) << *error;
    EXPECT_EQ(table.entries().size(), 1u);
    return table.entries().empty() ? nullptr : table.entries().front();
}

// ad_config row with one cell of "index" (int) replaced.
int IndexOf(const std::string& cell) {
    QTableAdConfig table;
    std::string member = cell.empty() ? "" : R"(, "index": )" + cell;
    auto row = OnlyRow(table, R"([{"id": 1, "ad_type": "BANNER", "sdk": "Primary")" + member + "}]");
    return row ? row->Index() : -999;
}

std::optional<std::string> LevelWinRateError(const std::string& member) {
    QTableLevel table;
    return Load(table, R"([{"id": 1)" + member + "}]");
}

std::optional<std::string> AdTypeError(const std::string& member) {
    QTableAdConfig table;
    return Load(table, R"([{"id": 1, "sdk": "Primary")" + member + "}]");
}

const FormatCase kCases[] = {
    {"int: a whole number reads as written", [] { EXPECT_EQ(IndexOf("2"), 2); }},
    {"int: negative numbers stay negative", [] { EXPECT_EQ(IndexOf("-1"), -1); }},
    {"int: a decimal point reads 0", [] { EXPECT_EQ(IndexOf("2.0"), 0); }},
    {"int: an exponent reads 0", [] { EXPECT_EQ(IndexOf("1e3"), 0); }},
    {"int: digits in quotes read 0", [] { EXPECT_EQ(IndexOf(R"("7")"), 0); }},
    {"int: true and null read 0", [] {
         EXPECT_EQ(IndexOf("true"), 0);
         EXPECT_EQ(IndexOf("null"), 0);
     }},
    {"int: absent reads 0", [] { EXPECT_EQ(IndexOf(""), 0); }},
    {"int: 64-bit values wrap to 32 bits", [] {
         EXPECT_EQ(IndexOf("4294967298"), 2);
         EXPECT_EQ(IndexOf("2147483648"), -2147483647 - 1);
     }},
    {"int id written as text reads 0; a second such row is a repeated id and ends the load", [] {
         QTableAdConfig table;
         auto error = Load(table, R"([{"id": 5, "ad_type": "BANNER", "sdk": "Primary"},
                                      {"id": "3", "ad_type": "BANNER", "sdk": "Primary"},
                                      {"id": "3", "ad_type": "BANNER", "sdk": "Primary"},
                                      {"id": 9, "ad_type": "BANNER", "sdk": "Primary"}])");
         ASSERT_TRUE(error);
         EXPECT_NE(error->find("row 3"), std::string::npos) << *error;
         EXPECT_NE(error->find("repeated id 0"), std::string::npos) << *error;
         ASSERT_EQ(table.entries().size(), 2u);
         EXPECT_EQ(table.entries()[1]->Id(), 0);
         EXPECT_TRUE(table.GetEntryByID(5));
         EXPECT_FALSE(table.GetEntryByID(9));
     }},
    {"float: a decimal text reads its value", [] {
         QTableLevel table;
         auto row = OnlyRow(table, R"([{"id": 1, "win_rate": "0.5"}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->WinRate(), 0.5f);
     }},
    {"float: a bare number, an absent cell and a word all fail the load", [] {
         EXPECT_TRUE(LevelWinRateError(R"(, "win_rate": 0.5)"));
         EXPECT_TRUE(LevelWinRateError(""));
         EXPECT_TRUE(LevelWinRateError(R"(, "win_rate": "half")"));
         EXPECT_TRUE(LevelWinRateError(R"(, "win_rate": "nan")"));
         EXPECT_FALSE(LevelWinRateError(R"(, "win_rate": "0.4")"));
     }},
    {"float: the error names the column and the row", [] {
         auto error = LevelWinRateError(R"(, "win_rate": 0.5)");
         ASSERT_TRUE(error);
         EXPECT_NE(error->find("row 1"), std::string::npos) << *error;
         EXPECT_NE(error->find("win_rate"), std::string::npos) << *error;
     }},
    {"float: 0.4 stays a float, so the master-mode bound compares in float", [] {
         QTableLevel table;
         auto row = OnlyRow(table, R"([{"id": 1, "win_rate": "0.4"}])");
         ASSERT_TRUE(row);
         EXPECT_TRUE(row->WinRate() <= 0.4f);
     }},
    {"enum: a name matches ignoring case", [] {
         QTableAdConfig table;
         auto row = OnlyRow(table, R"([{"id": 1, "ad_type": "interstitial", "sdk": "PRIMARY"}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->AdType(), AdType::INTERSTITIAL);
         EXPECT_EQ(row->Sdk(), AdSdk::Primary);
     }},
    {"enum: digits give the declared value with that number", [] {
         QTableAdConfig table;
         auto row = OnlyRow(table, R"([{"id": 1, "ad_type": "2", "sdk": "1"}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->AdType(), AdType::REWARDVIDEO);
         EXPECT_EQ(row->Sdk(), AdSdk::Secondary);
     }},
    {"enum: undeclared digits, unknown names, numbers and absent cells fail", [] {
         EXPECT_TRUE(AdTypeError(R"(, "ad_type": "9")"));
         EXPECT_TRUE(AdTypeError(R"(, "ad_type": "POPUP")"));
         EXPECT_TRUE(AdTypeError(R"(, "ad_type": 1)"));
         EXPECT_TRUE(AdTypeError(""));
     }},
    {"enum id: the map is keyed by the value", [] {
         QTableM3Goal table;
         EXPECT_FALSE(Load(table, R"([{"id": "balloon", "scale": "1.5", "rotate": "0"}])"));
         auto row = table.GetEntryByID(QLvTarget::BALLOON);
         ASSERT_TRUE(row);
         EXPECT_EQ(row->Scale(), 1.5f);
         EXPECT_FALSE(table.GetEntryByID(QLvTarget::FOAM));
     }},
    {"string: the property keeps escapes as written, the column text resolves them", [] {
         QTableString table;
         auto row = OnlyRow(table, R"([{"id": "TID_A", "value": "a\nb \"q\" \u00e9"}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->Value(), R"(a\nb \"q\" \u00e9)");
         EXPECT_EQ(row->strCol[QTableString::ID_VALUE], "a\nb \"q\" \xC3\xA9");
         EXPECT_EQ(row->GetValue("value"), row->strCol[QTableString::ID_VALUE]);
     }},
    {"string: numbers and absent cells read empty, in the property and the column text", [] {
         QTableString table;
         auto row = OnlyRow(table, R"([{"id": "TID_A", "value": 12}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->Value(), "");
         EXPECT_EQ(row->strCol[QTableString::ID_VALUE], "");
         EXPECT_EQ(row->GetValue("no_such_key"), "");
     }},
    {"a null element is skipped and not counted", [] {
         QTableAdConfig table;
         auto error = Load(table, R"([null, {"id": 3, "ad_type": "BANNER", "sdk": "Primary"}, null])");
         EXPECT_FALSE(error);
         ASSERT_EQ(table.entries().size(), 1u);
         EXPECT_EQ(table.entries()[0]->Id(), 3);
     }},
    {"a repeated key: the first member counts", [] {
         QTableString table;
         auto row = OnlyRow(table, R"([{"id": "TID_A", "value": "first", "value": "second"}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->Value(), "first");
     }},
    {"keys are exact: a game_config key without its trailing blank is not the column", [] {
         QTableGameConfig table;
         auto row = OnlyRow(table, R"([{"id": "group01", "m3_enter_energy": 5, "max_energy": 5}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->M3EnterEnergy(), 0);
         EXPECT_EQ(row->MaxEnergy(), 5);
         EXPECT_EQ(QTableGameConfig::KEY_M3_ENTER_ENERGY, "m3_enter_energy ");
         EXPECT_FALSE(table.GetEntryByID("Group01"));
     }},
    {"an empty or blank text is not an array: type is NULL", [] {
         QTableAdConfig table;
         EXPECT_EQ(Load(table, ""), "Invalid Input data error, not valid json array! type is NULL");
         EXPECT_EQ(Load(table, " \n "), "Invalid Input data error, not valid json array! type is NULL");
     }},
    {"an object, a text, a number or a bool is not an array either", [] {
         QTableAdConfig table;
         EXPECT_EQ(Load(table, "{}"), "Invalid Input data error, not valid json array! type is OBJECT");
         EXPECT_EQ(Load(table, R"("x")"), "Invalid Input data error, not valid json array! type is STRING");
         EXPECT_EQ(Load(table, "3"), "Invalid Input data error, not valid json array! type is NUMBER");
         EXPECT_EQ(Load(table, "true"), "Invalid Input data error, not valid json array! type is BOOL");
     }},
    {"unreadable text is logged and leaves the table empty", [] {
         LogCapture log;
         QTableAdConfig table;
         EXPECT_FALSE(Load(table, R"([{"id": 1, "ad_type": "BANNER", "sdk": "Primary"}])"));
         EXPECT_FALSE(Load(table, R"([{"id": 1,)"));
         EXPECT_TRUE(table.entries().empty());
         EXPECT_EQ(log.Count("JSON syntax error"), 1);
     }},
    {"hostile nesting is a syntax error, not a crash", [] {
         LogCapture log;
         QTableAdConfig table;
         EXPECT_FALSE(Load(table, std::string(100000, '[')));
         EXPECT_EQ(log.Count("nested too deeply"), 1);
     }},
    {"a reload clears the earlier rows", [] {
         QTableAdConfig table;
         EXPECT_FALSE(Load(table, R"([{"id": 1, "ad_type": "BANNER", "sdk": "Primary"}])"));
         EXPECT_FALSE(Load(table, R"([{"id": 2, "ad_type": "BANNER", "sdk": "Primary"}])"));
         EXPECT_FALSE(table.GetEntryByID(1));
         EXPECT_TRUE(table.GetEntryByID(2));
     }},
    {"fixed arrays fill from key_1 to key_n", [] {
         QTableCandyGift table;
         auto row = OnlyRow(table, R"([{"id": 1, "reward_1": "LINE_H", "reward_4": "BOMB"}])");
         ASSERT_TRUE(row);
         EXPECT_EQ(row->RewardCount(), 4);
         EXPECT_EQ(row->GetRewardByIndex(0), "LINE_H");
         EXPECT_EQ(row->GetRewardByIndex(1), "");
         EXPECT_EQ(row->GetRewardByIndex(3), "BOMB");
         EXPECT_EQ(row->strCol[QTableCandyGift::ID_REWARD_4], "BOMB");
     }},
};

TEST(TableFormat, EveryColumnTypePresentAbsentAndOfTheWrongKind) {
    for (const auto& formatCase : kCases) {
        SCOPED_TRACE(formatCase.name);
        formatCase.check();
    }
}

}  // namespace
