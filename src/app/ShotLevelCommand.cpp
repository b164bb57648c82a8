// Extends the shot command with `--level ID [--time S[,S...]]`: the whole game starts as `run
// --level ID` does, and the picture is taken S seconds after the level was sent on its way (2 s
// unless told). With several times each picture goes beside --out with "-S" before its extension.
// The effects sheet reads the same times.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BundleLookups.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/GameStartup.h"
#include "app/RunLevel.h"
#include "app/Screen.h"
#include "base/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace app {
namespace {

struct LevelShotOptions {
    int level = 0;
    std::vector<double> times;
};

LevelShotOptions& Options() {
    static LevelShotOptions options;
    return options;
}

// Start-up needs its own time before the level starts; a level that never starts is a failure.
constexpr double kLongestStartup = 60.0;
constexpr double kFrame = 1.0 / 60.0;

void AddShotLevelOptions(CLI::App& root) {
    CLI::App* shot = root.get_subcommand("shot");
    LevelShotOptions& options = Options();
    shot->add_option("--level", options.level,
                     "Start this level as `run --level` does and take the picture in play")
        ->check(CLI::PositiveNumber);
    shot->add_option("--time", options.times,
                     "With --level: seconds after the level starts (default 2); with --sheet effects: "
                     "seconds after each effect's spawn (default its peak); S[,S...]")
        ->delimiter(',')
        ->check(CLI::Range(0.0, 600.0));
}

}  // namespace

bool ShotLevelRequested() { return Options().level > 0; }

const std::vector<double>& ShotTimes() { return Options().times; }

std::string ShotPictureFile(const std::string& out, double seconds, bool several) {
    if (!several) return out;
    std::filesystem::path path(out);
    const std::string stem = path.stem().string() + fmt::format("-{:g}", seconds);
    return (path.parent_path() / (stem + path.extension().string())).string();
}

int ShotLevel(const std::string& out, glm::ivec2 size, const std::string& lang) {
    std::vector<double> times = Options().times;
    if (times.empty()) times.push_back(2.0);
    std::sort(times.begin(), times.end());
    SetLevelRun(Options().level);
    if (!UseLevelRunRecord()) {
        std::fprintf(stderr, "shot: no temporary folder for the level's record\n");
        return 2;
    }
    base::Random::Shared().Seed(static_cast<std::uint32_t>(RunSeed()));
    // The game starts in the device's language, English unless told.
    std::string device = lang.empty() ? "en" : lang;
    std::transform(device.begin(), device.end(), device.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    InstallDefaultServices(device);
    Screen screen(Screen::Mode::Offscreen, size);
    if (!screen.Ok()) return 2;
    if (!ShowScreen("Main")) return 2;
    std::size_t next = 0;
    int written = 0;
    for (double elapsed = 0.0; next < times.size(); elapsed += kFrame) {
        const std::optional<double> started = LevelRunStartedAt();
        if (!started && elapsed > kLongestStartup) {
            std::fprintf(stderr, "shot: level %d did not start within %.0f s\n", Options().level,
                         kLongestStartup);
            return 1;
        }
        const double now = screen.GetWorld().GetTime().TimeSinceStart();
        const bool due = started && now - *started + 1e-9 >= times[next];
        if (due) screen.Render().CaptureNextFrame();
        screen.Frame(kFrame);
        if (screen.QuitRequested()) break;
        if (!due) continue;
        const engine::Image picture = screen.Render().Screenshot();
        const std::string file = ShotPictureFile(out, times[next], times.size() > 1);
        if (picture.width == 0 || !picture.SavePng(file)) {
            std::fprintf(stderr, "shot: could not write %s\n", file.c_str());
            return 2;
        }
        ++written;
        ++next;
    }
    engine::Application::NotifyQuit();
    return written == static_cast<int>(times.size()) ? 0 : 1;
}

// Registers after "shot", beside its other options.
POMVALE_COMMAND("shot level", AddShotLevelOptions)

}  // namespace app
