/*
 * Checks audio playback by running world frames by hand and comparing what a WavTap recorded with
 * the clips that were played. Most of the tests use a null back end, where time moves by the step
 * given to RunFrame, so lengths and samples can be compared closely. The last test uses the mixer
 * back end instead and has to wait in real time. A tap records from the moment it is attached, so
 * the tests attach it just before the stretch they want to measure.
 */
#include "base/Files.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/PackedFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavTap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <thread>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A world whose frames drive the null back end, as in a headless run.
class EngineAudio : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::StartWith(CreateNullAudioBackend());
        AudioSystem::Attach(world);
        // The volume is set through a static call and one test lowers it to 0.5, so every test
        // starts by putting it back to full.
        AudioSystem::SetListenerVolume(1.0f);
    }
    // Runs before the world member is destroyed, so audio shuts down while the sources still
    // exist.
    void TearDown() override { AudioSystem::Shutdown(); }

    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto& source = GameObject::Create("source").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }

    // Points the asset library at the packed bundles just for this load, then sets it to the build
    // folder. The caller's shared pointer keeps the clip alive after that.
    std::shared_ptr<const AudioClip> Packed(const char* name) {
        AssetLibrary::SetDataFolder(enginetest::PackedFixture());
        auto clip = AssetLibrary::OpenBundle("audios")->LoadSound(name);
        AssetLibrary::SetDataFolder(POMVALE_BINARY_DIR);
        return clip;
    }

    World world;
};

// Makes a mono 440 Hz sine. The frame count is seconds * 44100 cut to a whole number, so 0.5 s
// gives 22050 frames, and a level of 0.5 peaks near 16383.
std::shared_ptr<const AudioClip> Tone(float seconds, float level = 0.5f) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(level * 32767 * std::sin(2 * 3.14159265 * 440 * i / 44100.0));
    return AudioClip::FromSamples("tone", 44100, 1, std::move(samples));
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The peak level in dBFS that sox measures over a stretch of a WAV file ("trim" arguments; "2s" is
// two samples).
double SoxPeakDb(const fs::path& file, const std::string& trim) {
    // sox prints its statistics on the error stream, so that is redirected into the pipe.
    const std::string command = "sox '" + file.string() + "' -n " + trim + " stats 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // NaN compares false with everything, so a failed measurement fails both the "greater" and the
    // "less" expectations.
    if (!pipe) return NAN;
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(R"(Pk lev dB\s+(-?inf|-?[0-9.]+))"))) {
        ADD_FAILURE() << "sox said: " << output;
        return NAN;
    }
    // Digital silence is reported as "-inf", which passes a "below -50" check and fails the "not
    // silent" one.
    return match[1] == "-inf" ? -INFINITY : std::stod(match[1]);
}

}  // namespace

TEST_F(EngineAudio, ASourcePlaysForItsClipsLength) {
    auto& once = MakeSource(Tone(0.5f));
    auto& looping = MakeSource(Tone(0.2f), true);
    once.Play();
    looping.Play();
    double elapsed = 0.0;
    // The 2 s limit ends the loop even if the source never stops.
    while (once.IsPlaying() && elapsed < 2.0) {
        world.RunFrame(kFrame);
        elapsed += kFrame;
    }
    // Playback can only be seen to end on a frame boundary, hence one frame of tolerance. The tiny
    // extra absorbs rounding from adding up the steps.
    EXPECT_NEAR(elapsed, 0.5, kFrame + 1e-9);
    EXPECT_TRUE(looping.IsPlaying()) << "a loop goes on past its length";
    EXPECT_LT(looping.Time(), 0.2f);
    looping.Stop();
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_FALSE(once.IsPlaying());
}

TEST_F(EngineAudio, AClipDroppedByItsCacheWhileASourcePlaysKeepsPlaying) {
    // Music released while the same track was started again on another source.
    std::map<std::string, std::shared_ptr<const AudioClip>> cache{{"Audios/tone", Tone(0.3f)}};
    // A weak pointer sees whether the clip is alive without keeping it so.
    std::weak_ptr<const AudioClip> watched = cache["Audios/tone"];
    auto& released = MakeSource(cache["Audios/tone"], true);
    auto& restarted = MakeSource(cache["Audios/tone"]);
    released.Play();
    world.RunFrame(0.1);
    restarted.Play();
    released.Stop();
    released.SetClip(nullptr);
    // With the first source and the cache both cleared, the restarted source is the last owner of
    // the clip.
    cache.erase("Audios/tone");
    EXPECT_FALSE(watched.expired());

    WavTap tap;
    tap.Attach();
    world.RunFrame(0.1);
    EXPECT_TRUE(restarted.IsPlaying());
    EXPECT_GT(Peak(tap.Samples()), 8000) << "the dropped clip is still heard";
    // 0.1 s has played already and 20 frames add 0.33 s, which takes the 0.3 s clip past its end.
    for (int i = 0; i < 20; ++i) world.RunFrame(kFrame);
    EXPECT_FALSE(restarted.IsPlaying());
    restarted.SetClip(nullptr);
    EXPECT_TRUE(watched.expired()) << "once its last source lets go, the clip is freed";
}

TEST_F(EngineAudio, ASynthesisedLoopsSeamHasNoJump) {
    auto loop = Packed("loop");
    ASSERT_TRUE(loop);
    const std::size_t length = loop->FrameCount();
    auto& source = MakeSource(loop, true);
    WavTap tap;
    // Attached before Play, so that the first recorded frame is the clip's first frame and the
    // indices below line up.
    tap.Attach();
    source.Play();
    while (tap.Samples().size() / 2 < length + length / 2) world.RunFrame(kFrame);
    const std::vector<std::int16_t> heard = tap.Samples();

    // What plays across the end is the clip's end followed by its start, sample for sample.
    std::size_t mismatches = 0;
    // The tap holds left and right samples in turn, so frame i sits at i * 2 and i * 2 + 1. Past
    // the end, i % length wraps: i = length is compared with clip frame 0.
    for (std::size_t i = 0; i < length + length / 2; ++i)
        if (heard[i * 2] != loop->At(i % length, 0) || heard[i * 2 + 1] != loop->At(i % length, 0)) ++mismatches;
    EXPECT_EQ(mismatches, 0u);
    int largestStep = 0;
    for (std::size_t i = 1; i < length; ++i) largestStep = std::max(largestStep, std::abs(loop->At(i, 0) - loop->At(i - 1, 0)));
    // The first frame of the second pass minus the last frame of the first pass.
    const int seamStep = std::abs(heard[length * 2] - heard[(length - 1) * 2]);
    EXPECT_LE(seamStep, largestStep) << "the seam jumps no more than the music itself";
}

TEST_F(EngineAudio, TheTapOfAClickIsNotSilentAndStartsAndEndsQuiet) {
    auto click = Packed("click");
    ASSERT_TRUE(click);
    auto& source = MakeSource(click);
    WavTap tap;
    tap.Attach();
    source.Play();
    while (source.IsPlaying()) world.RunFrame(kFrame);
    tap.Detach();
    // Exactly what played, so that silence after the end cannot hide a click at the end.
    std::vector<std::int16_t> heard = tap.Samples();
    ASSERT_GE(heard.size() / 2, click->FrameCount());
    // The last world frame may run on past the clip, so the recording is cut to the clip's frames,
    // two samples for each.
    heard.resize(click->FrameCount() * 2);
    const fs::path file = fs::temp_directory_path() / ("pomvale-click-" + std::to_string(::getpid()) + ".wav");
    base::WriteAtomically(file, EncodeWav(heard, tap.SampleRate(), 2));
    EXPECT_GT(SoxPeakDb(file, ""), -20.0) << "not silent";
    EXPECT_LT(SoxPeakDb(file, "trim 0 2s"), -50.0) << "starts below -50 dBFS";
    EXPECT_LT(SoxPeakDb(file, "trim -2s"), -50.0) << "ends below -50 dBFS";
    fs::remove(file);
}

TEST_F(EngineAudio, ChannelsGrowOnDemandAndTheListenerVolumeScalesTheMix) {
    // Forty equal tones add up in phase. At level 0.01 each peaks at 327, so the sum is about
    // 13080 and stays under the 16-bit limit of 32767; a clipped mix would not halve with the
    // volume.
    auto clip = Tone(1.0f, 0.01f);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) sources.push_back(&MakeSource(clip));
    for (AudioSource* source : sources) source->Play();
    EXPECT_EQ(AudioSystem::ChannelsInUse(), 40);
    EXPECT_GE(AudioSystem::Device().ChannelCount(), 40);
    WavTap tap;
    tap.Attach();
    world.RunFrame(0.05);
    const int full = Peak(tap.Samples());
    AudioSystem::SetListenerVolume(0.5f);
    tap.Detach();
    // A second tap keeps the louder samples out of the quieter peak. Both stretches last 0.05 s,
    // or 22 periods of the tone, so each one reaches a full peak.
    WavTap quieter;
    quieter.Attach();
    world.RunFrame(0.05);
    EXPECT_TRUE(std::all_of(sources.begin(), sources.end(), [](AudioSource* s) { return s->IsPlaying(); }));
    EXPECT_NEAR(Peak(quieter.Samples()), full / 2, full / 50 + 2);
    world.Destroy(sources.front()->Owner());
    world.RunFrame(kFrame);
    EXPECT_EQ(AudioSystem::ChannelsInUse(), 39) << "a destroyed source gives its channel back";
}

// The SDL2_mixer back end on the dummy driver that CI has in place of a sound card.
TEST(EngineAudioMixer, PlaysAClickThroughTheDummyDriver) {
    // The final 0 leaves a driver already chosen in the environment in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioSystem::Start(AudioSystem::Backend::Mixer);
    ASSERT_STREQ(AudioSystem::Device().Name(), "mixer");
    World world;
    AudioSystem::Attach(world);
    auto& source = GameObject::Create("source").AddComponent<AudioSource>();
    source.SetClip(Tone(0.15f));
    WavTap tap;
    tap.Attach();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // This back end plays in real time, so the loop sleeps between frames, and a wall-clock
    // deadline stops it from hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (source.IsPlaying() && std::chrono::steady_clock::now() < until) {
        world.RunFrame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    tap.Detach();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_GT(Peak(tap.Samples()), 8000) << "the mix reached the tap";
    // There is no fixture here to shut the audio system down.
    AudioSystem::Shutdown();
}
