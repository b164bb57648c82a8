#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/GameStartup.h"
#include "app/TablesCommand.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    app::RegisterRunCommand(commandLine);
    app::RegisterSchemaCommand(commandLine);
    app::RegisterGameStartup(commandLine);
    app::RegisterTablesCommand(commandLine);
    return commandLine.Run(argc, argv);
}
