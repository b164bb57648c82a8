// `pomvale editor`: the level editor in a window of its own. Its input goes through SDL's event
// queue like a designer's mouse; `--at` puts scripted clicks into that queue, so that tests and
// pictures drive the real window.

#include <spawn.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/Screen.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/EventSystem.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/imgui/ImGuiLayer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlWindow.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/tools/editor/QEditorEraseDialog.h"
#include "game/tools/editor/QEditorEraseMapBoard.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/QUIRoot.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace app {
namespace {

struct EditorOptions {
    std::string level;
    std::string size = "1600x900";
    std::string levelsDir = "assets/levels";
    std::string prefsDir;
    std::string assetsDir;
    bool offscreen = false;
    // Zero or less sets no limit: the loop then ends on a quit step, a failed step or a request to
    // close the window.
    int frames = 0;
    std::vector<std::string> at;
};

// One scripted step: at SECONDS, click a panel button by its label, click a board cell, take a
// picture or quit.
struct Step {
    // Counted in simulated time, frame number over 60, not by the clock.
    double seconds = 0.0;
    std::string verb;
    std::string argument;
};

// Splits off the first two words and keeps the rest of the line whole, so a label may hold spaces:
// "1.5 click Save As" gives 1.5, "click" and "Save As". An unknown verb, or a missing argument for
// anything but quit, gives nullopt.
std::optional<Step> ParseStep(const std::string& text) {
    std::istringstream in(text);
    Step step;
    if (!(in >> step.seconds >> step.verb)) return std::nullopt;
    std::getline(in >> std::ws, step.argument);
    // EditorRun::Start handles any verb it does not test by name as "cell", so a new verb needs an
    // entry here and a branch there.
    static const std::set<std::string> kVerbs = {"click", "cell", "rdrag", "type", "shot", "quit"};
    if (!kVerbs.count(step.verb)) return std::nullopt;
    if (step.verb != "quit" && step.argument.empty()) return std::nullopt;
    return step;
}

// The font and the panels' scale follow the window: one ImGui point is one window pixel.
void FitPanels(engine::ImGuiLayer& layer) {
    // The factor is 1920 over the window's height: 900 pixels give about 2.13. The max keeps a
    // height of 0 from dividing by zero.
    const glm::ivec2 pixels = engine::RenderDevice::Current()->OutputSize();
    layer.SetDisplay(glm::vec2(pixels), 1920.0f / static_cast<float>(std::max(1, pixels.y)));
}

// Plays scripted steps around the frame loop: Start runs before a frame and notes what is to be
// done, AfterFrame carries it on once the frame is over. There is one slot each for a picture, a
// press and a drag, so steps of one kind need room between them: a click holds its slot for two
// frames, a drag for twelve.
class EditorRun {
public:
    EditorRun(Screen& screen, QMatch3Editor::QEditorEraseDialog& dialog) : screen_(screen), dialog_(dialog) {}

    // Starts a step; false ends the run with a failure.
    bool Start(const Step& step) {
        if (step.verb == "quit") {
            quit_ = true;
            return true;
        }
        if (step.verb == "shot") {
            shot_ = step.argument;
            // The capture is asked for before the frame is drawn; AfterFrame then fetches and
            // saves the picture.
            screen_.Render().CaptureNextFrame();
            return true;
        }
        if (step.verb == "type") {
            std::printf("editor type %s\n", step.argument.c_str());
            engine::sdl::SdlEvents::PushText(step.argument);
            return true;
        }
        glm::vec2 point;
        if (step.verb == "rdrag") {
            glm::vec2 from, by;
            // All four numbers are required: "800,450 -120,0" starts at 800,450 and, the second
            // pair being an offset, ends at 680,450.
            if (std::sscanf(step.argument.c_str(), "%f,%f %f,%f", &from.x, &from.y, &by.x, &by.y) != 4)
                return false;
            std::printf("editor rdrag %s\n", step.argument.c_str());
            drag_ = Drag{from, by, 0};
            return true;
        }
        if (step.verb == "click") {
            auto it = dialog_.buttonRects().find(step.argument);
            if (it == dialog_.buttonRects().end()) {
                std::fprintf(stderr, "editor: no button \"%s\" on screen\n", step.argument.c_str());
                return false;
            }
            // The rectangle holds two opposite corners, x,y and z,w, so the click lands in the
            // middle: 100,40,180,60 gives 140,50.
            point = {(it->second.x + it->second.z) / 2.0f, (it->second.y + it->second.w) / 2.0f};
        } else {
            int x = 0, y = 0;
            if (std::sscanf(step.argument.c_str(), "%d,%d", &x, &y) != 2) return false;
            QEditorEraseMapBoard* board = dialog_.controller().eraseMapBoard();
            // Without a board or a gui layer the cell has no place on screen, and the step fails
            // the run.
            if (!board || !dialog_.gui) return false;
            const glm::vec3 world = board->Coordinate2WordPos(QCoordinate(x, y));
            point = dialog_.gui->ToPoint(glm::vec2(world));
        }
        std::printf("editor %s %s at %.0f,%.0f\n", step.verb.c_str(), step.argument.c_str(), point.x,
                    point.y);
        // Only the motion is sent now. The button waits for AfterFrame, so that the panels have
        // seen the pointer at this place for a frame before the press.
        engine::sdl::SdlEvents::PushMouseMotion(point, false);
        press_ = point;
        pressFrames_ = 0;
        return true;
    }

    // The press goes down a frame after the pointer arrives and comes up a frame later.
    void AfterFrame() {
        if (!shot_.empty()) {
            const engine::Image picture = screen_.Render().Screenshot();
            // A picture that cannot be taken or written is reported, but the run goes on and its
            // exit code stays the same.
            if (picture.width == 0 || !picture.SavePng(shot_))
                std::fprintf(stderr, "editor: could not write %s\n", shot_.c_str());
            shot_.clear();
        }
        if (drag_) StepDrag();
        if (!press_) return;
        ++pressFrames_;
        if (pressFrames_ == 1) engine::sdl::SdlEvents::PushMouseButton(*press_, true);
        if (pressFrames_ == 2) {
            engine::sdl::SdlEvents::PushMouseButton(*press_, false);
            press_.reset();
        }
    }
    bool quit() const { return quit_; }

private:
    // A right-button drag: press, ten moves a frame apart, release.
    struct Drag {
        glm::vec2 from;
        glm::vec2 by;
        int frame;
    };
    // Sends one event per frame: frame 0 presses, 1 to 10 move, 11 releases. With from 100,200 and
    // by 50,0 the first move goes to 105,200 and the tenth to 150,200, where the release follows.
    void StepDrag() {
        Drag& drag = *drag_;
        constexpr int kSteps = 10;
        if (drag.frame == 0) engine::sdl::SdlEvents::PushMouseButton(drag.from, true, true);
        if (drag.frame > 0 && drag.frame <= kSteps)
            engine::sdl::SdlEvents::PushMouseMotion(
                drag.from + drag.by * (static_cast<float>(drag.frame) / kSteps), false);
        if (drag.frame == kSteps + 1) {
            engine::sdl::SdlEvents::PushMouseButton(drag.from + drag.by, false, true);
            // The reset destroys the Drag that the local reference names, so the function must
            // return before the increment below.
            drag_.reset();
            return;
        }
        ++drag.frame;
    }
    std::optional<Drag> drag_;

    Screen& screen_;
    QMatch3Editor::QEditorEraseDialog& dialog_;
    std::string shot_;
    std::optional<glm::vec2> press_;
    int pressFrames_ = 0;
    bool quit_ = false;
};

// Returns 2 when the editor cannot start, 1 when the level does not load or a scripted step fails,
// and 0 otherwise. Sizes and steps are checked before any window or game object is created.
int RunEditor(const EditorOptions& options) {
    glm::ivec2 size;
    if (!ParseSize(options.size, size)) {
        std::fprintf(stderr, "editor: --size must be WIDTHxHEIGHT\n");
        return 2;
    }
    std::vector<Step> steps;
    for (const std::string& text : options.at) {
        std::optional<Step> step = ParseStep(text);
        if (!step) {
            std::fprintf(
                stderr,
                "editor: --at needs 'SECONDS click LABEL|cell X,Y|rdrag X,Y DX,DY|type TEXT|shot FILE|quit', "
                "not '%s'\n",
                text.c_str());
            return 2;
        }
        steps.push_back(*step);
    }
    // Must come before DataFolder is read for the error log below.
    if (!options.prefsDir.empty()) base::Preferences::SetDataFolder(options.prefsDir);
    // LoadLevelTables has already said why it failed, so no message is added here.
    if (!LoadLevelTables(options.assetsDir)) return 2;
    Screen screen(options.offscreen ? Screen::Mode::Offscreen : Screen::Mode::Window, size);
    if (!screen.Ok()) {
        std::fprintf(stderr,
                     "editor: no window (use --offscreen or SDL_VIDEODRIVER=offscreen without a display)\n");
        return 2;
    }
    QNewResourceManager::Instance()->Init();
    QMatch3::QEraseManager::Init();
    engine::GameObject::Create("ElementPool").AddComponent<QMatch3::QEraseElementPool>();
    // A test play runs the game's own screens: the HUD and the continue offer on the UI root,
    // the loading overlay of the prompt layer, and the touches that reach them.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.SetActive(false);
    canvas.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
    canvas.AddComponent<engine::Canvas>();
    QUIRoot::Build(canvas).LoadTemplate("otherui", "Common_Prompt_Layer");

    engine::GameObject& root = engine::GameObject::Create("LevelEditor");
    auto& layer = root.AddComponent<engine::ImGuiLayer>();
    layer.SetFontSize(18.0f);
    FitPanels(layer);
    auto& dialog = root.AddComponent<QMatch3Editor::QEditorEraseDialog>();
    // These fields are filled in before Init and the first draw; EditorRun also needs gui to turn
    // a board cell into a point on screen.
    dialog.gui = &layer;
    dialog.levelFolder = options.levelsDir;
    dialog.errorLogFolder = base::Preferences::DataFolder();
    // The desktop's viewer shows the error log; the path goes as an argument of its own, never
    // through a shell.
    if (!options.offscreen)
        dialog.openErrorLog = [](const std::filesystem::path& file) {
            const std::string path = file.string();
            // posix_spawnp takes non-const pointers, hence the casts; path is a named local so
            // that its text outlives the call.
            char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(path.c_str()), nullptr};
            pid_t pid = 0;
            if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
                base::Log::Warning("editor: no desktop viewer for " + path);
        };
    // The panel callback tests this Ref at each draw instead of relying on the plain reference to
    // the component.
    engine::Ref<QMatch3Editor::QEditorEraseDialog> editor(&dialog);
    layer.SetPanels([editor] {
        if (editor) editor->DrawGui();
    });
    dialog.Init();
    if (!options.level.empty() && !dialog.LoadFile(options.level)) {
        std::fprintf(stderr, "editor: %s: %s\n", options.level.c_str(), dialog.tipText().c_str());
        return 1;
    }

    EditorRun run(screen, dialog);
    std::size_t next = 0;
    bool typing = false;
    constexpr double kFrame = 1.0 / 60.0;
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        // Time comes from the frame number, so a script plays the same on a slow machine: a step
        // at 0.5 starts before frame 30. The small tolerance below absorbs rounding in the
        // product.
        const double now = frame * kFrame;
        // Only the front step is tested, so steps start in the order given: one at 1 second listed
        // after one at 2 seconds waits for the latter. Several due steps start in the same frame.
        while (next < steps.size() && steps[next].seconds <= now + 1e-9)
            if (!run.Start(steps[next++])) return 1;
        // Repeated each frame so that the panels follow a resized window.
        FitPanels(layer);
        // Typed text reaches the window only while a text box of the panels has the focus.
        if (screen.Window() && layer.WantsTextInput() != typing) {
            typing = !typing;
            screen.Window()->SetTextInput(typing);
        }
        screen.Frame(kFrame);
        // Runs before the quit test, so a picture asked for in the same frame as a quit is still
        // written.
        run.AfterFrame();
        if (run.quit() || screen.QuitRequested()) break;
    }
    if (dialog.tipShown()) std::printf("editor tip: %s\n", dialog.tipText().c_str());
    std::printf("editor level: %s\n", dialog.fileName().empty() ? "#新文件" : dialog.fileName().c_str());
    // Reached only when the loop ends normally; the early returns above skip this save.
    base::Preferences::SaveShared();
    return 0;
}

void AddEditorCommand(CLI::App& root) {
    // CLI11 writes into these fields during parsing, after this function has returned; the
    // callback's copy of the pointer keeps them alive until then.
    auto options = std::make_shared<EditorOptions>();
    CLI::App* command = root.add_subcommand(
        "editor", "The level editor: paint a level's cells, layers and pieces and save its file");
    // A path that does not exist is refused while parsing, so the program exits 2; a file that
    // exists but does not load makes RunEditor return 1.
    command->add_option("--level", options->level, "Level file to open")->check(CLI::ExistingFile);
    command->add_option("--size", options->size, "Window size, WIDTHxHEIGHT (default 1600x900)");
    command->add_option(
        "--levels-dir", options->levelsDir,
        "Folder of the level files that the file dialogs, random and find start from (assets/levels)");
    command->add_option("--prefs-dir", options->prefsDir,
                        "Folder of the preferences (the remembered level folder)");
    command->add_flag("--offscreen", options->offscreen, "Draw without a window (pictures and tests)");
    command->add_option("--frames", options->frames,
                        "End after this many frames (0: when the window closes)");
    command->add_option(
        "--at", options->at,
        "A scripted step through SDL's event queue: 'SECONDS click LABEL' (a panel button), "
        "'SECONDS cell X,Y' (a board cell), 'SECONDS rdrag X,Y DX,DY' (a right-button drag), "
        "'SECONDS type TEXT' (typed into the focused text box), 'SECONDS shot FILE.png', 'SECONDS quit'");
    AddAssetsDirOption(*command, options->assetsDir);
    // The whole editor session runs inside the parse call of CommandLine::Run, which then returns
    // the code set here.
    command->callback([options] { CommandLine::SetExitCode(RunEditor(*options)); });
}

POMVALE_COMMAND("editor", AddEditorCommand)

}  // namespace
}  // namespace app
