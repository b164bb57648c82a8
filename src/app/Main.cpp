#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/GameStartup.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    app::RegisterRunCommand(commandLine);
    app::RegisterSchemaCommand(commandLine);
    app::RegisterGameStartup(commandLine);
    return commandLine.Run(argc, argv);
}
