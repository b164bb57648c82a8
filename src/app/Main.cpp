#include "app/CommandLine.h"
#include "app/Commands.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    app::RegisterRunCommand(commandLine);
    app::RegisterSchemaCommand(commandLine);
    return commandLine.Run(argc, argv);
}
