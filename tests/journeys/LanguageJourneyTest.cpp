// A language switch in the running game: a message box is on screen, the language changes several
// times, and the game prints every label as the frame of each switch shows it.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

struct Label {
    std::string text;
    std::string font;
};

struct Switch {
    std::string asked;
    long frame = -1;
    std::string callback;  // the code the language callbacks received
    long callbackFrame = -1;
    long labelsFrame = -1;
    std::map<std::string, Label> labels;  // by key
};

std::vector<Switch> ReadSwitches(const std::vector<std::string>& lines) {
    std::vector<Switch> switches;
    const std::regex asked(R"(journey \S+ lang (\S+) frame (\d+))");
    const std::regex callback(R"(language callback (\S+) frame (\d+))");
    const std::regex labels(R"(labels frame (\d+))");
    const std::regex label("label ([^\t]*)\t([^\t]*)\t(.*)");
    std::smatch match;
    for (const std::string& line : lines) {
        if (std::regex_match(line, match, asked)) {
            switches.push_back({match[1], std::stol(match[2])});
        } else if (switches.empty()) {
            continue;
        } else if (std::regex_match(line, match, callback)) {
            switches.back().callback = match[1];
            switches.back().callbackFrame = std::stol(match[2]);
        } else if (std::regex_match(line, match, labels)) {
            switches.back().labelsFrame = std::stol(match[1]);
        } else if (std::regex_match(line, match, label)) {
            switches.back().labels[match[1]] = {match[2], match[3]};
        }
    }
    return switches;
}

// A key's text in a language as the string tables' source holds it, English where it has none, with
// line breaks as the dump prints them.
std::string SourceText(const std::string& key, const std::string& language) {
    static const nlohmann::json rows = [] {
        std::ifstream in(std::string(POMVALE_SOURCE_DIR) + "/assets/tables/strings.json");
        return nlohmann::json::parse(in);
    }();
    for (const auto& row : rows) {
        if (row.value("id", "") != key) continue;
        std::string text = row.value(language, "");
        if (text.empty()) text = row.value("EN", "");
        for (std::size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, " ");
        for (char& c : text)
            if (c == '\n') c = ' ';
        return text;
    }
    return {};
}

TEST(LanguageJourney, EverySwitchRelabelsTheScreenWithinItsFrame) {
    // The home screen's play button names the player's level.
    constexpr int kLevel = 17;
    const Profile profile(kLevel);
    const std::vector<std::string> lines =
        RunGame("--headless --offline --frames 600 --trace-labels --trace flow " + profile.Argument() +
                " --at '0.3 push otherui/Common_Message_Dialog' --at '0.8 lang EN' --at '1.0 lang RU' --at "
                "'1.2 lang XX' "
                "--at '1.4 lang KR' --at '1.6 lang JP'");
    // The box opens over the home screen, which opened first.
    ASSERT_LT(HomeShownAt(lines), 0.3) << "home did not open before the journey's first action";
    const std::vector<Switch> switches = ReadSwitches(lines);
    ASSERT_EQ(switches.size(), 5u) << "the journey did not run";
    const Switch& english = switches[0];
    ASSERT_GE(english.labels.size(), 3u) << "the message box's title, message and button";
    const std::map<std::string, std::string> expected = {
        {"EN", "EN"}, {"RU", "RU"}, {"XX", "EN"}, {"KR", "KR"}, {"JP", "JP"}};

    for (const Switch& change : switches) {
        SCOPED_TRACE(change.asked);
        int levelLabels = 0;
        EXPECT_EQ(change.callback, expected.at(change.asked));
        EXPECT_EQ(change.callbackFrame, change.frame);
        EXPECT_EQ(change.labelsFrame, change.frame) << "labels are shown in the switch's own frame";
        ASSERT_EQ(change.labels.size(), english.labels.size());
        for (const auto& [key, label] : change.labels) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(label.text.empty());
            EXPECT_NE(label.text, key) << "a raw key on screen";
            std::string source = SourceText(key, expected.at(change.asked));
            if (const auto at = source.find("{0}"); at != std::string::npos) {
                // The play button names the player's level; other labels (a picture's number, a
                // chest's level) fill in their own, so only the text around the number is known.
                const std::string before = source.substr(0, at), after = source.substr(at + 3);
                EXPECT_TRUE(label.text.starts_with(before) && label.text.ends_with(after) &&
                            label.text.size() > before.size() + after.size())
                    << label.text << " against " << source;
                if (label.text == before + std::to_string(kLevel) + after) ++levelLabels;
            } else {
                EXPECT_EQ(label.text, source);
            }
            EXPECT_EQ(label.font, change.asked == "KR" ? "GodoB" : "DR_Black");
        }
        EXPECT_GE(levelLabels, 1) << "the play button names level " << kLevel;
    }
}

}  // namespace
}  // namespace journeys
