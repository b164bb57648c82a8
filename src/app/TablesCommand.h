#pragma once

#include "app/CommandLine.h"

namespace app {

// Adds `tables check`, and the version label that the build settings derive.
void RegisterTablesCommand(CommandLine& commandLine);

}  // namespace app
