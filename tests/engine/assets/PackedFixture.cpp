/*
 * Builds a throwaway data folder on the first call and hands back the same path afterwards. The
 * fixture files are copied in, a generated PNG is added, and the real packer runs over the result.
 */
#include "engine/assets/PackedFixture.h"

#include "engine/render/Texture.h"
#include "packer/Packer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace enginetest {
namespace {

// Removes the temporary data folder when the test program ends.
struct TemporaryFolder {
    fs::path path;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

}  // namespace

const fs::path& PackedFixture() {
    // Must be constructed before the folder, whose initialiser fills in its path. Setting that
    // path before creating anything lets the exit clean-up cover a half-built folder too.
    static TemporaryFolder cleanup;
    static const fs::path folder = [] {
        const fs::path root = fs::temp_directory_path() / ("pomvale-assets-" + std::to_string(::getpid()));
        // A leftover folder from an earlier process with the same id would make the copy fail on
        // existing files.
        fs::remove_all(root);
        cleanup.path = root;
        fs::create_directories(root);
        const fs::path sources = root / "assets";
        fs::copy(fs::path(POMVALE_SOURCE_DIR) / "tests/engine/assets/fixtures", sources, fs::copy_options::recursive);

        engine::Image sky;
        sky.width = kSkyWidth;
        sky.height = kSkyHeight;
        sky.pixels.assign(static_cast<std::size_t>(kSkyWidth) * kSkyHeight * 4, 255);
        for (int y = 0; y < kSkyHeight; ++y)
            for (int x = kSkyWidth / 2; x < kSkyWidth; ++x) sky.pixels[(static_cast<std::size_t>(y) * kSkyWidth + x) * 4] = 0;
        fs::create_directories(sources / "background/big/sky");
        const std::vector<std::uint8_t> png = sky.EncodePng();
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the packer reads them.
        std::ofstream(sources / "background/big/sky/sky.bytes", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

        packer::Packer packer(packer::PackerOptions{sources, root / "out", {}, {}});
        const int result = packer.Run();
        EXPECT_EQ(result, 0) << "the fixture bundles must pack";
        return root / "out";
    }();
    return folder;
}

}  // namespace enginetest
