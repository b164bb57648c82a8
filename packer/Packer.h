#pragma once

#include "packer/Diagnostics.h"

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct PackerOptions {
    std::filesystem::path assets;  // the sources, one folder per bundle
    std::filesystem::path out;     // the build folder; the packer writes nothing outside it
    std::filesystem::path schema;  // the component schema, or empty to leave components unchecked
    std::string only;              // one bundle to rebuild, or empty for all
};

// Turns the asset sources into the bundles under <out>/AssetBundles_android/ and their manifest.
// A bundle whose sources (and the packer) have not changed since the last run is left alone, so
// a run with nothing to do writes no file.
class Packer {
public:
    // Changing what the packer writes changes this, which rebuilds every bundle.
    static constexpr int kVersion = 3;
    static constexpr const char* kFolder = "AssetBundles_android";

    explicit Packer(PackerOptions options);

    // 0 when every bundle is built, 1 when a check failed, 2 when the packer could not run.
    int Run();

    const Diagnostics& Problems() const { return diagnostics_; }
    const std::vector<std::string>& Built() const { return built_; }
    const std::vector<std::string>& Unchanged() const { return unchanged_; }

private:
    struct Source;
    struct Bundle;

    bool Discover(std::vector<Bundle>& bundles);
    std::string InputHash(const Bundle& bundle) const;
    bool Build(const Bundle& bundle, const std::filesystem::path& file, std::string* assetsJson);

    PackerOptions options_;
    Diagnostics diagnostics_;
    std::vector<std::string> built_;
    std::vector<std::string> unchanged_;
    std::vector<std::string> spriteNames_;
    std::vector<std::filesystem::path> templateFiles_;
    std::string schemaSource_;
};

}  // namespace packer
