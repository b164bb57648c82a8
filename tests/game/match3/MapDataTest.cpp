/*
 * Checks the level file format from text to record and back: defaults, faults, old versions,
 * several pages in one file, and the queries made on a loaded record. Most tests read short JSON
 * texts written in place; two read a fixture from disk. The reader reports faults by throwing
 * QEraseMapDataError, so the fault tests look at the message as well as the throw. The last test
 * covers the extra data laid over a record for one level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TestTables.h"
#include "base/Json.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"

namespace {

using N = QElementName;

// The path starts from the source directory fixed at build time, so the working directory does not
// matter. A file that cannot be opened gives an empty text instead of a failure, which is why the
// round trip test asserts on the text first.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(POMVALE_SOURCE_DIR) + "/tests/game/match3/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Match3ModelMapData, FixtureReadsWritesAndReadsBackTheSame) {
    std::string text = Fixture("level_spread.json");
    ASSERT_FALSE(text.empty());
    auto record = QEraseMapData::FromJsonText(text, "level_spread.json");
    EXPECT_EQ(record.width, 3);
    EXPECT_EQ(record.mode, QMapMode::TIME);
    ASSERT_TRUE(record.magicBoxCreator.has_value());
    EXPECT_EQ(record.introCellKey, "giftbox");
    EXPECT_EQ(record.GetElement({1, 1}), N::BUTTON);  // bottom row first
    // The record is 3 wide, so x = 3 is the first column outside; without a bounds check it could
    // land on a cell of another row.
    EXPECT_EQ(record.GetElement({3, 0}), N::NULL_);
    EXPECT_EQ(record.GetElement({-1, 0}), N::NULL_);

    // The writer keeps the file's key order throughout, so the texts match once normalised.
    base::Json original;
    ASSERT_TRUE(base::ParseJson(text, original));
    EXPECT_EQ(base::DumpJson(record.ToJson(), 4), base::DumpJson(original, 4));
    // Comparing records as well as texts catches a field that reads back differently from what was
    // written.
    EXPECT_EQ(QEraseMapData::FromJsonText(record.ToJsonText()), record);
}

TEST(Match3ModelMapData, EmptyObjectGivesTheDefaults) {
    auto record = QEraseMapData::FromJsonText("{}");
    EXPECT_EQ(record.width, 9);
    EXPECT_EQ(record.height, 11);
    EXPECT_EQ(record.mode, QMapMode::MOVE);
    EXPECT_EQ(record.limit, 25);
    EXPECT_EQ(record.version, 5);
    EXPECT_EQ(record.jamBagCountLimit, -1);
    EXPECT_TRUE(record.layers.empty());
    // These three grids share the defaults 10, 1, 0, while the item booster grid starts at zeros;
    // a reader that used one default for the four would fail here.
    for (const auto* grid :
         {&record.cellWeightConfig, &record.collectionWeightConfig, &record.giftBoxWeightConfig})
        EXPECT_EQ((std::array{grid->normal, grid->special1, grid->special2}), (std::array{10, 1, 0}));
    EXPECT_EQ((std::array{record.itemBoosterConfig.normal, record.itemBoosterConfig.special1,
                          record.itemBoosterConfig.special2}),
              (std::array{0, 0, 0}));
    // None stays out of the file: an empty magic-box object would make a creator.
    base::Json written = record.ToJson();
    EXPECT_EQ(written.find("magicBoxCreator"), written.end());
    EXPECT_EQ(written.find("introCellKey"), written.end());
    EXPECT_EQ(written.begin().key(), "version");
}

TEST(Match3ModelMapData, NullIsAbsentAndUnknownKeysAreIgnored) {
    auto record =
        QEraseMapData::FromJsonText(R"({"width": null, "editorNote": "x", "magicBoxCreator": null})");
    // A null leaves the default of 9 in place, whereas a value of the wrong type, such as the
    // string "9" in the next test, is a fault.
    EXPECT_EQ(record.width, 9);
    EXPECT_FALSE(record.magicBoxCreator.has_value());
}

// Each message must hold the file name and the path of the offending key, with indices, so that a
// level designer can find the spot.
TEST(Match3ModelMapData, FaultsNameTheFileAndTheKey) {
    struct Case {
        std::string text;
        const char* expected;
    };
    // The weight cases sit past a limit. 200000 + 20000 = 220000 exceeds 214748, and the element
    // that tips the sum is the one named. The gift box case sets a 10 by 10 board because 21474837
    // on each of 100 cells makes 2147483700, more than a 32-bit int can hold. The last case opens
    // 300 arrays against a depth limit of 256.
    const Case cases[] = {
        {R"({"width": "9"})", "width"},
        {R"({"layers": [{"layer": "OBJECT", "elements": [1]}]})", "layers[0].elements[0]"},
        {R"({"targets": [{"name": "Foam", "count": 1}]})", "\"Foam\""},
        {R"({"mode": 7})", "mode"},
        {"[1, 2]", "expected an object"},
        {"{\"width\": ", "broken.json"},
        {R"({"creators": [{"elements": [{"k": "NORMAL_A", "v": -1}]}]})", "creators[0].elements[0].v"},
        {R"({"creators": [{}, {"elements": [{"k": "NORMAL_A", "v": 200000}, {"k": "NORMAL_B", "v": 20000}]}]})",
         "creators[1].elements[1].v: the weights of creators[1] sum past 214748"},
        {R"({"magicBoxCreator": {"elements": [{"k": "NORMAL_A", "v": 2147483647}]}})",
         "magicBoxCreator.elements[0]"},
        {R"({"cellWeightConfig": {"normal": -3}})", "cellWeightConfig.normal"},
        {R"({"width": 10, "height": 10, "giftBoxWeightConfig": {"special2": 21474837}})",
         "giftBoxWeightConfig.special2"},
        {std::string(300, '['), "nests deeper than 256"},
    };
    for (const auto& c : cases) {
        try {
            QEraseMapData::FromJsonText(c.text, "broken.json");
            // Reached only when nothing was thrown; an exception of another type passes the
            // handler and fails the test too.
            ADD_FAILURE() << "read " << c.text;
        } catch (const QEraseMapDataError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    // Filled by hand, this record skips the reader's checks. Listing the layers reads just the
    // layer names, so the bad element name comes to light only when its cell is asked for.
    QEraseMapData data;
    data.layers.push_back({"OBJECT", {"normal_a"}, {}});
    EXPECT_NO_THROW(data.GetAllLayers());
    EXPECT_THROW(data.GetElement({0, 0}), QEraseMapDataError);  // names match with their case
}

TEST(Match3ModelMapData, AFileHoldsOnePageOrAnArrayOfPagesInPlayOrder) {
    // A bare object is taken as a single page, so callers get a vector in either case.
    auto one = QEraseMapData::PagesFromJsonText(R"({"width": 4, "limit": 9})", "one.json");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].width, 4);
    auto two = QEraseMapData::PagesFromJsonText(R"([{"width": 3, "limit": 12}, {"width": 7, "limit": 20}])",
                                                "two.json");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].limit, 12);
    EXPECT_EQ(two[1].width, 7);  // the main page is the last
    // The array form has faults of its own: no pages at all, and an entry that is no object. A
    // fault inside a page still names its key.
    for (const auto& [text, expected] :
         {std::pair{"[]", "an array of no pages"}, std::pair{R"([{"width": 3}, 5])", "expected an object"},
          std::pair{R"([{"width": "3"}])", "width"}}) {
        try {
            QEraseMapData::PagesFromJsonText(text, "pages.json");
            ADD_FAILURE() << "read " << text;
        } catch (const QEraseMapDataError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("pages.json"), std::string::npos) << message;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
    }
}

// Reading a version 4 text resets the sub-area to the board's size, here 9 by the default height
// of 11, and removes one MONSTER target.
TEST(Match3ModelMapData, VersionFixDropsTheLastMonsterAndOldSubAreaSizes) {
    auto old = QEraseMapData::FromJsonText(R"({"version": 4, "width": 9, "subAreaWidth": 3,
        "targets": [{"name": "MONSTER", "count": 1}, {"name": "FOAM", "count": 2}, {"name": "MONSTER", "count": 3}]})");
    EXPECT_EQ(old.subAreaWidth, 9);
    EXPECT_EQ(old.subAreaHeight, 11);
    ASSERT_EQ(old.targets.size(), 2u);
    // The count of 1 shows that the first MONSTER survived and the one with count 3 went; order
    // matters, since both share a name.
    EXPECT_EQ(old.targets[0].count, 1);
    EXPECT_EQ(old.targets[1].name, "FOAM");

    auto current = QEraseMapData::FromJsonText(R"({"version": 5, "width": 9, "subAreaWidth": 3})");
    EXPECT_EQ(current.subAreaWidth, 3);

    // The editor's batch runs read a file as saved.
    auto saved = QEraseMapData::FromJsonText(R"({"version": 4, "width": 9, "subAreaWidth": 3,
        "targets": [{"name": "MONSTER", "count": 1}]})",
                                             "old.json", QEraseMapData::Reading::AsSaved);
    // AsSaved skips both changes: the width of 3 stays, and so does the single MONSTER target.
    EXPECT_EQ(saved.subAreaWidth, 3);
    EXPECT_EQ(saved.targets.size(), 1u);
}

TEST(Match3ModelMapData, QueriesOverTheLayers) {
    // The element and group queries below follow the loading of the tables, so keep this call
    // first.
    match3test::LoadTestTables();
    auto record = QEraseMapData::FromJsonText(Fixture("level_spread.json"));
    EXPECT_TRUE(record.IsElementLevel(N::GEM, QElementLayer::OBJECT));
    EXPECT_FALSE(record.IsElementLevel(N::GEM, QElementLayer::ICE));
    EXPECT_TRUE(record.IsGroupLevel(QElementGroup::BUTTON, QElementLayer::OBJECT));
    EXPECT_FALSE(record.IsCoinLevel());
    EXPECT_EQ(record.GetAllLayers(), (std::vector{QElementLayer::OBJECT, QElementLayer::FOAM}));
    EXPECT_EQ(record.SampleElements().size(), 7u);
    EXPECT_EQ(record.prePlacedElement[0].GetElements(), (std::vector{N::DIAMOND, N::NORMAL_B}));

    auto foam = [](std::vector<std::string> cells) {
        QEraseMapData data;
        data.layers.push_back({"FOAM", std::move(cells), {}});
        return data;
    };
    // Two records without layers do not count as almost the same, even though they are equal.
    EXPECT_FALSE(QEraseMapData().IsAlmostSame(QEraseMapData()));
    EXPECT_TRUE(foam({"FOAM", "NULL"}).IsAlmostSame(foam({"FOAM", "NULL"})));
    // The comparison is not symmetric: the left side may have extra cells, which are ignored, but
    // in the next check a left side with fewer cells fails.
    EXPECT_TRUE(foam({"FOAM", "NULL", "FOAM"}).IsAlmostSame(foam({"FOAM", "NULL"})));
    EXPECT_FALSE(foam({"FOAM"}).IsAlmostSame(foam({"FOAM", "NULL"})));
    EXPECT_FALSE(foam({"FOAM", "FOAM"}).IsAlmostSame(foam({"FOAM", "NULL"})));
}

TEST(Match3ModelMapData, ExtraDataProtectionReplacesEarlierWeights) {
    auto record = std::make_shared<QEraseMapData>();
    record->creators.push_back({{{"NORMAL_A", 10}, {"NORMAL_B", 20}, {"NORMAL_D", 30}, {"NORMAL_E", 40}}, 0});
    record->genPositions.push_back({0, 10, 0});
    QEraseMapExtraData extra(record, 12, true);
    EXPECT_EQ(extra.subscriptItemId(), -1);
    EXPECT_FALSE(extra.openProtect());
    EXPECT_TRUE(extra.defaultDropWeightModify2().empty());
    EXPECT_EQ(extra.GetM3ElementResource(N::NORMAL_A), "");
    extra.OpenProtect(0.5f);
    extra.OpenProtect(0.7f);
    EXPECT_TRUE(extra.openProtect());
    // The second factor replaces the first: 10 * 0.7 = 7, where stacking them would give 10 * 0.5
    // * 0.7 = 3.5. The tolerance allows for single precision.
    EXPECT_NEAR(extra.defaultDropWeightModify2().at(0).at(N::NORMAL_A), 7.0f, 1e-4);
    extra.SetM3ElementResource(N::NORMAL_A, "a");
    extra.SetM3ElementResource(N::NORMAL_A, "b");
    // Setting a resource twice keeps the later value.
    EXPECT_EQ(extra.GetM3ElementResource(N::NORMAL_A), "b");
}

}  // namespace
