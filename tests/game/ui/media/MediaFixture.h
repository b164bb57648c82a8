#pragma once

#include "game/core/CoreFixture.h"

#include <filesystem>
#include <string>

namespace mediatest {

// The fixture bundles of tests/game/ui/media/fixtures, packed once per run by the packer, with raw
// pictures added: "background/big/hill" holds a 8 x 6 PNG ("hill.bytes") and
// "background/big/broken" bytes that are no picture.
const std::filesystem::path& PackedMedia();
inline constexpr int kHillWidth = 8;
inline constexpr int kHillHeight = 6;

// A core fixture whose data folder is the packed media, with the null audio back end attached,
// the audio rows of the game's own table and a small English string table loaded.
class MediaFixture : public coretest::CoreFixture {
protected:
    MediaFixture();
    ~MediaFixture() override;

    // Replaces the loaded string table's rows.
    static void LoadStrings(const std::string& json);
    // Runs frames until `seconds` of game time passed.
    void RunSeconds(double seconds, double frame = 1.0 / 60.0);
};

}  // namespace mediatest
