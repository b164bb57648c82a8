#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace app {

// The game's command line: one CLI11 app with a subcommand per job. Each command registers itself
// from its own file, so that adding one touches no shared file:
//
//   void AddTablesCommand(CLI::App& root) { ... }
//   POMVALE_COMMAND("tables", AddTablesCommand)
//
// Commands are added in name order, so "run startup" may extend "run". Subcommands report their outcome with
// SetExitCode: a check exits 1 when what it checks fails and 2 when it cannot run.
class CommandLine {
public:
    using Registration = std::function<void(CLI::App& root)>;

    // Parses argv, runs the chosen subcommand and returns the process exit code.
    int Run(int argc, char** argv);

    // Adds a subcommand for this command line only (tests); call before Run.
    void Register(Registration registration);

    // Commands are added in name order, so "run startup" may extend "run". Subcommands report their outcome
    // here; Run returns it (0 when nobody set it).
    static void SetExitCode(int code);

    // Adds a command to every command line, in name order; used through POMVALE_COMMAND.
    struct Builtin {
        Builtin(const char* name, void (*add)(CLI::App& root));
    };

private:
    std::vector<Registration> registrations_;
};

// One meaning per option in every command: `--data-dir` is the player's save folder, `--assets-dir`
// the folder that holds the bundles (AssetBundles_android/; the build's own by default). A command
// that reads bundles but no saves takes `--assets-dir` and refuses `--data-dir` with a message
// that names the other.
CLI::Option* AddAssetsDirOption(CLI::App& command, std::string& dir);

}  // namespace app

#define POMVALE_COMMAND_JOIN2(a, b) a##b
#define POMVALE_COMMAND_JOIN(a, b) POMVALE_COMMAND_JOIN2(a, b)
#define POMVALE_COMMAND(name, add) \
    static const ::app::CommandLine::Builtin POMVALE_COMMAND_JOIN(pomvaleCommand_, __LINE__){name, add};
