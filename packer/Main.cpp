// The packer's command line: packer --assets DIR --out BUILD_DIR [--schema FILE] [--only BUNDLE].
#include "packer/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Turns assets/ into the game's bundles under BUILD_DIR/AssetBundles_android/"};
    packer::PackerOptions options;
    app.add_option("--assets", options.assets, "the asset sources")->required();
    app.add_option("--out", options.out, "the build folder; nothing is written outside it")->required();
    app.add_option("--schema", options.schema, "component schema (JSON) to check templates against");
    app.add_option("--only", options.only, "rebuild this bundle alone");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    const auto start = std::chrono::steady_clock::now();
    packer::Packer packer(options);
    const int result = packer.Run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const auto& problem : packer.Problems().Problems()) std::fprintf(stderr, "%s\n", problem.Text().c_str());
    std::printf("%s\n", fmt::format("packer: {} bundle(s) built, {} unchanged, {} problem(s), {:.0f} ms", packer.Built().size(),
                                    packer.Unchanged().size(), packer.Problems().Count(), ms)
                            .c_str());
    return result;
}
