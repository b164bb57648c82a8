#include "app/CommandLine.h"

#include <iostream>

namespace app {
namespace {
int gExitCode = 0;
}  // namespace

void CommandLine::SetExitCode(int code) { gExitCode = code; }

void CommandLine::Register(Registration registration) { registrations_.push_back(std::move(registration)); }

int CommandLine::Run(int argc, char** argv) {
    CLI::App root{"Pomvale, an orchard-valley match-3 puzzle game", "pomvale"};
    root.set_version_flag("--version", std::string("pomvale ") + POMVALE_VERSION);
    root.require_subcommand(0, 1);
    gExitCode = 0;
    for (auto& registration : registrations_) registration(root);
    try {
        root.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return root.exit(error) == 0 ? 0 : 2;
    }
    if (root.get_subcommands().empty()) {
        std::cout << root.help();
        return 0;
    }
    return gExitCode;
}

}  // namespace app
