#include "app/CommandLine.h"
<<<<<<< HEAD
#include "app/Commands.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    app::RegisterRunCommand(commandLine);
    app::RegisterSchemaCommand(commandLine);
=======
#include "app/TablesCommand.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    app::RegisterTablesCommand(commandLine);
>>>>>>> tables
    return commandLine.Run(argc, argv);
}
