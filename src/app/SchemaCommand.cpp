/*
 * Registers a subcommand that prints the component registry's schema to standard output as JSON
 * indented by two spaces, reading the registry only when the command runs.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void AddSchemaCommand(CLI::App& root) {
    CLI::App* schema = root.add_subcommand(
        "schema", "Print every registered component class with its fields and methods as JSON");
    schema->callback([] { std::cout << engine::ComponentRegistry::Instance().Schema().dump(2) << "\n"; });
}

POMVALE_COMMAND("schema", AddSchemaCommand)

}  // namespace app
