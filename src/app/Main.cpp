#include "app/CommandLine.h"
#include "app/RenderCommands.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    app::RegisterRenderCommands(commandLine);
    return commandLine.Run(argc, argv);
}
