/*
 * Checks how a board test is read from JSON text and how a folder of such tests is listed and
 * summed up for the editor. The reader fills a data object and returns false with an error text
 * when it refuses the input; its strict flag decides whether an unknown key is such a reason. The
 * folder part works on real files in the temporary directory, which it rewrites step by step, so
 * its checks depend on their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/tools/boards/QUnitTestData.h"
#include "game/tools/boards/QUnitTestFolder.h"

namespace {

using Data = QUnitTestData;

TEST(BoardTestFile, NamesIgnoreCaseAndOverwriteTheNumbers) {
    // The text starts with a UTF-8 byte order mark, which the reader has to skip. It sits in an
    // ordinary literal of its own because a raw string would keep the escapes as plain characters.
    const std::string text =
        "\xEF\xBB\xBF"
        R"({
        "levelName": "7.json", "description": "any text", "canDrop": true,
        "actions": [{"actionName": "tap", "action": 0, "from": {"x": 2, "y": 3}},
                    {"actionName": "MOVE", "action": 1, "from": {"x": 1, "y": 0}, "to": {"x": 1, "y": 1}}],
        "goals": [{"typeName": "success", "type": 1},
                  {"typeName": "ElementCount", "elementName": "normal_b", "element": 3, "elementCount": 4},
                  {"typeName": "elementcount", "element": 3, "elementCount": 2}]
    })";
    Data data;
    std::string error;
    ASSERT_TRUE(Data::FromJsonText(text, data, true, error)) << error;
    EXPECT_EQ(data.levelName, "7.json");
    EXPECT_TRUE(data.canDrop);
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(data.actions.size(), 2u);
    EXPECT_EQ(data.actions[0].action, Data::ActionType::Tap);
    EXPECT_EQ(data.actions[0].from.x, 2);
    EXPECT_EQ(data.actions[0].from.y, 3);
    EXPECT_EQ(data.actions[1].action, Data::ActionType::Move);
    EXPECT_EQ(data.actions[1].to.y, 1);
    ASSERT_EQ(data.goals.size(), 3u);
    EXPECT_EQ(data.goals[0].type, Data::GoalType::Success);
    EXPECT_EQ(data.goals[1].element, QElementName::NORMAL_B) << "a name wins over the number";
    EXPECT_EQ(data.goals[2].element, static_cast<QElementName>(3)) << "without a name the number stands";
    EXPECT_EQ(data.goals[2].elementCount, 2);
}

TEST(BoardTestFile, MissingListsAreEmptyAndGravityIsOff) {
    Data data;
    std::string error;
    ASSERT_TRUE(Data::FromJsonText(R"({"levelName": "1.json"})", data, true, error)) << error;
    EXPECT_FALSE(data.canDrop);
    EXPECT_TRUE(data.actions.empty());
    EXPECT_TRUE(data.goals.empty());
}

TEST(BoardTestFile, UnreadableFilesSayWhy) {
    struct Case {
        const char* text;
        // Strict only concerns unknown keys: the misspelt "elementCont" is refused with it and
        // ignored without it. A wrong action, goal or element name is refused either way. Keys
        // keep their case, so "levelname" is unknown, while names ignore it.
        bool strict;
        const char* errorPart;  // null: the file reads
    };
    const Case cases[] = {
        {R"({"levelName": "1.json", "goals": [{"typeName": "ElementCount", "elementCont": 3}]})", true,
         "goals[0]: unknown key \"elementCont\""},
        {R"({"levelName": "1.json", "goals": [{"typeName": "ElementCount", "elementCont": 3}]})", false,
         nullptr},
        {R"({"levelname": "1.json"})", true, "unknown key \"levelname\""},
        {R"({"actions": [{"actionName": "Tap", "from": {"x": 1, "y": 1, "z": 0}}]})", true,
         "from: unknown key \"z\""},
        {R"({"actions": [{"actionName": "Hold", "from": {"x": 1, "y": 1}}]})", false,
         "\"Hold\" is not an action name"},
        {R"({"goals": [{"typeName": "Score"}]})", false, "\"Score\" is not a goal name"},
        {R"({"goals": [{"typeName": "ElementCount", "elementName": "NORMAL_Z"}]})", false,
         "\"NORMAL_Z\" is not an element name"},
        {R"({"canDrop": "yes"})", false, "canDrop"},
        {R"({"levelName": )", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Data data;
        std::string error;
        bool read = Data::FromJsonText(c.text, data, c.strict, error);
        EXPECT_EQ(read, c.errorPart == nullptr);
        // A null errorPart must not reach find(), which needs a real string.
        if (c.errorPart) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
}

// The editor keeps its own answers for folders without tests (the command line refuses them),
// and its run ends at a file it cannot read.
TEST(BoardTestFile, EditorSummaryOfFoldersWithoutTests) {
    // The folder name is fixed, so leftovers of a run that stopped early are removed before the
    // first check.
    auto folder = std::filesystem::temp_directory_path() / "pomvale_unit_folder_test";
    std::filesystem::remove_all(folder);
    EXPECT_EQ(QUnitTestFolder::EditorSummary(folder), "目录不存在");
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the folder is read. A .json file is not taken for a test.
    std::ofstream(folder / "1.json") << "{}";
    EXPECT_EQ(QUnitTestFolder::EditorSummary(folder), "全部通过");
    EXPECT_TRUE(QUnitTestFolder::TestFiles(folder).empty());
    // Written in the order b, a, so that creation order cannot pass for name order.
    std::ofstream(folder / "b.unit") << "{}";
    std::ofstream(folder / "a.unit") << "{}";
    auto files = QUnitTestFolder::TestFiles(folder);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "a.unit") << "in name order";
    // A test that cannot be read stops the run and is named by its file when it names no level.
    EXPECT_EQ(QUnitTestFolder::EditorSummary(folder), "a.unit\n");
    // Opening the file again replaces its content. Now it names a level, and that name is reported
    // instead of the file's; b.unit does not show up because the run has already ended.
    std::ofstream(folder / "a.unit") << R"({"levelName": "gone.json"})";
    EXPECT_EQ(QUnitTestFolder::EditorSummary(folder), "gone.json\n");
    std::filesystem::remove_all(folder);
}

}  // namespace
