/*
 * Adds the "boards test" subcommand, which plays board test files and reports through the exit
 * code. Parsing fills the path and folder, then the callback finds the files, loads the level
 * tables, runs each test and stores the code: 0 when all pass, 1 on a failure, 2 when the run
 * itself is not sound.
 */
#include <iostream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "game/tools/boards/QUnitTestFolder.h"

namespace app {
namespace {

// Board tests from the command line: unlike the editor, a misspelt key or an empty folder is an
// error, so that CI never passes a test that checks nothing.
int RunBoardTests(const std::string& path, const std::string& dataDir) {
    auto files = QUnitTestFolder::TestFiles(path);
    if (files.empty()) {
        std::cout << path << ": no .unit file found\n";
        return 2;
    }
    if (!LoadLevelTables(dataDir)) return 2;
    int passed = 0;
    int failed = 0;
    // Remembered across the loop, so one unreadable file does not stop the others from being
    // played and listed.
    bool unreadable = false;
    for (const auto& file : files) {
        auto outcome = QUnitTestFolder::RunFile(file, true);
        unreadable = unreadable || outcome.unreadable;
        if (outcome.passed) {
            ++passed;
            std::cout << "PASS " << outcome.name << "\n";
        } else {
            ++failed;
            std::cout << "FAIL " << outcome.name << ": " << outcome.reason << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    // Tested before the failures: one unreadable file gives 2 even when other tests failed.
    if (unreadable) return 2;
    return failed > 0 ? 1 : 0;
}

}  // namespace

void AddBoardsCommand(CLI::App& root) {
    auto* boards = root.add_subcommand("boards", "board tests");
    boards->require_subcommand(1);
    // The callback runs after this function has returned, so the option targets live on the heap,
    // and its copies of the pointers keep them alive.
    auto path = std::make_shared<std::string>();
    auto dir = std::make_shared<std::string>();
    auto* test = boards->add_subcommand(
        "test", "play the .unit board tests of a folder, or one file; exit 1 on a failure");
    test->add_option("path", *path, "a .unit file or a folder of them")->required();
    AddAssetsDirOption(*test, *dir);
    test->callback([path, dir] { CommandLine::SetExitCode(RunBoardTests(*path, *dir)); });
}

POMVALE_COMMAND("boards", AddBoardsCommand)

}  // namespace app
