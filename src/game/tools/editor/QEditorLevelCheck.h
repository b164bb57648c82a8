#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/editor/QEditorCheckUtils.h"

// The editor's run of the save checks over every built-in level. It remembers the levels that
// passed, so that after a failing level has been fixed a second run goes on with the rest.
class QEditorLevelCheck {
public:
    struct Level {
        std::string name;  // the level file's name, as the editor shows it
        std::string text;
    };

    // Levels that passed, by file name.
    std::map<std::string, bool> checkedFiles;
    // The level being checked; after a failure, the failing one.
    std::string fileName;
    bool isChecking = false;

    // Checks the levels in order, skipping those that passed before; stops at the first failure,
    // which doError hears. True when every level passed.
    bool CheckAllLevel(const std::vector<Level>& levels, const QEditorCheckUtils::ErrorAction& doError);

    // One level text: read into a fresh record, its board built as a test play builds it (seed 1,
    // no extra data) and the save checks run. A text that cannot be read or built fails too.
    static bool CheckText(std::string_view text, const std::string& name,
                          const QEditorCheckUtils::ErrorAction& doError);
};
