/*
 * Collects the subcommands that other files register, builds one CLI11 app from them for each Run
 * and turns the outcome into a process exit code. Builtin objects fill a shared list; Register
 * fills a list of the CommandLine itself, which Run adds after the sorted built-in ones. Callbacks
 * leave their result in a file-level exit code, which Run clears before parsing and returns at the
 * end.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <iostream>

#include "game/config/QGameConfig.h"

namespace app {
namespace {

int gExitCode = 0;

struct BuiltinEntry {
    std::string name;
    void (*add)(CLI::App& root);
};

// Built on first use, so a Builtin constructed during another file's static initialisation finds a
// ready vector.
std::vector<BuiltinEntry>& Builtins() {
    static std::vector<BuiltinEntry> builtins;
    return builtins;
}

}  // namespace

CommandLine::Builtin::Builtin(const char* name, void (*add)(CLI::App& root)) {
    Builtins().push_back({name, add});
}

void CommandLine::SetExitCode(int code) { gExitCode = code; }

void CommandLine::Register(Registration registration) { registrations_.push_back(std::move(registration)); }

// The validator returns a message for any value, which CLI11 treats as an error; the empty group
// hides the option from help.
CLI::Option* AddAssetsDirOption(CLI::App& command, std::string& dir) {
    command.add_option("--data-dir")
        ->group("")
        ->check(CLI::Validator(
            [](std::string&) {
                return std::string("is the player's save folder; give the bundles' folder with --assets-dir DIR");
            },
            ""));
    return command.add_option("--assets-dir", dir,
                              "the folder that holds AssetBundles_android/ (default: the build's own)");
}

int CommandLine::Run(int argc, char** argv) {
    CLI::App root{"Pomvale, an orchard-valley match-3 puzzle game", "pomvale"};
    root.set_version_flag("--version", std::string("pomvale ") + QGameConfig::AppVersion);
    root.require_subcommand(0, 1);
    gExitCode = 0;
    // Static registration order differs between builds; help lists commands by name instead.
    auto builtins = Builtins();
    std::stable_sort(builtins.begin(), builtins.end(),
                     [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& builtin : builtins) builtin.add(root);
    for (auto& registration : registrations_) registration(root);
    // A player who starts the program without words (a double click) wants the game.
    char runWord[] = "run";
    char* justRun[] = {argc > 0 ? argv[0] : runWord, runWord, nullptr};
    if (argc <= 1) {
        argc = 2;
        argv = justRun;
    }
    try {
        root.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version; exit gives 0 for those, and real parse
        // errors become 2.
        return root.exit(error) == 0 ? 0 : 2;
    }
    if (root.get_subcommands().empty()) {
        std::cout << root.help();
        return 0;
    }
    return gExitCode;
}

}  // namespace app
