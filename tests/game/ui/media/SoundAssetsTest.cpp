/*
 * Unpacks every clip of the audio table from the built bundle into a temporary folder and judges
 * the files by the figures sox prints. The fixture does the unpacking before each test, so the
 * tests only walk the clip list and ask for figures, of the whole file or of a trimmed part. Type
 * 1 clips are held to the limits for short sounds, type 0 clips to those for looping music. It
 * needs sox on the path and the game's bundles already built.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

// Listens to the shipped sounds without speakers: every clip the audio table names, as the packer
// built it into bundle "audios", measured by sox.
namespace {

namespace fs = std::filesystem;

// Returns an empty string when the pipe can't be opened. The caller then gets no figures, and a
// figure looked up by a missing name reads as 0.0, which fails the peak limit of -1 dB.
std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// The figures of `sox FILE -n [trim ...] stats` by their names ("Pk lev dB", "RMS lev dB", ...).
std::map<std::string, double> Stats(const fs::path& file, const std::string& trim = "") {
    std::map<std::string, double> figures;
    // sox writes its stats to stderr while popen captures only stdout, hence the 2>&1.
    std::stringstream lines(Run("sox '" + file.string() + "' -n " + trim + " stats 2>&1"));
    std::string line;
    while (std::getline(lines, line)) {
        const auto split = line.find_last_of(' ');
        if (split == std::string::npos || split < 2) continue;
        // The value is the text after the last space and the name is what precedes the padding:
        // "Pk lev dB      -3.01" gives "Pk lev dB" and -3.01. Lines whose last word is no number
        // make stod throw and are skipped.
        std::string name = line.substr(0, line.find_last_not_of(' ', split) + 1);
        try {
            // Digital silence is reported as -inf; the finite -200 still passes "quieter than"
            // checks and keeps means and differences computable.
            figures[name] = line.substr(split + 1) == "-inf" ? -200.0 : std::stod(line.substr(split + 1));
        } catch (const std::exception&) {
        }
    }
    return figures;
}

struct Clip {
    std::string name;
    int type = 1;
    fs::path file;
};

std::vector<Clip> PackedClips(const fs::path& folder) {
    std::ifstream in(fs::path(POMVALE_SOURCE_DIR) / "assets/tables/audio.json");
    auto rows = nlohmann::json::parse(in);
    auto bundle = engine::AssetBundle::Open(fs::path(POMVALE_BINARY_DIR) / "AssetBundles_android/audios.ab", "audios");
    std::vector<Clip> clips;
    // An empty list makes the fixture's SetUp fail with its hint, and gtest then skips the test
    // body.
    if (!bundle) return clips;
    for (const auto& row : rows) {
        Clip clip{row.at("resource").get<std::string>(), row.at("type").get<int>(), {}};
        auto bytes = bundle->ReadEntry(clip.name + ".wav");
        if (!bytes) {
            ADD_FAILURE() << clip.name << " is not packed in bundle audios";
            continue;
        }
        clip.file = folder / (clip.name + ".wav");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // sox opens it.
        std::ofstream(clip.file, std::ios::binary) << *bytes;
        clips.push_back(clip);
    }
    return clips;
}

class SoundAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("pomvale-sounds-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        clips = PackedClips(folder);
        ASSERT_FALSE(clips.empty()) << "build the game's bundles first (scripts/build runs the packer)";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    std::vector<Clip> clips;
};

TEST_F(SoundAssets, EveryClipPeaksBelowFullScaleAndEverySoundIsShortLevelledAndFaded) {
    std::vector<double> levels;
    for (const Clip& clip : clips) {
        auto all = Stats(clip.file);
        const double length = all["Length s"];
        EXPECT_LE(all["Pk lev dB"], -1.0) << clip.name;
        EXPECT_LT(std::abs(all["DC offset"]), 0.01) << clip.name;
        if (clip.type == 1) {
            // Music loops, so its ends are the joint, which the music test checks instead.
            EXPECT_LT(Stats(clip.file, "trim 0 0.002")["Pk lev dB"], -50.0) << clip.name << " starts with a click";
            // A negative trim position counts from the end, so this measures the last 2 ms.
            EXPECT_LT(Stats(clip.file, "trim -0.002")["Pk lev dB"], -50.0) << clip.name << " ends with a click";
            EXPECT_GE(length, 0.05) << clip.name;
            EXPECT_LE(length, 0.6) << clip.name;
            levels.push_back(all["RMS lev dB"]);
        }
    }
    ASSERT_FALSE(levels.empty());
    double mean = 0.0;
    for (double level : levels) mean += level / static_cast<double>(levels.size());
    // The index counts type 1 clips only, in table order, so it is not the row number in the
    // table.
    for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], mean, 3.0) << "sound " << i;
}

TEST_F(SoundAssets, MusicIsLongAndLoopsWithoutASeam) {
    int tracks = 0;
    for (const Clip& clip : clips) {
        if (clip.type != 0) continue;
        ++tracks;
        EXPECT_GE(Stats(clip.file)["Length s"], 45.0) << clip.name;
        const double head = Stats(clip.file, "trim 0 0.25")["RMS lev dB"];
        const double tail = Stats(clip.file, "trim -0.25")["RMS lev dB"];
        EXPECT_NEAR(head, tail, 3.0) << clip.name << ": the loop's two sides differ in loudness";
        std::ifstream in(clip.file, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto wav = engine::AudioClip::FromWav(clip.name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ASSERT_NE(wav, nullptr);
        const auto& samples = wav->Samples();
        // The step across the joint is no bigger than steps inside the music.
        const int joint = std::abs(int(samples.front()) - int(samples.back()));
        int largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(int(samples[i]) - int(samples[i - 1])));
        EXPECT_LE(joint, largest) << clip.name;
        // An absolute cap as well, since one harsh step inside the track would raise the relative
        // limit above.
        EXPECT_LT(joint, 3000) << clip.name;
    }
    EXPECT_EQ(tracks, 5);
}

}  // namespace
