#pragma once

#include <optional>
#include <string>

namespace app {

// `run --level ID` starts that level's play once start-up has finished, the way the level's start
// button does: the level's pages and extra data go out with EraseStartGame, and the end of the
// play shows a message box with the level and whether it was won. Does nothing without --level.
void StartLevelRun();
// Whether the command line asked for a level.
bool LevelRunAsked();
// A level run without a save folder plays on a fresh record in a temporary folder, removed when
// the process ends; false when no such folder can be made. Nothing to do without --level.
bool UseLevelRunRecord();
// The level that StartLevelRun starts, for commands other than run (0: none).
void SetLevelRun(int levelId);
// A level file on disk that StartLevelRun plays instead of the level's own pages; its play goes
// under the level id given to SetLevelRun (0 when none: a level of no table row).
void SetLevelRunFile(const std::string& file);
// The world time at which the level was sent on its way; none before.
std::optional<double> LevelRunStartedAt();

}  // namespace app
