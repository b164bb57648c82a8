/*
 * Replays the committed fuzz inputs through the persistence checks, one folder per target, and
 * expects no complaint about any file.
 */
#include "PersistFixture.h"

#include "base/Files.h"
#include "fuzz/PersistFuzzChecks.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace persisttest {
namespace {

namespace fs = std::filesystem;

class Corpus : public PersistFixture {
protected:
    // Every committed input of one fuzz target, in name order.
    static std::vector<fs::path> Inputs(const std::string& target) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(fs::path(POMVALE_PERSIST_CORPUS) / target)) files.push_back(entry.path());
        // Directory order is unspecified, so sorting keeps the order of failures the same on each
        // machine.
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(Corpus, SaveFileInputsKeepTheirInvariants) {
    auto inputs = Inputs("save_file");
    // Guards against an emptied corpus, with which the loop would pass without checking anything.
    ASSERT_GT(inputs.size(), 20u);
    for (const auto& file : inputs) EXPECT_EQ(persistfuzz::CheckSaveFile(base::ReadFile(file).value()), "") << file.filename();
}

TEST_F(Corpus, ServerFileInputsKeepTheirInvariants) {
    StartLogic();
    auto inputs = Inputs("server_file");
    ASSERT_GT(inputs.size(), 10u);
    for (const auto& file : inputs) EXPECT_EQ(persistfuzz::CheckServerFile(base::ReadFile(file).value()), "") << file.filename();
}

}  // namespace
}  // namespace persisttest
