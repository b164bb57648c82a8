#pragma once

namespace app {

class CommandLine;

// Each adds one subcommand to the command line.
void RegisterRunCommand(CommandLine& commandLine);
void RegisterSchemaCommand(CommandLine& commandLine);

// The seeded stress scene "soak" used by headless runs.
void RegisterSoakScene();

}  // namespace app
