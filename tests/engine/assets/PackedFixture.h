#pragma once

#include <filesystem>

namespace enginetest {

// The bundles of tests/engine/assets/fixtures, packed once per test run by the packer itself
// into a temporary data folder, with a raw picture ("background/big/sky", "sky.bytes") added.
// Returns the data folder, which holds AssetBundles_android/.
const std::filesystem::path& PackedFixture();

// The PNG written as the raw picture: 6 x 4 pixels, opaque red on the left half.
inline constexpr int kSkyWidth = 6;
inline constexpr int kSkyHeight = 4;

}  // namespace enginetest
