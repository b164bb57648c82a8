// The packer's command line:
//   packer --assets DIR --out BUILD_DIR [--schema FILE] [--only BUNDLE]
//   packer check-tables [--assets DIR]   exit 1 on a fault in the table rows, 2 when it cannot run
//   packer check-sounds [--assets DIR]   exit 1 when a sound breaks its limits, 2 when it cannot run
#include "packer/Image.h"
#include "packer/Packer.h"
#include "packer/SoundCheck.h"
#include "tablegen/CheckTables.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Checks every shipped table row against its column list and the assets it names.
int CheckTables(const std::string& assets) {
    // Tested before the check runs, so that a wrong folder gives 2 and is told apart from faulty
    // rows, which give 1.
    if (!std::filesystem::is_directory(std::filesystem::path(assets) / "tables" / "columns")) {
        std::fprintf(stderr, "check-tables: no column lists under %s/tables/columns\n", assets.c_str());
        return 2;
    }
    // Declared outside the try so that it can still be read after it. Whatever the check throws
    // means it could not finish, hence 2 and not 1.
    tablegen::TableCheckReport report;
    try {
        report = tablegen::CheckTables(assets);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "check-tables: %s\n", error.what());
        return 2;
    }
    // Notes go to the standard output and leave the exit code alone; one problem is enough to turn
    // it into 1.
    for (const auto& note : report.notes) std::printf("note: %s\n", note.c_str());
    for (const auto& problem : report.problems) std::fprintf(stderr, "%s\n", problem.Format().c_str());
    if (!report.problems.empty()) {
        std::fprintf(stderr, "check-tables: %zu problem(s)\n", report.problems.size());
        return 1;
    }
    std::printf("check-tables: ok\n");
    return 0;
}

// Renders every sound recipe and prints what each measures; fails on a sound that breaks a limit.
int CheckSounds(const std::string& assets) {
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "check-sounds: no assets folder %s\n", assets.c_str());
        return 2;
    }
    packer::SoundCheckReport report;
    try {
        report = packer::CheckSounds(assets);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "check-sounds: %s\n", error.what());
        return 2;
    }
    // The widths here (28, 5, then four times 8) are those of the row format below; change both
    // together or the columns drift apart.
    std::printf("%-28s %5s %8s %8s %8s %8s\n", "sound", "ms", "peak", "50ms", "first5", "last5");
    // Lengths come in seconds and are shown in whole milliseconds: 0.25 prints as 250. The
    // finished row goes through "%s", so a percent sign in a sound's name is printed as it is.
    for (const packer::SoundMeasure& s : report.sounds)
        std::printf("%s\n", fmt::format("{:<28} {:>5.0f} {:>8.1f} {:>8.1f} {:>8.1f} {:>8.1f}{}", s.name, s.seconds * 1000, s.peakDb,
                                         s.loudnessDb, s.headDb, s.tailDb, s.loop ? "  loop" : "")
                             .c_str());
    std::printf("%s\n", fmt::format("median of the loudest 50 ms: effects {:.1f} dBFS, loops {:.1f} dBFS", report.oneShotMedian,
                                     report.loopMedian)
                             .c_str());
    for (const auto& note : report.notes) std::printf("note: %s\n", note.c_str());
    for (const auto& problem : report.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!report.problems.empty()) {
        std::fprintf(stderr, "check-sounds: %zu problem(s)\n", report.problems.size());
        return 1;
    }
    std::printf("check-sounds: %zu sound(s) ok\n", report.sounds.size());
    return 0;
}

// The exit code is that of Run: 0 when all went well, 1 when a source or bundle failed, 2 when the
// run could not start or was broken off.
int Pack(const packer::PackerOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    packer::Packer packer(options);
    const int result = packer.Run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Problems are held by the packer and printed once Run has returned, so they also appear when
    // it gave up early with 2.
    for (const auto& problem : packer.Problems().Problems()) std::fprintf(stderr, "%s\n", problem.Text().c_str());
    std::printf("%s\n", fmt::format("packer: {} bundle(s) built, {} unchanged, {} problem(s), {:.0f} ms", packer.Built().size(),
                                    packer.Unchanged().size(), packer.Problems().Count(), ms)
                            .c_str());
    return result;
}

// Renders a picture the game wrote as SVG; the game binary does not link the renderer.
int RenderSvg(const std::string& in, const std::string& out) {
    try {
        float width = 0, height = 0;
        packer::Image image = packer::Image::FromSvg(in, 1.0f, &width, &height);
        std::ofstream file(out, std::ios::binary);
        const std::string png = image.EncodePng();
        file.write(png.data(), static_cast<std::streamsize>(png.size()));
        // A file stream does not throw by default. One that failed to open ignores the write and
        // stays in its failed state, which is noticed here.
        if (!file) throw std::runtime_error("cannot write " + out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render-svg: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Turns assets/ into the game's bundles under BUILD_DIR/AssetBundles_android/"};
    packer::PackerOptions options;
    app.add_option("--assets", options.assets, "the asset sources");
    app.add_option("--out", options.out, "the build folder; nothing is written outside it");
    app.add_option("--schema", options.schema, "component schema (JSON) to check templates against");
    app.add_option("--only", options.only, "rebuild this bundle alone");
    // At most one subcommand; with none of them the program packs.
    app.require_subcommand(0, 1);
    // The subcommands have their own variables with a default, so options.assets stays empty
    // unless the user gave it to the packer itself, which the test after parsing relies on.
    std::string checkAssets = "assets";
    CLI::App* check = app.add_subcommand("check-tables", "check every shipped table row: ids, types, enum names and references");
    check->add_option("--assets", checkAssets, "the asset sources")->capture_default_str();
    std::string soundAssets = "assets";
    CLI::App* sounds = app.add_subcommand("check-sounds", "render every sound: peaks, loudness, silent edges, length, audio rows");
    sounds->add_option("--assets", soundAssets, "the asset sources")->capture_default_str();
    std::string svgIn, pngOut;
    CLI::App* render = app.add_subcommand("render-svg", "render one SVG file to a PNG (the game's reports)");
    render->add_option("--in", svgIn, "the SVG file")->required();
    render->add_option("--out", pngOut, "the PNG file")->required();
    try {
        app.parse(argc, argv);
        // The two options cannot be marked as required on the app, because the subcommands run
        // without them. Throwing inside the try sends a missing one down the same path as any
        // other parse error.
        if (!*check && !*sounds && !*render && (options.assets.empty() || options.out.empty()))
            throw CLI::RequiredError("--assets and --out");
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as a ParseError, with code 0. Every other code becomes
        // 2, which keeps 1 free for faults found in the assets.
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    // A subcommand converts to true when it was given on the command line.
    if (*check) return CheckTables(checkAssets);
    if (*sounds) return CheckSounds(soundAssets);
    if (*render) return RenderSvg(svgIn, pngOut);
    return Pack(options);
}
