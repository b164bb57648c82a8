#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

// What one rendered sound measures, read back from the 16-bit WAV the game loads.
struct SoundMeasure {
    std::string name;  // the recipe's file name without ".sound"
    std::string file;
    bool loop = false;
    double seconds = 0;
    float peakDb = -200;      // loudest sample, dBFS
    float loudnessDb = -200;  // loudest 50 ms (RMS), dBFS
    float headDb = -200;      // loudest sample of the first 5 ms, dBFS
    float tailDb = -200;      // loudest sample of the last 5 ms, dBFS
};

// Limits a shipped sound keeps, so that effects sound alike in level and never click or drag.
struct SoundLimits {
    float loudnessSpread = 3.0f;  // dB either side of the median of the sounds of its kind
    float edgeCeiling = -60.0f;   // dBFS the first and last 5 ms of a one-shot stay below
    double longestEffect = 1.2;   // seconds a one-shot may last
    float peakCeiling = -0.1f;    // dBFS, so nothing clips
    float silence = -40.0f;       // dBFS: a peak below this renders as silence
};

struct SoundCheckReport {
    std::vector<SoundMeasure> sounds;
    float oneShotMedian = -200;  // dBFS, loudest 50 ms
    float loopMedian = -200;
    std::vector<std::string> problems;  // "file: message"
    std::vector<std::string> notes;
};

// Renders every *.sound under `assets` and measures it against the limits. Loops (music) are
// compared with each other and skip the edge and length limits, which a seamless loop cannot
// keep. With an audio table (assets/tables/audio.json), every row must name a recipe of the
// "audios" bundle, the one the game plays from; recipes that no row names are noted.
SoundCheckReport CheckSounds(const std::filesystem::path& assets, const SoundLimits& limits = {});

// The same measures for one rendered sound.
SoundMeasure MeasureSound(const std::vector<float>& samples, int sampleRate);

}  // namespace packer
