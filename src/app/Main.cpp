/*
 * Runs the command line; its result is the process exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    return commandLine.Run(argc, argv);
}
