#include "app/CommandLine.h"
#include "app/TablesCommand.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    app::RegisterTablesCommand(commandLine);
    return commandLine.Run(argc, argv);
}
