/*
 * Runs the `shot` command, which draws a screen offscreen for some frames and saves it as a PNG.
 * Shot checks the size and hands over to ShotLevel or ShotAt; ShotAt takes one picture, or one for
 * each time of the effects sheet. Reported problems, unknown names and the wanted height wait in
 * function-local statics until this path reads them. In ShotAt, exit code 1 means a reported
 * problem or an unknown screen, and 2 a screen or a file that failed.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/BundleLookups.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/Screen.h"
#include "base/Log.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

struct ShotOptions {
    std::string templateName;
    std::string out;
    int frames = 2;
    std::string size = "1080x1920";
    std::string lang;
};

std::vector<std::string>& Problems() {
    static std::vector<std::string> problems;
    return problems;
}

std::function<float()>& HeightSource() {
    static std::function<float()> source;
    return source;
}

// The picture's height for a screen that asked for more canvas units than the reference height;
// one canvas unit is size.x / 1080 pixels wide and as high.
int RequestedPixelHeight(glm::ivec2 size) {
    // With no source set, 0 units fall under the reference height and the size stays as asked. For
    // 540x960 and 2400 units, ceil(2400 * 540 / 1080) gives 1200 pixels. The max keeps the picture
    // from getting shorter than --size.
    const float units = HeightSource() ? HeightSource()() : 0.0f;
    if (units <= engine::RectTransform::kCanvasSize.y) return size.y;
    return std::max(size.y, static_cast<int>(std::ceil(units * static_cast<float>(size.x) /
                                                       engine::RectTransform::kCanvasSize.x)));
}

int ShotAt(const ShotOptions& options, glm::ivec2 size) {
    Screen screen(Screen::Mode::Offscreen, size);
    if (!screen.Ok()) return 2;
    // Screens show their texts in a language, English unless told.
    SetUpShotLanguage(options.lang.empty() ? "EN" : options.lang);
    // The effects sheet is shown at each time asked for, each picture beside --out.
    std::vector<double> times;
    if (options.templateName == kEffectSheetScene) times = ShotTimes();
    std::sort(times.begin(), times.end());
    const bool timed = !times.empty();
    // The -1 stands for "no time" and gives the loop its one pass for an ordinary screen.
    if (!timed) times.push_back(-1.0);
    if (timed) SetEffectSheetTime(times.front());
    // An unknown name does not stop the command here: the loop reports it, with the known
    // templates, once the first pass has run its frames.
    if (!ShowScreen(options.templateName)) ReportUnknownScreen(options.templateName);
    for (std::size_t pass = 0; pass < times.size(); ++pass) {
        // The times are sorted, so this step is zero or more: from 0.5 to 1.2 the sheet moves on
        // by 0.7.
        if (pass > 0) AdvanceEffectSheet(times[pass] - times[pass - 1]);
        // Layout settles a frame after it is built, so the picture is taken on the last frame.
        const int frames = options.frames < 1 ? 1 : options.frames;
        for (int frame = 0; frame < frames; ++frame) {
            // The capture has to be asked for before the frame that it should catch is drawn.
            if (frame + 1 == frames) screen.Render().CaptureNextFrame();
            screen.Frame(1.0 / 60.0);
        }
        if (!Problems().empty()) {
            for (const std::string& problem : Problems()) std::fprintf(stderr, "shot: %s\n", problem.c_str());
            return 1;
        }
        if (AnyUnknownScreen()) {
            std::string known;
            for (const std::string& name : KnownTemplates()) known += "\n  " + name;
            std::fprintf(stderr, "shot: the bundles know these templates:%s\n", known.c_str());
            return 1;
        }
        const engine::Image picture = screen.Render().Screenshot();
        const std::string file = ShotPictureFile(options.out, times[pass], timed && times.size() > 1);
        if (picture.width == 0 || !picture.SavePng(file)) {
            std::fprintf(stderr, "shot: could not write %s\n", file.c_str());
            return 2;
        }
    }
    return 0;
}

int Shot(const ShotOptions& options) {
    glm::ivec2 size;
    if (!ParseSize(options.size, size)) {
        std::fprintf(stderr, "shot: --size must be WIDTHxHEIGHT\n");
        return 2;
    }
    if (ShotLevelRequested()) return ShotLevel(options.out, size, options.lang);
    return ShotAt(options, {size.x, RequestedPixelHeight(size)});
}

std::vector<std::string>& Unknown() {
    static std::vector<std::string> unknown;
    return unknown;
}

}  // namespace

void ReportUnknownScreen(const std::string& name) { Unknown().push_back(name); }
bool AnyUnknownScreen() { return !Unknown().empty(); }
void ReportShotProblem(const std::string& problem) { Problems().push_back(problem); }
void SetShotHeightSource(std::function<float()> units) { HeightSource() = std::move(units); }

void AddShotCommand(CLI::App& root) {
    // CLI11 writes into these fields and runs the callback after this function has returned; the
    // lambda's copy of the pointer keeps them alive until then.
    auto shot = std::make_shared<ShotOptions>();
    CLI::App* command = root.add_subcommand("shot", "One screen to a PNG");
    command->add_option("--template", shot->templateName, "Scene or template to show")->required();
    command->add_option("--out", shot->out, "PNG to write")->required();
    command->add_option("--frames", shot->frames, "Frames to run before the picture");
    command->add_option("--size", shot->size, "Picture size, WIDTHxHEIGHT");
    command->add_option("--lang", shot->lang,
                        "Language of the texts: a game code (RU, CHS) or a device language (ru, zh-TW)");
    command->callback([shot] { CommandLine::SetExitCode(Shot(*shot)); });
}

POMVALE_COMMAND("shot", AddShotCommand)

}  // namespace app
