/*
 * Checks the tables that the enum macros build: value to name, name to value with or without
 * regard to case, and the walk over entries. One enum sits in a namespace and has gaps and a
 * negative value; the other is nested in a struct.
 */
#include "base/EnumNames.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

namespace fixture {

// NULL is a macro, so the enumerator needs its trailing underscore; the table drops it and knows
// only "NULL". GREEN has no value of its own and continues from RED as 2.
POMVALE_ENUM(Tile, int, INVALID = -1, NULL_ = 0, RED = 1, GREEN, BLUE = 10, Yellow = 0x10)

struct Holder {
    POMVALE_NESTED_ENUM(Mode, std::uint8_t, MOVE, TIME)
};

}  // namespace fixture

namespace {

using fixture::Tile;

TEST(EnumNames, NamesBothWays) {
    struct Case {
        Tile value;
        const char* name;
    };
    const Case cases[] = {{Tile::INVALID, "INVALID"}, {Tile::NULL_, "NULL"}, {Tile::RED, "RED"},
                          {Tile::GREEN, "GREEN"},     {Tile::BLUE, "BLUE"},  {Tile::Yellow, "Yellow"}};
    for (const auto& c : cases) {
        EXPECT_EQ(base::EnumName(c.value), c.name);
        EXPECT_EQ(base::EnumFromName<Tile>(c.name), c.value) << c.name;
    }
    EXPECT_EQ(static_cast<int>(Tile::GREEN), 2);
    // 7 falls in the gap between GREEN and BLUE: the name is empty, while fmt prints the number.
    EXPECT_EQ(base::EnumName(static_cast<Tile>(7)), "");
    EXPECT_EQ(fmt::format("{} {}", Tile::NULL_, static_cast<Tile>(7)), "NULL 7");
}

TEST(EnumNames, LookupsByCase) {
    EXPECT_FALSE(base::EnumFromName<Tile>("red"));
    EXPECT_FALSE(base::EnumFromName<Tile>("NULL_"));
    EXPECT_FALSE(base::EnumFromName<Tile>(""));
    EXPECT_EQ(base::EnumFromNameIgnoreCase<Tile>("red"), Tile::RED);
    EXPECT_EQ(base::EnumFromNameIgnoreCase<Tile>("yELLOW"), Tile::Yellow);
    EXPECT_EQ(base::EnumFromNameIgnoreCase<Tile>("null"), Tile::NULL_);
    EXPECT_FALSE(base::EnumFromNameIgnoreCase<Tile>("purple"));
}

TEST(EnumNames, IteratesInDeclarationOrder) {
    std::vector<std::string_view> names;
    for (const auto& entry : base::EnumEntries<Tile>()) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"INVALID", "NULL", "RED", "GREEN", "BLUE", "Yellow"}));

    using Mode = fixture::Holder::Mode;
    ASSERT_EQ(base::EnumEntries<Mode>().size(), 2u);
    EXPECT_EQ(base::EnumName(Mode::TIME), "TIME");
    EXPECT_EQ(base::EnumFromName<Mode>("MOVE"), Mode::MOVE);
}

}  // namespace
