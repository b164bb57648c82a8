#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <vector>

namespace app {

// The game's command line: one CLI11 app with a subcommand per job. Each feature that brings a
// command registers it here, so `pomvale --help` lists everything the binary can do.
class CommandLine {
public:
    using Registration = std::function<void(CLI::App& root)>;

    // Parses argv, runs the chosen subcommand and returns the process exit code.
    int Run(int argc, char** argv);

    // Adds a subcommand; call before Run.
    void Register(Registration registration);

    // Subcommands report their outcome here; Run returns it (0 when nobody set it).
    static void SetExitCode(int code);

private:
    std::vector<Registration> registrations_;
};

}  // namespace app
