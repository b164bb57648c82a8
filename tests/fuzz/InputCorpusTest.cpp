// Every committed input of the fuzz targets for outside text keeps its invariants, so that a
// finding, once mended, stays mended.
#include "InputFuzzChecks.h"

#include "base/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

void Replay(const std::string& target, const std::function<std::string(std::string_view)>& check) {
    inputfuzz::PrepareFuzzProcess();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(POMVALE_INPUT_CORPUS) / target)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 5u) << target;
    for (const auto& file : files) EXPECT_EQ(check(base::ReadFile(file).value()), "") << target << "/" << file.filename();
}

TEST(InputCorpus, LevelFiles) { Replay("level_file", inputfuzz::CheckLevelFile); }
TEST(InputCorpus, Tables) { Replay("table", inputfuzz::CheckTable); }
TEST(InputCorpus, Preferences) { Replay("preferences", inputfuzz::CheckPreferences); }
TEST(InputCorpus, Templates) { Replay("template", inputfuzz::CheckTemplate); }

}  // namespace
