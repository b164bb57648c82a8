#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace packer {

// 16-bit mono PCM WAV, the form the game's mixer loads sound clips in.
class WavFile {
public:
    static std::string Encode(const std::vector<float>& samples, int sampleRate);
    // Samples in [-1, 1]; false when the bytes are not 16-bit mono PCM WAV.
    static bool Decode(std::string_view bytes, std::vector<float>* samples, int* sampleRate);
};

}  // namespace packer
