#pragma once

namespace app {

class CommandLine;

// `run` (the game in a window, or headless) and `shot` (frames to a PNG).
void RegisterRenderCommands(CommandLine& commandLine);

}  // namespace app
