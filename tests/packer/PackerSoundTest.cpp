/*
 * Renders recipes to samples and checks what a listener would notice: clean edges and even
 * loudness for short sounds, a smooth seam for loops, and correct pitch. The tests share one
 * helper that loads a recipe, renders it, and passes it through WAV encoding and decoding, so the
 * assertions see decoded samples and not the synthesiser's direct output.
 */
#include "packer/Diagnostics.h"
#include "packer/SoundRecipe.h"
#include "packer/SoundSynth.h"
#include "packer/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = POMVALE_SOURCE_DIR;
// An amplitude, not a decibel value: 10^(-50/20) is about 0.00316.
constexpr float kMinus50Db = 0.00316f;

// Renders a recipe and reads it back through the WAV the game will load.
std::vector<float> Synthesise(const fs::path& file, packer::SoundRecipe* recipe = nullptr) {
    packer::Diagnostics problems;
    packer::SoundRecipe loaded = packer::SoundRecipe::Load(file, problems);
    // Load problems are recorded as failures without stopping, so the caller still gets samples
    // back. The fatal ASSERT macros cannot be used here, because they need a function that returns
    // void.
    for (const auto& problem : problems.Problems()) ADD_FAILURE() << problem.Text();
    std::vector<float> samples;
    int rate = 0;
    EXPECT_TRUE(packer::WavFile::Decode(packer::WavFile::Encode(packer::SoundSynth::Render(loaded), loaded.sampleRate),
                                        &samples, &rate));
    EXPECT_EQ(rate, loaded.sampleRate);
    if (recipe) *recipe = loaded;
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace

TEST(PackerSound, ShortSoundsStartAndEndInSilenceAtOneLoudness) {
    for (const char* name : {"assets/audios/ui_button.sound", "assets/audios/ui_pop.sound",
                             "tests/packer/fixtures/assets/audios/click.sound"}) {
        SCOPED_TRACE(name);
        packer::SoundRecipe recipe;
        const std::vector<float> samples = Synthesise(kSource / name, &recipe);
        // Also guards the front and back reads below, which are undefined on an empty vector.
        ASSERT_GT(samples.size(), 100u);
        EXPECT_LT(samples.size(), static_cast<size_t>(recipe.sampleRate / 2)) << "a short sound stays short";
        EXPECT_LT(std::abs(samples.front()), kMinus50Db);
        EXPECT_LT(std::abs(samples.back()), kMinus50Db);
        EXPECT_GT(Peak(samples), 0.1f) << "not silent";
        EXPECT_LE(Peak(samples), 0.9f);
        EXPECT_NEAR(packer::SoundSynth::ShortTermLoudness(samples, recipe.sampleRate, false), recipe.loudness, 0.5f);
    }
}

TEST(PackerSound, LoopsJoinTheirEndToTheirStartWithoutAJump) {
    for (const char* name : {"assets/audios/music_home.sound", "tests/packer/fixtures/assets/audios/loop.sound"}) {
        SCOPED_TRACE(name);
        packer::SoundRecipe recipe;
        const std::vector<float> samples = Synthesise(kSource / name, &recipe);
        ASSERT_TRUE(recipe.loop);
        // The length must be exact to the sample, with no release tail added: 8 beats of 0.5 s at
        // 44100 Hz would be 176400 samples.
        ASSERT_EQ(samples.size(), static_cast<size_t>(std::llround(recipe.lengthBeats * recipe.SecondsPerBeat() * recipe.sampleRate)));
        // The step across the seam is no larger than the steps the music takes around it.
        float around = 0;
        for (size_t i = 0; i < 256; ++i) {
            around = std::max(around, std::abs(samples[i + 1] - samples[i]));
            // Walks the same 256 steps backwards from the end. Together the two lines need at
            // least 257 samples.
            around = std::max(around, std::abs(samples[samples.size() - 1 - i] - samples[samples.size() - 2 - i]));
        }
        EXPECT_GT(std::abs(samples.back()), kMinus50Db) << "the fixture rings across the seam, or this shows nothing";
        // The small constant keeps the limit above zero where the music around the seam hardly
        // moves.
        EXPECT_LE(std::abs(samples.front() - samples.back()), around * 1.5f + 1e-4f);
    }
}

TEST(PackerSound, NotesAreTunedToEqualTemperament) {
    EXPECT_FLOAT_EQ(packer::SoundRecipe::NoteFrequency("A4"), 440.0f);
    EXPECT_NEAR(packer::SoundRecipe::NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(packer::SoundRecipe::NoteFrequency("C#5"), packer::SoundRecipe::NoteFrequency("Db5"), 1e-3f);
    // H is not a note name here, and 0 is the answer for a name that cannot be read.
    EXPECT_EQ(packer::SoundRecipe::NoteFrequency("H4"), 0.0f);

    // A held sine at A4 crosses zero 880 times a second.
    const fs::path file = fs::path(POMVALE_BINARY_DIR) / "packer-tests/a4.sound";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "tracks:\n  - {wave: sine, notes: \"A4:1\", envelope: {attack: 0.01, sustain: 1, release: 0.01}}\n";
    packer::SoundRecipe recipe;
    const std::vector<float> samples = Synthesise(file, &recipe);
    int crossings = 0;
    // Skips the first 0.1 s, well past the attack, then counts over half a second, hence 440
    // crossings. A tone one semitone sharp would give about 466.
    const size_t from = recipe.sampleRate / 10, to = from + recipe.sampleRate / 2;
    // Compares each sample's sign with the next one's, so the sample at the window's end is read
    // too and the render must last longer than 0.6 s.
    for (size_t i = from; i < to; ++i) crossings += (samples[i] < 0) != (samples[i + 1] < 0);
    EXPECT_NEAR(crossings, 440, 2);
}
