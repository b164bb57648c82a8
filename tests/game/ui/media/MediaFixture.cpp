/*
 * The first fixture of a process builds a packed media folder in the temporary directory, and
 * later fixtures reuse it. Each constructor then points the global asset library, audio system,
 * tables and singletons at known data, and the destructor shuts down or empties part of that
 * again. Because this state is global, tests in one process have to run one after another.
 */
#include "MediaFixture.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Texture.h"
#include "game/config/QTableManager.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/audio/QAudioLogic.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "packer/Packer.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace mediatest {
namespace {

struct TemporaryFolder {
    fs::path path;
    ~TemporaryFolder() {
        // The overload with an error code is used so that a failed removal does not throw out of a
        // destructor at exit.
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

void WriteBytes(const fs::path& file, const void* data, std::size_t size) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

const fs::path& PackedMedia() {
    // It is declared ahead of the folder and given its path before any copying, so the files are
    // removed at exit even if the packing throws.
    static TemporaryFolder cleanup;
    static const fs::path folder = [] {
        // The process id keeps test processes running side by side apart; the removal below clears
        // what an earlier process with the same id left.
        const fs::path root = fs::temp_directory_path() / ("pomvale-media-" + std::to_string(::getpid()));
        fs::remove_all(root);
        cleanup.path = root;
        const fs::path sources = root / "assets";
        fs::create_directories(sources);
        fs::copy(fs::path(POMVALE_SOURCE_DIR) / "tests/game/ui/media/fixtures", sources, fs::copy_options::recursive);
        engine::Image hill;
        hill.width = kHillWidth;
        hill.height = kHillHeight;
        // Four bytes a pixel: 8 * 6 * 4 = 192.
        hill.pixels.assign(static_cast<std::size_t>(kHillWidth) * kHillHeight * 4, 200);
        const auto png = hill.EncodePng();
        WriteBytes(sources / "background/big/hill/hill.bytes", png.data(), png.size());
        const std::string junk = "not a picture";
        WriteBytes(sources / "background/big/broken/broken.bytes", junk.data(), junk.size());
        packer::Packer packer(packer::PackerOptions{sources, root / "out", {}, {}});
        EXPECT_EQ(packer.Run(), 0) << "the media fixture must pack";
        return root / "out";
    }();
    return folder;
}

MediaFixture::MediaFixture() {
    engine::AssetLibrary::SetDataFolder(PackedMedia());
    engine::AudioSystem::StartWith(engine::CreateNullAudioBackend());
    engine::AudioSystem::Attach(World());
    QTableManager::Instance().GetAudio();
    // The manager hands its tables out as const, so the rows are replaced in place and code that
    // asks the manager sees them.
    const_cast<QTableAudio&>(QTableManager::Instance().GetAudio())
        .LoadTable(ReadText(fs::path(POMVALE_SOURCE_DIR) / "assets/tables/audio.json"));
    LoadStrings(R"([{"id": "TID_UI_GAME_NAME", "value": "Pomvale"}])");
    QLocalizationManager::ResetForTests();
    QAudioLogic::SetRuntimeManager(nullptr);
    CommonUtils::ResetPictureCacheForTests();
}

MediaFixture::~MediaFixture() {
    engine::AudioSystem::Shutdown();
    engine::AssetLibrary::Reset();
    LoadStrings("[]");
}

void MediaFixture::LoadStrings(const std::string& json) {
    const_cast<QTableString&>(QTableManager::Instance().GetString()).LoadTable(json);
}

void MediaFixture::RunSeconds(double seconds, double frame) {
    // Adding 0.5 rounds to the nearest frame. Plain truncation could lose one when the division
    // lands just below a whole number: 0.9 seconds at 60 frames a second must give 54.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    RunFrames(frames, frame);
}

}  // namespace mediatest
