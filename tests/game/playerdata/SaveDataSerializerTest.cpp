/*
 * Pins down the text form of saved records by writing and reading two local record types through
 * QUserDataSerializer. Each type supplies a SavedFields() table that pairs a key with a member
 * pointer, and the expected output follows the order of that table. Numbers and flags travel as
 * JSON strings, so the tests check both the exact text written and the texts that reading must
 * refuse with SaveDataError. The last test calls the parse and dump functions directly, without a
 * serializer.
 */
#include "game/playerdata/QUserDataSerializer.h"
#include "game/playerdata/SaveDataText.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace {

using base::Json;

// A nested record that makes its own JSON, so its count stays a plain number where an int field of
// Sample becomes a string.
struct Inner final : IJsonUserData {
    int count = 0;
    Json ToJson() override { return Json{{"count", count}}; }
    // A missing "count" gives -1 rather than the initial 0, which tells an incomplete node from a
    // record that was never read.
    void FromJson(const Json& json) override { count = json.value("count", -1); }
};

// Every kind the serializer knows, once.
struct Sample {
    bool flag = false;
    int number = 0;
    std::int64_t big = 0;
    std::optional<std::string> text;
    // Allocated up front because the tests dereference it at once and expect a read to fill this
    // same object.
    std::unique_ptr<Inner> inner = std::make_unique<Inner>();
    std::vector<int> list;
    base::OrderedMap<int, std::vector<int>> mapOfLists;
    base::OrderedMap<std::string, base::OrderedMap<int, int>> mapOfMaps;
    base::OrderedMap<int, std::optional<std::string>> texts;
    base::OrderedMap<std::string, Json> raw;

    static const std::vector<QUserDataField<Sample>>& SavedFields() {
        // Built on the first call and kept for the whole run, so the returned reference stays
        // valid. Reordering or adding an entry changes the key order that the tests below compare.
        static const std::vector<QUserDataField<Sample>> fields{
            {"_flag", &Sample::flag},           {"_number", &Sample::number},
            {"_big", &Sample::big},             {"_text", &Sample::text},
            {"_inner", &Sample::inner},         {"_list", &Sample::list},
            {"_mapOfLists", &Sample::mapOfLists}, {"_mapOfMaps", &Sample::mapOfMaps},
            {"_texts", &Sample::texts},         {"_raw", &Sample::raw},
        };
        return fields;
    }
};

// Starts from a null Json, so the result holds nothing but the keys the serializer wrote.
Json Written(const QUserDataSerializer<Sample>& serializer, const Sample& sample) {
    Json json;
    serializer.ToJson(sample, json);
    return json;
}

TEST(SaveDataSerializer, WritesEachKindInItsForm) {
    QUserDataSerializer<Sample> serializer;
    Sample sample;
    sample.flag = true;
    sample.number = 7;
    // The lowest value has no positive counterpart in 64 bits, so a writer that dropped the sign
    // first would overflow here.
    sample.big = std::numeric_limits<std::int64_t>::min();
    sample.inner->count = 3;
    sample.list = {3, 4};
    sample.mapOfLists.emplace(5, std::vector<int>{1, 2});
    sample.mapOfMaps["a"].emplace(1, 2);
    // An entry without a text is left out: key 1 is missing from the expected "_texts", while key
    // 2 appears.
    sample.texts.emplace(1, std::nullopt);
    sample.texts.emplace(2, "two");
    sample.raw.emplace("node", Json{{"x", 1}});

    Json expected = Json::parse(R"({"_flag":"True","_number":"7","_big":"-9223372036854775808",
        "_inner":{"count":3},"_list":["3","4"],"_mapOfLists":{"5":["1","2"]},"_mapOfMaps":{"a":{"1":"2"}},
        "_texts":{"2":"two"},"_raw":{"node":{"x":1}}})");
    // Comparing dumps makes key order count. The expected text is parsed and dumped first to drop
    // the line breaks of the raw literal.
    EXPECT_EQ(Written(serializer, sample).dump(), expected.dump());

    Sample empty;
    // Empty lists and maps still get their key, but the unset optional leaves no "_text" at all.
    EXPECT_EQ(Written(serializer, empty).dump(),
              R"({"_flag":"False","_number":"0","_big":"0","_inner":{"count":0},"_list":[],"_mapOfLists":{},)"
              R"("_mapOfMaps":{},"_texts":{},"_raw":{}})");
}

TEST(SaveDataSerializer, ReadsBackWhatItWrote) {
    QUserDataSerializer<Sample> serializer;
    Sample sample;
    sample.flag = true;
    sample.number = std::numeric_limits<int>::min();
    sample.big = std::numeric_limits<std::int64_t>::max();
    // Mixes characters that JSON must escape with multi-byte UTF-8, including one of four bytes.
    sample.text = "\"quoted\" \\ \t 漢字 🍐";
    sample.inner->count = 9;
    sample.list = {1, -1};
    sample.mapOfLists.emplace(5, std::vector<int>{1, 2});
    sample.mapOfMaps["b"].emplace(-3, 4);
    Json written = Written(serializer, sample);

    Sample read;
    Inner* innerBefore = read.inner.get();
    serializer.FromJson(read, written);
    EXPECT_EQ(read.inner.get(), innerBefore) << "nested records are read in place";
    // Sample has no equality operator, so writing the copy again compares all its fields at once.
    EXPECT_EQ(Written(serializer, read).dump(), written.dump());
    EXPECT_EQ(read.text, sample.text);
    EXPECT_EQ(read.mapOfMaps.at("b").at(-3), 4);
}

TEST(SaveDataSerializer, AbsentKeysKeepFieldsAndNullGivesEmpty) {
    QUserDataSerializer<Sample> serializer;
    Sample sample;
    sample.number = 4;
    sample.list = {1};
    sample.text = "kept";
    serializer.FromJson(sample, Json::parse(R"({"_list": null})"));
    EXPECT_EQ(sample.number, 4);
    EXPECT_EQ(sample.text, "kept");
    EXPECT_TRUE(sample.list.empty());

    // A text field given a node that is no string holds no value, and then writes no key.
    serializer.FromJson(sample, Json::parse(R"({"_text": 5})"));
    EXPECT_FALSE(sample.text.has_value());
    EXPECT_FALSE(Written(serializer, sample).contains("_text"));
}

TEST(SaveDataSerializer, ValuesThatCannotBecomeTheirFieldFail) {
    QUserDataSerializer<Sample> serializer;
    // Each text breaks one rule. "05" and "5" both parse to 5, and the clash is refused rather
    // than letting one list replace the other.
    const char* cases[] = {
        R"({"_number": 7})",                 // a number where a string is due
        R"({"_number": "12x"})",
        R"({"_number": "99999999999"})",     // beyond 32 bits
        R"({"_number": " 5"})",
        R"({"_flag": "yes"})",
        R"({"_big": "9223372036854775808"})",
        R"({"_list": ["1", 2]})",
        R"({"_mapOfLists": {"5": ["1"], "05": ["2"]}})",  // two texts of one key
        R"({"_mapOfLists": {"x": ["1"]}})",
    };
    for (const char* text : cases) {
        // A fresh record for each text, so nothing read before one failure can affect the next
        // case.
        Sample sample;
        EXPECT_THROW(serializer.FromJson(sample, Json::parse(text)), playerdata::SaveDataError) << text;
    }
    Sample sample;
    // Case is ignored when a flag is read, although the written form is "True" or "False".
    serializer.FromJson(sample, Json::parse(R"({"_flag": "tRUE", "_number": "-5"})"));
    EXPECT_TRUE(sample.flag);
    EXPECT_EQ(sample.number, -5);
}

// Unsigned and floating fields: their whole range reads back, and a text beyond it fails instead of
// wrapping or overflowing the conversion.
struct Widths {
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    float ratio = 0.0f;

    static const std::vector<QUserDataField<Widths>>& SavedFields() {
        static const std::vector<QUserDataField<Widths>> fields{
            {"_u32", &Widths::u32}, {"_u64", &Widths::u64}, {"_ratio", &Widths::ratio}};
        return fields;
    }
};

TEST(SaveDataSerializer, UnsignedAndFloatingFieldsKeepToTheirRange) {
    QUserDataSerializer<Widths> serializer;
    Widths top;
    top.u32 = std::numeric_limits<std::uint32_t>::max();
    top.u64 = std::numeric_limits<std::uint64_t>::max();
    // The written text needs enough digits for an exact match on reading; rounded to 3.403e38, it
    // would already lie beyond the largest float.
    top.ratio = std::numeric_limits<float>::max();
    Json written;
    serializer.ToJson(top, written);
    Widths read;
    serializer.FromJson(read, written);
    EXPECT_EQ(read.u32, top.u32);
    EXPECT_EQ(read.u64, top.u64);
    EXPECT_EQ(read.ratio, top.ratio);

    // A "-1" must fail, because wrapping would turn it into 4294967295 in the 32-bit field.
    const char* failing[] = {
        R"({"_u32": "4294967296"})",           // one past 32 bits
        R"({"_u32": "-1"})",
        R"({"_u64": "18446744073709551616"})",
        R"({"_u64": "-1"})",
        R"({"_ratio": "1e300"})",              // no float holds it
    };
    for (const char* text : failing) {
        Widths sample;
        EXPECT_THROW(serializer.FromJson(sample, Json::parse(text)), playerdata::SaveDataError) << text;
    }
}

TEST(SaveDataSerializer, WritingTwiceKeepsForeignKeysInFront) {
    QUserDataSerializer<Sample> serializer;
    Sample sample;
    Json document = Json::parse(R"({"_list": ["9"], "foreign": 1, "_number": "3", "later": 2})");
    serializer.ToJson(sample, document);
    // The second write must give the same order as the first: foreign keys keep their relative
    // order, and the record's own keys follow in table order, even "_list" and "_number", which
    // began among them.
    serializer.ToJson(sample, document);
    std::vector<std::string> keys;
    for (auto it = document.begin(); it != document.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"foreign", "later", "_flag", "_number", "_big", "_inner", "_list",
                                              "_mapOfLists", "_mapOfMaps", "_texts", "_raw"}));
}

TEST(SaveDataSerializer, TextFormsAreStrict) {
    EXPECT_EQ(playerdata::ParseInt32("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(playerdata::ParseInt32("2147483648"), std::nullopt);
    EXPECT_EQ(playerdata::ParseInt32("+1"), std::nullopt);
    EXPECT_EQ(playerdata::ParseInt32(""), std::nullopt);
    EXPECT_EQ(playerdata::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // An empty optional does not equal false, so this holds only if the text was really parsed.
    EXPECT_EQ(playerdata::ParseBool("FALSE"), false);
    EXPECT_EQ(playerdata::ParseBool("1"), std::nullopt);

    // Nesting is capped before the parser runs; invalid UTF-8 is written replaced.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    Json out;
    std::string error;
    EXPECT_FALSE(playerdata::ParseDocument(deep, out, &error));
    EXPECT_NE(error.find("deeper"), std::string::npos);
    // Brackets inside a string are plain text: "[[[[" is never closed, yet the document is
    // accepted.
    EXPECT_TRUE(playerdata::ParseDocument(R"({"a": "[[[[", "b": [[1]]})", out));
    Json broken = Json{{"name", std::string("a\xff")}};
    // The byte 0xFF cannot occur in UTF-8, and the JSON library's default dump throws on it. Here
    // it becomes the three bytes of U+FFFD, so one bad name cannot stop a save.
    EXPECT_EQ(playerdata::DumpDocument(broken, false), "{\"name\":\"a\xEF\xBF\xBD\"}");
}

}  // namespace
