// Extends the shot command with `--level ID|FILE [--moves FILE] [--time S[,S...]]`: the whole game
// starts as `run --level ID` does (a level file plays under no level id), and the picture is taken S
// seconds after the level was sent on its way (2 s unless told). With several times each picture
// goes beside --out with "-S" before its extension. The effects sheet reads the same times.
// With --moves the script's moves are played on the board (see ScriptedMoves.h), the times count
// from the moment the board first waits for the player, and the pictures go side by side, in time
// order, into the one strip at --out.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BundleLookups.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/GameStartup.h"
#include "app/RunLevel.h"
#include "app/Screen.h"
#include "app/ScriptedMoves.h"
#include "base/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace app {
namespace {

struct LevelShotOptions {
    std::string level;
    std::string moves;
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
                     "Start this level (an id, or a level file) as `run --level` does and take the "
                     "picture in play");
    shot->add_option("--moves", options.moves,
                     "With --level: a file of moves to play (SECONDS swap X,Y X,Y | SECONDS tap X,Y | "
                     "SECONDS shuffle); the pictures go into one strip")
        ->check(CLI::ExistingFile);
    shot->add_option("--time", options.times,
                     "With --level: seconds after the level starts (default 2); with --sheet effects: "
                     "seconds after each effect's spawn (default its peak); S[,S...]")
        ->delimiter(',')
        ->check(CLI::Range(0.0, 600.0));
}

// The frames side by side in one picture, a thin dark gap between them.
engine::Image Strip(const std::vector<engine::Image>& frames) {
    constexpr int kGap = 6;
    engine::Image strip;
    for (const engine::Image& frame : frames) {
        strip.width += frame.width + (strip.width > 0 ? kGap : 0);
        strip.height = std::max(strip.height, frame.height);
    }
    strip.pixels.assign(static_cast<std::size_t>(strip.width) * strip.height * 4, 0);
    for (std::size_t i = 3; i < strip.pixels.size(); i += 4) strip.pixels[i] = 255;
    int left = 0;
    for (const engine::Image& frame : frames) {
        for (int y = 0; y < frame.height; ++y)
            std::copy_n(frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * frame.width * 4,
                        frame.width * 4,
                        strip.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * strip.width + left) * 4);
        left += frame.width + kGap;
    }
    return strip;
}

}  // namespace

bool ShotLevelRequested() { return !Options().level.empty(); }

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
    const LevelShotOptions& options = Options();
    const bool digits = std::all_of(options.level.begin(), options.level.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    if (digits && std::atoi(options.level.c_str()) > 0) {
        SetLevelRun(std::atoi(options.level.c_str()));
    } else if (!digits && std::filesystem::is_regular_file(options.level)) {
        SetLevelRunFile(options.level);
    } else {
        std::fprintf(stderr, "shot: --level needs a level id above 0 or a level file, not %s\n",
                     options.level.c_str());
        return 2;
    }
    std::optional<ScriptedPlay> script;
    if (!options.moves.empty()) {
        std::vector<ScriptedMove> moves;
        std::string error;
        if (!LoadScriptedMoves(options.moves, moves, error)) {
            std::fprintf(stderr, "shot: %s\n", error.c_str());
            return 2;
        }
        script.emplace(std::move(moves));
    }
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
    std::vector<engine::Image> frames;
    for (double elapsed = 0.0; next < times.size(); elapsed += kFrame) {
        const std::optional<double> started = LevelRunStartedAt();
        const double now = screen.GetWorld().GetTime().TimeSinceStart();
        // The clock of the pictures: from the level's start, or with a script from the board's rest.
        std::optional<double> clock;
        if (script) {
            const double since = script->Step(now);
            if (script->Ready()) clock = since;
            if (script->Stuck(now)) {
                std::fprintf(stderr, "shot: move %zu of %s was never taken\n", script->Played() + 1,
                             options.moves.c_str());
                return 1;
            }
        } else if (started) {
            clock = now - *started;
        }
        if (!clock && elapsed > kLongestStartup) {
            std::fprintf(stderr, "shot: level %s did not start within %.0f s\n", options.level.c_str(),
                         kLongestStartup);
            return 1;
        }
        const bool due = clock && *clock + 1e-9 >= times[next];
        if (due) screen.Render().CaptureNextFrame();
        screen.Frame(kFrame);
        if (screen.QuitRequested()) break;
        if (!due) continue;
        engine::Image picture = screen.Render().Screenshot();
        if (picture.width == 0) {
            std::fprintf(stderr, "shot: no picture at %g s\n", times[next]);
            return 2;
        }
        ++next;
        if (script) {
            frames.push_back(std::move(picture));
            continue;
        }
        const std::string file = ShotPictureFile(out, times[next - 1], times.size() > 1);
        if (!picture.SavePng(file)) {
            std::fprintf(stderr, "shot: could not write %s\n", file.c_str());
            return 2;
        }
        ++written;
    }
    if (script && frames.size() == times.size()) {
        if (!Strip(frames).SavePng(out)) {
            std::fprintf(stderr, "shot: could not write %s\n", out.c_str());
            return 2;
        }
        written = static_cast<int>(frames.size());
    }
    engine::Application::NotifyQuit();
    return written == static_cast<int>(times.size()) ? 0 : 1;
}

// Registers after "shot", beside its other options.
POMVALE_COMMAND("shot level", AddShotLevelOptions)

}  // namespace app
