/*
 * Reads the declared picture size straight from the file's leading bytes. PNG is tried first, at
 * fixed offsets; other input must begin with the JPEG start marker and is then walked segment by
 * segment. Each read is preceded by a check against the given size, so truncated input ends in
 * nullopt.
 */
#include "game/ui/pictures/PictureHeader.h"

#include <cstring>

namespace {
std::uint32_t Big32(const std::uint8_t* p) {
    // Widened before shifting, since a byte of 0x80 or more shifted by 24 would overflow int.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
int Big16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }
}  // namespace

std::optional<std::pair<int, int>> PictureHeaderSize(const std::uint8_t* bytes, std::size_t size) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature (8), chunk length (4), "IHDR" (4), width (4) and height (4).
    if (size >= 24 && std::memcmp(bytes, kPng, 8) == 0 && std::memcmp(bytes + 12, "IHDR", 4) == 0) {
        const std::uint32_t w = Big32(bytes + 16), h = Big32(bytes + 20);
        if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
        return std::pair{static_cast<int>(w), static_cast<int>(h)};
    }
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    // Walks the JPEG segments to the first start-of-frame, which holds the picture's size.
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        // Extra 0xFF bytes may pad a marker; step over one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const int length = Big16(bytes + at + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie in the range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) return std::nullopt;
            const int h = Big16(bytes + at + 5), w = Big16(bytes + at + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return std::pair{w, h};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20.
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}
