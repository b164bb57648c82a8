#pragma once

#include <vector>

namespace packer {

struct SoundRecipe;

// Renders a sound recipe to mono samples in [-1, 1]. Everything is a function of the recipe
// alone (noise comes from a fixed seed), so the same recipe gives the same file on every machine.
class SoundSynth {
public:
    static std::vector<float> Render(const SoundRecipe& recipe);

    // The level that loudness is set by: the loudest 50 ms window's RMS, in dBFS (reading round
    // the end when the sound loops). Short clicks and long loops so come out equally loud.
    static float ShortTermLoudness(const std::vector<float>& samples, int sampleRate, bool loop);
};

}  // namespace packer
