/*
 * Converts between WAV bytes and 16-bit sample clips. FromWav walks the file's chunks, decodes the
 * samples and hands them to FromSamples, which builds the clip and keeps only whole frames.
 * EncodeWav writes the reverse, a plain PCM file that FromWav can read. Numbers are assembled byte
 * by byte as little-endian, so neither the host's byte order nor the alignment of the input
 * matters.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

namespace engine {
namespace {

// The top byte is widened to unsigned before the shift, because as a promoted int a value of 128
// or more would reach the sign bit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void PutU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

}  // namespace

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::uint8_t* bytes, std::size_t size) {
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return nullptr;
    int channels = 0, rate = 0, bits = 0, format = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // Chunks are walked by their stated sizes, each checked against what is left of the file.
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t chunk = U32(bytes + at + 4);
        // The loop condition guarantees at + 8 <= size, so this subtraction cannot wrap.
        if (chunk > size - at - 8) return nullptr;
        const std::uint8_t* body = bytes + at + 8;
        // The fields read below reach byte 15 of the body. A shorter "fmt " chunk is passed over,
        // leaving format at 0, which the check after the loop refuses.
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && chunk >= 16) {
            format = U16(body);
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            data = body;
            dataSize = chunk;
        }
        // Chunks are padded to an even length: a 5-byte body advances by 8 + 5 + 1 = 14. If the
        // pad is absent at the end of the file, the loop simply ends.
        at += 8 + chunk + (chunk & 1);
    }
    // Format 1 is uncompressed PCM. Chunks may come in either order, so this waits until the whole
    // file has been walked.
    if (format != 1 || bits != 16 || (channels != 1 && channels != 2) || rate <= 0 || rate > 384000 || !data) return nullptr;
    // Rounds down to whole frames: 11 bytes of stereo give 5 samples, then 2 frames, so 4 samples
    // are kept.
    std::vector<std::int16_t> samples(dataSize / 2 / channels * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(U16(data + 2 * i));
    return FromSamples(std::move(name), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                  std::vector<std::int16_t> samples) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2)) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    samples.resize(samples.size() / channels * channels);
    clip->samples_ = std::move(samples);
    return clip;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    std::string out = "RIFF";
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The RIFF size excludes its own 8-byte header: 4 for "WAVE", 24 for the "fmt " chunk and 8
    // for the "data" header make 36. Four samples give 36 + 8 = 44, in a file of 52 bytes.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutU32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
