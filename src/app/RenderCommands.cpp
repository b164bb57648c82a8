#include "app/RenderCommands.h"

#include "app/CommandLine.h"
#include "app/Screen.h"
#include "base/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"

#include <cstdio>
#include <memory>
#include <sstream>

namespace app {

namespace {

struct RunOptions {
    bool headless = false;
    int frames = 0;
    std::string size = "540x960";
};

struct ShotOptions {
    std::string templateName;
    std::string out;
    int frames = 2;
    std::string size = "1080x1920";
    std::string lang;
};

bool ParseSize(const std::string& text, glm::ivec2& size) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream in(text);
    if (!(in >> w >> x >> h) || (x != 'x' && x != 'X') || w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    size = {w, h};
    return true;
}

// Puts a named screen in the world: a scene built in code, else a template from the bundles.
bool Show(const std::string& name) {
    if (engine::SceneManager::HasScene(name)) {
        engine::SceneManager::LoadScene(name);
        return true;
    }
    // TODO(feature): templates from the bundles through the asset loader (engine/assets).
    base::Log::Errorf("no scene or template named \"{}\"", name);
    return false;
}

int Run(const RunOptions& options) {
    glm::ivec2 size;
    if (!ParseSize(options.size, size)) return 2;
    Screen screen(options.headless ? Screen::Mode::Headless : Screen::Mode::Window, size);
    if (!screen.Ok()) return 2;
    if (engine::SceneManager::HasScene("home")) engine::SceneManager::LoadScene("home");
    // The frame loop: a fixed 60 Hz frame time keeps runs repeatable; the window paces itself.
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        screen.Frame(1.0 / 60.0);
        if (screen.QuitRequested()) break;
    }
    return engine::Application::ExitCode();
}

int Shot(const ShotOptions& options) {
    glm::ivec2 size;
    if (!ParseSize(options.size, size)) {
        std::fprintf(stderr, "shot: --size must be WIDTHxHEIGHT\n");
        return 2;
    }
    // TODO(feature): --lang selects the strings once the localisation tables are wired in.
    Screen screen(Screen::Mode::Offscreen, size);
    if (!screen.Ok()) return 2;
    if (!Show(options.templateName)) return 2;
    // Layout settles a frame after it is built, so the picture is taken on the last frame.
    const int frames = options.frames < 1 ? 1 : options.frames;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame + 1 == frames) screen.Render().CaptureNextFrame();
        screen.Frame(1.0 / 60.0);
    }
    const engine::Image picture = screen.Render().Screenshot();
    if (picture.width == 0 || !picture.SavePng(options.out)) {
        std::fprintf(stderr, "shot: could not write %s\n", options.out.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

void RegisterRenderCommands(CommandLine& commandLine) {
    commandLine.Register([](CLI::App& root) {
        auto run = std::make_shared<RunOptions>();
        CLI::App* command = root.add_subcommand("run", "the game in a window");
        command->add_flag("--headless", run->headless, "no window: a null device that still lays out");
        command->add_option("--frames", run->frames, "stop after this many frames");
        command->add_option("--size", run->size, "window size, WIDTHxHEIGHT");
        command->callback([run] { std::exit(Run(*run)); });

        auto shot = std::make_shared<ShotOptions>();
        CLI::App* shotCommand = root.add_subcommand("shot", "one screen to a PNG");
        shotCommand->add_option("--template", shot->templateName, "scene or template to show")->required();
        shotCommand->add_option("--out", shot->out, "PNG to write")->required();
        shotCommand->add_option("--frames", shot->frames, "frames to run before the picture");
        shotCommand->add_option("--size", shot->size, "picture size, WIDTHxHEIGHT");
        shotCommand->add_option("--lang", shot->lang, "language of the texts");
        shotCommand->callback([shot] { std::exit(Shot(*shot)); });
    });
}

}  // namespace app
