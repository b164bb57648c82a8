/*
 * Builds and reads RIFF bytes by shifting, so the little-endian result does not depend on the
 * machine's byte order. Encode writes one fixed 44-byte header and then the samples; Decode
 * instead walks the chunks, so files with other chunks around the format and the data can be read
 * as well.
 */
#include "packer/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace packer {

namespace {

// Lowest byte first: 0x01020304 goes out as 04 03 02 01.
void Put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}
void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}
// The caller must have checked that four bytes exist at `at`. The cast to unsigned char keeps
// bytes from 0x80 up from being sign-extended over the others.
std::uint32_t Get32(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
std::uint16_t Get16(std::string_view bytes, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

}  // namespace

std::string WavFile::Encode(const std::vector<float>& samples, int sampleRate) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 100 samples make 200 data bytes and a size
    // of 236 in a file of 244.
    Put32(out, 36 + dataSize);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, two for each sample: a rate of 22050 gives 44100.
    Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataSize);
    for (float sample : samples) {
        // Clamping first keeps the value within 16 bits: 1.5 is stored like 1.0, as 32767, and
        // -1.0 as -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return out;
}

bool WavFile::Decode(std::string_view bytes, std::vector<float>* samples, int* sampleRate) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return false;
    size_t at = 12;
    bool format = false;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = Get32(bytes, at + 4);
        at += 8;
        // A chunk that claims more bytes than are left fails here, before its content is read.
        if (at + size > bytes.size()) return false;
        if (id == "fmt ") {
            if (size < 16 || Get16(bytes, at) != 1 || Get16(bytes, at + 2) != 1 || Get16(bytes, at + 14) != 16) return false;
            *sampleRate = static_cast<int>(Get32(bytes, at + 4));
            format = true;
        } else if (id == "data" && format) {
            // A data chunk counts only after a format chunk has been accepted. The division drops
            // an odd last byte.
            samples->resize(size / 2);
            // Dividing by 32768 maps the lowest value, -32768, to exactly -1; a 1.0 written by
            // Encode comes back as 32767/32768.
            for (size_t i = 0; i < samples->size(); ++i)
                (*samples)[i] = static_cast<std::int16_t>(Get16(bytes, at + 2 * i)) / 32768.0f;
            return true;
        }
        // Chunks are padded to an even length, so one of size 5 moves on by 6.
        at += size + (size & 1);
    }
    return false;
}

}  // namespace packer
