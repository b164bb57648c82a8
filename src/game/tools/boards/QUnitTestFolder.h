#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the board tests of a folder, or one test file, the way both the command line and the level
// editor do: each ".unit" file's test plays the level file its "levelName" names, beside it.
class QUnitTestFolder {
public:
    struct Outcome {
        std::string name;       // the test file's name
        std::string levelName;  // the level it plays, as the file names it
        bool passed = false;
        bool unreadable = false;  // the test or its level could not be read: nothing was played
        std::string reason;       // why it failed
    };

    // The ".unit" files of a folder in name order; a file path stands for itself.
    static std::vector<std::filesystem::path> TestFiles(const std::filesystem::path& fileOrFolder);
    // Plays one test. Both random streams are seeded with 0 first, so random squares and
    // generators repeat. With strict, a key that is no field makes the file unreadable.
    static Outcome RunFile(const std::filesystem::path& file, bool strict);
    // What the editor shows after running a folder: "目录不存在" for a missing folder, "全部通过"
    // when every test passed, else the failed tests' level names, one per line. A file that
    // cannot be read ends the run there.
    static std::string EditorSummary(const std::filesystem::path& folder);
};
