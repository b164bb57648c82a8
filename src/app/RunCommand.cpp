#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/BundleLookups.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/RunJourney.h"
#include "app/RunLevel.h"
#include "app/Screen.h"
#include "base/Clocks.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldHash.h"
#include "game/match3/model/QEraseRandom.h"

namespace app {
namespace {

struct RunOptions {
    bool headless = false;
    int frames = 0;  // 0: until the window closes or the game quits
    std::uint64_t seed = 1;
    bool seedGiven = false;
    std::string scene = "Splash";
    double frameDt = 1.0 / 60.0;
    bool frameDtGiven = false;
    std::string dataDir;
    std::string size = "540x960";
};

// A window runs in real time: each frame waits for its slot at the target frame rate and moves the
// game on by the real time since the frame before (a stall counts as a quarter second at most),
// unless --frame-dt fixes the step. Headless runs take the fixed step at full speed.
class FramePacer {
public:
    FramePacer(const RunOptions& options)
        : realTime_(!options.headless),
          fixedStep_(options.frameDtGiven),
          step_(options.frameDt),
          last_(base::Clocks::FrameSeconds()) {}

    // Waits for the next frame's slot and returns the seconds that frame moves the game on.
    double Next() {
        if (!realTime_) return step_;
        const int rate = engine::Application::TargetFrameRate();
        if (rate > 0) {
            const double wait = last_ + 1.0 / rate - base::Clocks::FrameSeconds();
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        const double now = base::Clocks::FrameSeconds();
        const double elapsed = std::clamp(now - last_, 0.0, kLongestFrame);
        last_ = now;
        return fixedStep_ ? step_ : elapsed;
    }

private:
    static constexpr double kLongestFrame = 0.25;
    bool realTime_;
    bool fixedStep_;
    double step_;
    double last_;
};

// A window needs a display, or SDL's offscreen driver asked for by name; SDL would otherwise try
// every driver it knows and fail with a list of them.
bool DisplayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
}

// The seed of the current run, read by scenes that draw at random from their own generators.
std::uint64_t gRunSeed = 1;

// Frames a start-up may take (a minute at 60 frames a second) before a run of `--frames` gives up.
constexpr int kLongestStartup = 3600;

int Run(const RunOptions& options) {
    glm::ivec2 size;
    if (!ParseSize(options.size, size)) {
        std::cerr << "run: --size must be WIDTHxHEIGHT\n";
        return 2;
    }
    if (options.headless && options.frames <= 0) {
        std::cerr << "run: --headless needs --frames\n";
        return 2;
    }
    if (!options.headless && !DisplayAvailable()) {
        std::cerr << "run: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); use "
                     "--headless, or SDL_VIDEODRIVER=offscreen for a window without a screen\n";
        return 2;
    }
    gRunSeed = options.seed;
    base::Random::Shared().Seed(static_cast<std::uint32_t>(options.seed));
    // A seed given on the command line also starts the boards' random source, so that a journey
    // through several levels repeats exactly; without one, boards draw from the clock as the game
    // does. (`run --level` starts its one play from the seed, as `play --headless` does.)
    if (options.seedGiven) QEraseRandom::SetSeed(static_cast<int>(options.seed));
    if (!options.dataDir.empty()) {
        base::Preferences::SetDataFolder(options.dataDir);
    } else if (!UseLevelRunRecord()) {
        std::cerr << "run: no temporary folder for the level's record\n";
        return 2;
    }
    RegisterSoakScene();
    Screen screen(options.headless ? Screen::Mode::Headless : Screen::Mode::Window, size);
    if (!screen.Ok()) return 2;
    SetJourneyScreen(&screen);
    // A scene built in code, or a template from the bundles ("demo/style").
    if (!ShowScreen(options.scene)) {
        std::cerr << fmt::format("run: no scene or template named \"{}\"\n", options.scene);
        return 2;
    }
    FramePacer pacer(options);
    // `--frames` counts from the game's start, as the journey's times do: the splash and the
    // start-up run on top. A scene that is not the game counts from its first frame, and a game
    // whose start-up never ends stops after kLongestStartup frames.
    int allFrames = 0;
    const auto counted = [&allFrames] { return static_cast<int>(GameFrames().value_or(allFrames)); };
    int frame = 0;
    while (options.frames <= 0 || (frame = counted()) < options.frames) {
        if (options.frames > 0 && GameFrames() && !GameStarted() && allFrames >= kLongestStartup) {
            base::Log::Errorf("run: the game had not started after {} frames", allFrames);
            break;
        }
        screen.Frame(pacer.Next());
        ++allFrames;
        if (screen.QuitRequested()) {
            frame = counted();
            break;
        }
    }
    if (options.headless) {
        engine::World& world = screen.GetWorld();
        std::cout << fmt::format("scene: {}\nframes: {}\nobjects: {}\n", options.scene, frame,
                                 world.ObjectCount());
        std::cout << fmt::format("hash: {:016x}\n", engine::HashWorld(world));
    }
    // The game is quitting, however the loop ended (the window closed, the game quit, the frames
    // ran out): listeners hear it, and the settings of the run reach their file.
    engine::Application::NotifyQuit();
    base::Preferences::SaveShared();
    SetJourneyScreen(nullptr);
    return engine::Application::QuitRequested() ? engine::Application::ExitCode() : 0;
}

void AddRunCommand(CLI::App& root) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run =
        root.add_subcommand("run", "Run the game in a window, or headless for a number of frames");
    run->add_flag("--headless", options->headless, "No window: a null device that still lays out");
    run->add_option("--frames", options->frames,
                    "Stop this many frames after the game starts (needed with --headless)")
        ->check(CLI::NonNegativeNumber);
    CLI::Option* seed = run->add_option("--seed", options->seed,
                                        "Seed of the run's random draws, every play's board included");
    run->add_option("--scene", options->scene, "Scene to load (Main skips the splash)")
        ->capture_default_str();
    run->add_option("--data-dir", options->dataDir, "Folder of the player's saved data and preferences");
    CLI::Option* frameDt = run->add_option("--frame-dt", options->frameDt,
                                           "Seconds of each frame on the manual clock (scaled and real)")
                               ->capture_default_str()
                               ->check(CLI::PositiveNumber);
    run->add_option("--size", options->size, "Window size, WIDTHxHEIGHT")->capture_default_str();
    run->callback([options, frameDt, seed] {
        options->frameDtGiven = frameDt->count() > 0;
        options->seedGiven = seed->count() > 0;
        CommandLine::SetExitCode(Run(*options));
    });
}

}  // namespace

std::uint64_t RunSeed() { return gRunSeed; }

bool ParseSize(const std::string& text, glm::ivec2& size) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream in(text);
    if (!(in >> w >> x >> h) || (x != 'x' && x != 'X') || w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    size = {w, h};
    return true;
}

POMVALE_COMMAND("run", AddRunCommand)

}  // namespace app
