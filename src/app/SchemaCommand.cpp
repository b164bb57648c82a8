#include "app/CommandLine.h"
#include "app/Commands.h"
#include "engine/scene/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace app {

void RegisterSchemaCommand(CommandLine& commandLine) {
    commandLine.Register([](CLI::App& root) {
        CLI::App* schema = root.add_subcommand("schema", "Print every registered component class with its fields and methods as JSON");
        schema->callback([] { std::cout << engine::ComponentRegistry::Instance().Schema().dump(2) << "\n"; });
    });
}

}  // namespace app
