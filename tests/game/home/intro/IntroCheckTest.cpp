// The designers' check of the tutorial templates, on templates that break one rule each.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "IntroFixture.h"
#include "engine/scene/Template.h"
#include "game/config/QTableManager.h"
#include "game/tools/IntroChecker.h"

namespace introtest {
namespace {

// The argument is the bare inside of a JSON object, without braces. Each node is called "s", so a
// report can tell steps apart only by the stepName among the fields.
std::string StepJson(const std::string& fields) {
    return R"({"name": "s", "components": [{"type": "QIntroBase", "fields": {)" + fields + "}}]}";
}

// The separator is added only once something has been written, so an empty list gives "children":
// [], which the case of a tutorial without steps relies on.
std::string Tutorial(const std::string& name, const std::vector<std::string>& steps) {
    std::string children;
    for (const std::string& step : steps) children += (children.empty() ? "" : ", ") + step;
    return R"({"name": ")" + name + R"(", "children": [)" + children + "]}";
}

class IntroCheck : public IntroFixture {
protected:
    // The sources are built anew on each call and read the templates map as it is then, so a test
    // can change the map and run the check again.
    IntroChecker::Report Run() {
        IntroChecker::Sources sources;
        sources.seeds = 5;
        sources.loadTemplate = [this](const std::string& path) -> std::shared_ptr<const engine::Template> {
            auto found = templates.find(path);
            // A path that is not in the map gives null, which stands for a level without a
            // tutorial.
            return found == templates.end() ? nullptr : engine::Template::Parse(found->second, path);
        };
        sources.loadLevel = [](const std::string& file) -> std::optional<std::string> {
            // Boards come from the real level assets, so the expected match results below depend
            // on the content of those files.
            std::ifstream in(std::string(POMVALE_SOURCE_DIR) + "/assets/levels/" + file + ".json");
            if (!in) return std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        };
        sources.hasEnglish = [](const std::string& key) { return key == "TID_KNOWN"; };
        return IntroChecker::Check(sources);
    }

    std::map<std::string, std::string> templates;
};

// Works in two rounds on one templates map: a sound set first, then a set with broken rules. Level
// 7 is left as it was in between, so that its step name can clash in the second round.
TEST_F(IntroCheck, SoundTutorialsPassAndEachBrokenRuleIsNamedWithItsTemplate) {
    for (const char* key : {"m3_element", "m3_swap"}) {
        std::ifstream in(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/" + key + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        if (auto* table = QTableManager::Instance().FindTable(key)) table->LoadTable(text.str());
    }
    QTableManager::Instance().FindTable("level")->LoadTable(
        R"([{"id": 1, "note": "", "level_file": "1", "fail_count": 0, "box_reward": 0, "win_rate": "0.9", "drop_fragment": 0},
            {"id": 7, "note": "", "level_file": "7", "fail_count": 0, "box_reward": 0, "win_rate": "0.9", "drop_fragment": 0}])");
    // The trailing comma is deliberate: further fields are appended straight after this text.
    const std::string swap =
        R"("triggerType": "EraseStartAnimationDone", "triggerParam": "1", "isOnMapboard": true, "repeatWhenLevelFail": true, )";
    // The area [4, 3, 2, 1] is x, y, width and height, so it covers the cells <4,3> and <5,3>, the
    // pair to be swapped.
    templates["Prefabs/Intro/Intro_Level_1"] =
        Tutorial("Intro_Level_1",
                 {StepJson(R"("stepName": "swap", )" + swap +
                           R"("clickableCoords": [[4, 3, 2, 1]], "msgTID": "TID_KNOWN")"),
                  StepJson(R"("stepName": "next", "triggerType": "StepFinish", "triggerParam": "swap")")});
    templates["Prefabs/Intro/Intro_Level_7"] = Tutorial(
        "Intro_Level_7",
        {StepJson(
            R"("stepName": "spade", "triggerType": "BoosterUnlock", "triggerParam": "in_one_erase", "repeatWhenLevelFail": true)")});
    IntroChecker::Report report = Run();
    EXPECT_EQ(report.tutorials, 2);
    // Two steps in level 1 and one in level 7.
    EXPECT_EQ(report.steps, 3);
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();

    // The first step now has an unknown text key and the cells <0,0> and <1,0>, whose swap makes
    // no match. The second may be skipped although it starts a level, and its triggerParam is null
    // instead of an empty string.
    templates["Prefabs/Intro/Intro_Level_1"] = Tutorial(
        "Intro_Level_1",
        {StepJson(R"("stepName": "swap", )" + swap +
                  R"("clickableCoords": [[0, 0, 2, 1]], "msgTID": "TID_MISSING")"),
         StepJson(
             R"("stepName": "spade", "triggerType": "ToHome", "triggerParam": null, "enterLevelWhenFinished": true, "allowSkip": true)")});
    templates["Prefabs/Intro/Intro_Level_2"] = Tutorial(
        "Intro_Level_2",
        {StepJson(R"("stepName": "line", "triggerType": "BoosterUnlock", "triggerParam": "in_one_erase")")});
    templates["Prefabs/Intro/Intro_Level_3"] = Tutorial("Intro_Level_3", {});
    report = Run();
    // The comparison is exact, order included. Tutorials follow their level numbers, and in level
    // 1 the swap's match result comes after the other faults of both steps. The clash over "spade"
    // is reported at level 7, the later user, and names level 1 as the earlier one.
    EXPECT_EQ(
        report.faults,
        (std::vector<std::string>{
            "Prefabs/Intro/Intro_Level_1: step swap: text key TID_MISSING has no English text",
            "Prefabs/Intro/Intro_Level_1: step spade starts a level and may not be skipped",
            "Prefabs/Intro/Intro_Level_1: step spade waits for the home screen and needs triggerParam \"\"",
            "Prefabs/Intro/Intro_Level_1: step swap: swapping <0,0> and <1,0> makes no match on level 1 with "
            "seed 1",
            "Prefabs/Intro/Intro_Level_2: step line starts with a level but does not repeat when the level "
            "is lost",
            "Prefabs/Intro/Intro_Level_2: step line: booster in_one_erase unlocks at level 7, not on this "
            "tutorial's level",
            "Prefabs/Intro/Intro_Level_3: has no steps",
            "Prefabs/Intro/Intro_Level_7: step name spade is also used by Prefabs/Intro/Intro_Level_1",
        }));
}

}  // namespace
}  // namespace introtest
