/*
 * Finds test files, plays each against the level file beside it and condenses the results for the
 * editor. RunFile does the work for a single file and puts failures to read or play it into the
 * Outcome, and EditorSummary calls it for each path from TestFiles until one is unreadable.
 */
#include "game/tools/boards/QUnitTestFolder.h"

#include <algorithm>
#include <exception>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/tools/boards/QUnitRunner.h"

namespace {

// A level name is a file beside the test: anything that could reach another folder is refused.
bool IsPlainFileName(const std::string& name) {
    // Two dots are refused anywhere in the name, so even "a..b" does not pass.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

std::vector<std::filesystem::path> QUnitTestFolder::TestFiles(const std::filesystem::path& fileOrFolder) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(fileOrFolder, ec)) return {fileOrFolder};
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(fileOrFolder, ec)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(fileOrFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".unit") files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the order of runs and of the
    // summary lines stable.
    std::sort(files.begin(), files.end());
    return files;
}

QUnitTestFolder::Outcome QUnitTestFolder::RunFile(const std::filesystem::path& file, bool strict) {
    Outcome outcome;
    outcome.name = file.filename().string();
    auto unreadable = [&outcome](std::string reason) {
        outcome.unreadable = true;
        outcome.reason = std::move(reason);
        base::Log::Error(outcome.name + ": " + outcome.reason);
        return outcome;
    };
    auto text = base::ReadFile(file);
    if (!text) return unreadable("cannot be read");
    QUnitTestData test;
    std::string error;
    if (!QUnitTestData::FromJsonText(*text, test, strict, error)) return unreadable(error);
    // Set before the name is checked, so that an outcome refused from here on can still say which
    // level was meant.
    outcome.levelName = test.levelName;
    if (!IsPlainFileName(test.levelName))
        return unreadable("levelName \"" + test.levelName + "\" is not a file name beside the test");
    auto levelText = base::ReadFile(file.parent_path() / test.levelName);
    if (!levelText) return unreadable("level file " + test.levelName + " cannot be read");
    try {
        // Seeding comes before the level is read and the runner built, so neither depends on what
        // an earlier test drew from the streams.
        QEraseRandom::SetSeed(0);
        base::Random::Shared().Seed(0);
        QEraseMapData record =
            QEraseMapData::FromJsonText(*levelText, test.levelName, QEraseMapData::Reading::AsSaved);
        // Both objects are moved into the runner; test must not be read after this line.
        QUnitRunner runner(std::move(record), std::move(test));
        outcome.passed = runner.Run();
        outcome.reason = runner.failure();
    } catch (const std::exception& e) {
        return unreadable(e.what());
    }
    return outcome;
}

std::string QUnitTestFolder::EditorSummary(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return "目录不存在";
    auto files = TestFiles(folder);
    std::size_t passed = 0;
    std::string unpassed;
    for (const auto& file : files) {
        Outcome outcome = RunFile(file, false);
        if (outcome.passed) {
            ++passed;
            continue;
        }
        // A file that cannot be read stops the run, its error in the log; the summary still names
        // it, so that the designer never reads an empty list as a pass.
        unpassed += (outcome.levelName.empty() ? outcome.name : outcome.levelName) + "\n";
        // The broken file was not counted in passed, so the total stays below files.size() and the
        // list is returned.
        if (outcome.unreadable) break;
    }
    return passed >= files.size() ? "全部通过" : unpassed;
}
