/*
 * Exercises the JSON helpers in base: ordered key setting, typed reads with fallbacks,
 * depth-limited parsing, and the field tables that turn structs into JSON and back. The fixture
 * structs supply the tables, and the record tests send them through WriteRecord and ReadRecord,
 * comparing exact text one way and exact values the other. Key order is part of what is checked,
 * so rearranging a table or a sequence of SetKey calls changes the expected strings. A last test
 * covers OrderedMap, which makes a similar promise about order.
 */
#include "base/JsonDepth.h"
#include "base/JsonFields.h"
#include "base/OrderedMap.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fixture {

// The trailing underscore of NULL_ is not part of its text: the round trip expects "NULL". Values
// may have gaps, and 7 reads back as BOMB.
POMVALE_ENUM(Piece, int, NULL_ = 0, RED = 1, BOMB = 7)
POMVALE_ENUM(Mode, int, MOVE = 0, TIME = 1)

struct Cell {
    int x = -1;
    int y = -1;
    Piece piece = Piece::NULL_;
};

// The unnamed pointer is never read; its type alone picks the overload. The table is built on the
// first call and lives until the program ends, so the returned reference stays valid.
inline const base::FieldTable<Cell>& JsonFields(const Cell*) {
    static const base::FieldTable<Cell> table{{"x", &Cell::x}, {"y", &Cell::y}, {"piece", &Cell::piece}};
    return table;
}

// Mixes the kinds of field a table has to carry: scalars, a 64-bit integer, enums, lists of
// structs, enums and floats, and raw JSON. The default of 20 moves is relied on by the read-error
// test.
struct Level {
    std::string name;
    Mode mode = Mode::MOVE;
    int moves = 20;
    float speed = 1.0f;
    bool master = false;
    std::int64_t stamp = 0;
    std::vector<Cell> cells;
    std::vector<Piece> drops;
    std::vector<float> weights;
    base::Json extra;
};

inline const base::FieldTable<Level>& JsonFields(const Level*) {
    // Entry order is the key order of the written text. EnumAsNumber makes mode come out as 1,
    // while drops and a cell's piece are written by name.
    static const base::FieldTable<Level> table{
        {"name", &Level::name},
        {"mode", &Level::mode, base::FieldStyle::EnumAsNumber},
        {"moves", &Level::moves},
        {"speed", &Level::speed},
        {"master", &Level::master},
        {"stamp", &Level::stamp},
        {"cells", &Level::cells},
        {"drops", &Level::drops},
        {"weights", &Level::weights},
        {"extra", &Level::extra},
    };
    return table;
}

}  // namespace fixture

namespace {

using base::Json;

TEST(Json, SetKeyMovesReSetKeyToTheEnd) {
    Json record;
    base::SetKey(record, "_coin", 1);
    base::SetKey(record, "_gem", 2);
    base::SetKey(record, "_energy", 3);
    base::SetKey(record, "_coin", 10);
    EXPECT_EQ(record.dump(), R"({"_gem":2,"_energy":3,"_coin":10})");
    base::SetKey(record, "_coin", 11);  // already last
    base::SetKey(record, "_new", Json::array());
    EXPECT_EQ(record.dump(), R"({"_gem":2,"_energy":3,"_coin":11,"_new":[]})");
    // The library's own operator[] keeps the old place; the setter exists because of that.
    record["_gem"] = 5;
    // Had the assignment moved the key, "_energy" would now be first.
    EXPECT_EQ(record.begin().key(), "_gem");
}

TEST(Json, SafeReadsNeverThrow) {
    Json doc;
    ASSERT_TRUE(base::ParseJson(R"({"i": 7, "big": 5000000000, "f": 2.5, "s": "x", "b": true, "n": null, "neg": -3})", doc));
    EXPECT_EQ(base::GetInt(doc, "i"), 7);
    EXPECT_EQ(base::GetInt(doc, "neg"), -3);
    EXPECT_EQ(base::GetInt(doc, "big", -1), -1);  // out of int range
    EXPECT_EQ(base::GetInt64(doc, "big"), 5000000000);
    // A fraction is not cut down to 2; it counts as the wrong type and gives the fallback. The
    // other direction is allowed, as the integer 7 reads as 7.0f below.
    EXPECT_EQ(base::GetInt(doc, "f", -1), -1);
    EXPECT_EQ(base::GetInt(doc, "s", -1), -1);
    EXPECT_EQ(base::GetInt(doc, "missing", 4), 4);
    EXPECT_FLOAT_EQ(base::GetFloat(doc, "i"), 7.0f);
    EXPECT_FLOAT_EQ(base::GetFloat(doc, "f"), 2.5f);
    EXPECT_EQ(base::GetString(doc, "s"), "x");
    EXPECT_EQ(base::GetString(doc, "i", "none"), "none");
    EXPECT_TRUE(base::GetBool(doc, "b"));
    // A nonzero number is not taken for true, and without a fallback argument the result is false.
    EXPECT_FALSE(base::GetBool(doc, "i"));
    // An array has no keys, so a read by name falls back instead of throwing.
    EXPECT_EQ(base::GetInt(Json::array({1}), "i", 9), 9);
    // A key holding null is found, unlike a missing key, so the pointer can be followed here.
    EXPECT_EQ(base::FindKey(doc, "n")->is_null(), true);
}

TEST(Json, ParseErrorsAreMessages) {
    // Starts as a number so that the null check below proves a failed parse overwrites the old
    // value.
    Json doc = 5;
    std::string error;
    EXPECT_FALSE(base::ParseJson("{\"a\": [1, 2}", doc, &error));
    EXPECT_TRUE(doc.is_null());
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_FALSE(base::ParseJson("", doc, &error));
}

// The limit holds for arrays and objects alike, counts no bracket inside a string, and a text far
// deeper than the stack could walk fails with a message instead of a crash.
TEST(Json, NestingBeyondTheLimitIsRefused) {
    // Builds the value 1 inside the given number of brackets: depth 2 with square ones gives
    // [[1]].
    auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    base::Json out;
    std::string error;
    EXPECT_TRUE(base::ParseJson(nested(base::kMaxJsonDepth, "[", "]"), out, &error)) << error;
    EXPECT_FALSE(base::ParseJson(nested(base::kMaxJsonDepth + 1, "[", "]"), out, &error));
    EXPECT_NE(error.find("nests deeper than 256"), std::string::npos) << error;
    EXPECT_TRUE(out.is_null());
    EXPECT_FALSE(base::ParseJson(nested(base::kMaxJsonDepth + 1, "{\"k\":", "}"), out, &error));
    EXPECT_FALSE(base::ParseJson(nested(100000, "[", "]"), out, &error));
    // The escaped quote after the 1000 brackets does not end the string, so the first closing
    // bracket is still text and the last one closes the array.
    EXPECT_TRUE(base::ParseJson("[\"" + std::string(1000, '[') + "\\\"]\"]", out, &error)) << error;
    EXPECT_TRUE(base::ParseJsonWithin(nested(3, "[", "]"), 3, out, &error));
    EXPECT_FALSE(base::ParseJsonWithin(nested(4, "[", "]"), 3, out, &error));
}

TEST(JsonFields, RecordRoundTrip) {
    fixture::Level level;
    level.name = "level_12";
    level.mode = fixture::Mode::TIME;
    // 0.1f has no exact binary form. The text must show 0.1 and not the longer digits of the value
    // widened to double, yet still read back to the identical float.
    level.speed = 0.1f;
    level.stamp = 1704067200123;
    level.cells = {{0, 1, fixture::Piece::RED}, {2, 3, fixture::Piece::NULL_}};
    level.drops = {fixture::Piece::BOMB};
    level.weights = {0.3f, 1.0f};
    level.extra = {{"k", 1}};

    Json out;
    base::WriteRecord(level, out);
    EXPECT_EQ(out.dump(),
              R"({"name":"level_12","mode":1,"moves":20,"speed":0.1,"master":false,"stamp":1704067200123,)"
              R"("cells":[{"x":0,"y":1,"piece":"RED"},{"x":2,"y":3,"piece":"NULL"}],"drops":["BOMB"],)"
              R"("weights":[0.3,1.0],"extra":{"k":1}})");

    fixture::Level back;
    std::string error;
    ASSERT_TRUE(base::ReadRecord(out, back, &error)) << error;
    EXPECT_EQ(back.name, level.name);
    EXPECT_EQ(back.mode, level.mode);
    EXPECT_EQ(back.speed, level.speed);
    EXPECT_EQ(back.stamp, level.stamp);
    // Stops the test here on a wrong size, because the next lines index into the list.
    ASSERT_EQ(back.cells.size(), 2u);
    EXPECT_EQ(back.cells[0].piece, fixture::Piece::RED);
    EXPECT_EQ(back.cells[1].y, 3);
    EXPECT_EQ(back.drops, level.drops);
    EXPECT_EQ(back.weights, level.weights);
    EXPECT_EQ(back.extra, level.extra);
}

TEST(JsonFields, ReadErrorsNameThePathAndKeepDefaults) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The path names the innermost bad value, as in cells[1].piece, and is left out when the root
    // itself has the wrong type. "Red" fails because names are matched with their letter case.
    const Case cases[] = {
        {R"({"moves": "ten"})", "moves: expected integer, found string"},
        {R"({"cells": [{"x": 1}, {"piece": "Red"}]})", "cells[1].piece: unknown name \"Red\""},
        {R"({"mode": 5})", "mode: no enumerator has the value 5"},
        {R"({"drops": {}})", "drops: expected array, found object"},
        {R"({"cells": [3]})", "cells[0]: expected object, found number"},
        {R"([1])", "expected object, found array"},
    };
    for (const auto& c : cases) {
        fixture::Level level;
        std::string error;
        EXPECT_FALSE(base::ReadRecord(Json::parse(c.json), level, &error)) << c.json;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(level.moves, 20);
    }
    // Missing and unknown keys are no error; the enum also reads from a declared number.
    fixture::Level level;
    EXPECT_TRUE(base::ReadRecord(Json::parse(R"({"unknown": 1, "drops": [7, "RED"], "master": true})"), level));
    EXPECT_EQ(level.drops, (std::vector{fixture::Piece::BOMB, fixture::Piece::RED}));
    EXPECT_TRUE(level.master);
    EXPECT_EQ(level.moves, 20);
}

TEST(OrderedMap, WalksInInsertionOrderAndFindsByView) {
    base::OrderedMap<std::string, int> map;
    // The right side of an assignment is evaluated first, so the size is read before the key goes
    // in: zeta gets 0, alpha 1 and mid 2.
    for (const char* key : {"zeta", "alpha", "mid"}) map[key] = static_cast<int>(map.size());
    map.erase("alpha");
    map["beta"] = 9;
    std::string order;
    for (const auto& [key, value] : map) order += key + ",";
    EXPECT_EQ(order, "zeta,mid,beta,");
    std::string_view view = "mid";
    EXPECT_EQ(map.find(view)->second, 2);
}

}  // namespace
