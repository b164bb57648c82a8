// Runs the real game headless and offline through its whole start-up and checks the trace: the 71
// tasks in their order, the frame each leaves in, the logic objects under the runtime, and the
// end of loading.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/config/QTableManager.h"

namespace {

const std::vector<std::string> kLogicOrder = {
    "QBILogic",
    "QNewUserFunnelLogic",
    "QAudioLogic",
    "QBackendLoginLogic",
    "QAdLogic",
    "QIosIdfaLogic",
    "QGameLogic",
    "QUserDataLogic",
    "QEraseLogic",
    "QEraseGameLogic",
    "QEraseMasterLogic",
    "QDropLogic",
    "QSocialLogic",
    "QPopDialogLogic",
    "QDialogTransitionLogic",
    "QRatingLogic",
    "QDailyBonusLogic",
    "QDailyTaskLogic",
    "QIntroLogic",
    "QIAPStoreLogic",
    "QEventControlLogic",
    "QEventDaviShopLogic",
    "QEventMiniGardenLogic",
    "QEventTournamentLogic",
    "QEventEndlessTreasureLogic",
    "QSuperSaleLogic",
    "QNotificationLogic",
};

std::vector<std::string> RunGame(const std::string& arguments) {
    std::string command = std::string(POMVALE_BINARY_DIR) + "/pomvale run " + arguments + " 2>/dev/null";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::array<char, 4096> buffer{};
    std::string pending;
    while (fgets(buffer.data(), buffer.size(), pipe)) {
        pending += buffer.data();
        if (!pending.empty() && pending.back() == '\n') {
            pending.pop_back();
            lines.push_back(pending);
            pending.clear();
        }
    }
    pclose(pipe);
    return lines;
}

TEST(StartupRun, OfflineStartupRunsItsSeventyOneTasksInOrderAndFrame) {
    auto started = std::chrono::steady_clock::now();
    std::vector<std::string> lines = RunGame("--headless --offline --frames 600 --trace startup");
    ASSERT_FALSE(lines.empty());

    std::vector<std::string> expectedNames;
    for (const auto& table : QTableManager::Instance().Tables()) {
        if (table.key != QTableManager::stringTableKey) expectedNames.emplace_back(table.key);
    }
    ASSERT_EQ(expectedNames.size(), 34u);
    for (const char* service : {"network time", "social", "backend", "tracking", "player record",
                                "prompt overlay", "developer panel", "match-3 manager", "audio"}) {
        expectedNames.emplace_back(service);
    }
    expectedNames.insert(expectedNames.end(), kLogicOrder.begin(), kLogicOrder.end());
    expectedNames.emplace_back("privacy notice");
    ASSERT_EQ(expectedNames.size(), 71u);

    // The frames a task waited for its callback, as the trace reports them ("waited backend frames 0").
    std::map<std::string, long> waited;
    std::regex waitLine(R"(waited (.+) frames (\d+))");
    for (const auto& line : lines) {
        std::smatch match;
        if (std::regex_match(line, match, waitLine)) waited[match[1]] = std::stol(match[2]);
    }
    ASSERT_EQ(waited.size(), 2u);  // the backend (37) and the audio preload (43)

    std::regex taskLine(R"(task (\d+)/(\d+) (.+) frame (\d+))");
    std::size_t n = 0;
    long waits = 0;
    long lastFrame = 0;
    for (const auto& line : lines) {
        std::smatch match;
        if (!std::regex_match(line, match, taskLine)) continue;
        ASSERT_LT(n, expectedNames.size());
        ++n;
        EXPECT_EQ(std::stoul(match[1]), n);
        EXPECT_EQ(match[2], "71");
        EXPECT_EQ(match[3], expectedNames[n - 1]);
        if (waited.count(match[3]) && (n == 37 || n == 43)) waits += waited[match[3]];
        // Task n leaves at frame 2n - 1, later by the frames that the waiting tasks waited.
        long frame = std::stol(match[4]);
        EXPECT_EQ(frame, static_cast<long>(2 * n - 1) + waits) << line;
        lastFrame = frame;
    }
    EXPECT_EQ(n, 71u);

    auto frameOf = [&](const std::string& prefix) -> long {
        for (const auto& line : lines) {
            if (line.rfind(prefix + " frame ", 0) == 0) return std::stol(line.substr(prefix.size() + 7));
        }
        return -1;
    };
    EXPECT_EQ(frameOf("finish"), lastFrame + 1);
    EXPECT_EQ(frameOf("LoadingFinish"), lastFrame + 2);
    EXPECT_EQ(frameOf("IapInit"), lastFrame + 2);
    EXPECT_EQ(frameOf("StartAuth"), lastFrame + 2);

    std::vector<std::string> children;
    for (const auto& line : lines) {
        if (line.rfind("child ", 0) == 0) children.push_back(line.substr(line.find(' ', 6) + 1));
    }
    EXPECT_EQ(children, kLogicOrder);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "player record made"), lines.end());

    // Offline the clock stays on the device's: no network time was taken.
    bool timeLine = false;
    for (const auto& line : lines) {
        if (line.rfind("time valid ", 0) == 0) {
            timeLine = true;
            EXPECT_EQ(line.substr(0, 27), "time valid false slot \"\" se");
        }
    }
    EXPECT_TRUE(timeLine);
    RecordProperty(
        "seconds",
        std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()));
}

// The backend's task ends from the end of its dependency check, whether the check passed, found a
// dependency missing, or the service then never answers anything else.
TEST(StartupRun, TheBackendTaskEndsFromItsCheckOnEveryPath) {
    for (const char* mode : {"none", "fail", "hang"}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> lines =
            RunGame(std::string("--headless --frames 400 --trace startup --sdk backend=") + mode);
        auto has = [&](const std::string& prefix) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        };
        EXPECT_TRUE(has("waited backend frames "));
        EXPECT_TRUE(has("task 71/71 "));
        EXPECT_TRUE(has("StartAuth frame "));
    }
}

TEST(StartupRun, AMalformedServiceModeIsRefused) {
    std::string command = std::string(POMVALE_BINARY_DIR) +
                          "/pomvale run --headless --frames 1 --sdk native=sideways >/dev/null 2>&1";
    int status = std::system(command.c_str());
    EXPECT_NE(status, 0);
}

}  // namespace
