#include "app/CommandLine.h"
#include "app/Commands.h"
#include "base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldHash.h"

#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

namespace app {
namespace {

struct RunOptions {
    bool headless = false;
    int frames = 0;
    std::uint64_t seed = 1;
    std::string scene = "soak";
    double frameDt = 1.0 / 60.0;
};

// The seed of the current run, read by scenes that draw at random from their own generators.
std::uint64_t gRunSeed = 1;

int Run(const RunOptions& options) {
    // TODO(feature): without --headless this opens the game window once the renderer and the SDL
    // platform loop exist; until then every run is headless.
    // TODO(feature): --seed also seeds the shared random generator once base has it.
    gRunSeed = options.seed;
    if (!engine::SceneManager::HasScene(options.scene)) {
        std::cerr << fmt::format("run: no scene named \"{}\"\n", options.scene);
        return 2;
    }
    engine::World world;
    engine::SceneManager::LoadScene(options.scene);
    int frame = 0;
    for (; frame < options.frames && !engine::Application::QuitRequested(); ++frame) world.RunFrame(options.frameDt);
    std::cout << fmt::format("scene: {}\nframes: {}\nobjects: {}\n", options.scene, frame, world.ObjectCount());
    std::cout << fmt::format("hash: {:016x}\n", engine::HashWorld(world));
    return engine::Application::QuitRequested() ? engine::Application::ExitCode() : 0;
}

}  // namespace

std::uint64_t RunSeed() { return gRunSeed; }

void RegisterRunCommand(CommandLine& commandLine) {
    commandLine.Register([](CLI::App& root) {
        auto options = std::make_shared<RunOptions>();
        CLI::App* run = root.add_subcommand(
            "run", "Run the game; for now always without a window (the window comes with the renderer)");
        run->add_flag("--headless", options->headless, "Run without a window");
        run->add_option("--frames", options->frames, "Number of frames to run")->required()->check(CLI::NonNegativeNumber);
        run->add_option("--seed", options->seed, "Seed of the run's random draws");
        run->add_option("--scene", options->scene, "Scene to load")->capture_default_str();
        run->add_option("--frame-dt", options->frameDt, "Seconds of each frame on the manual clock (scaled and real)")
            ->capture_default_str()
            ->check(CLI::PositiveNumber);
        run->callback([options] {
            RegisterSoakScene();
            CommandLine::SetExitCode(Run(*options));
        });
    });
}

}  // namespace app
