/*
 * Encodes an RGBA picture as a PNG in memory and can save it to disk. EncodePng writes the
 * signature, then the header, one block of compressed rows and the end mark, each framed by
 * PutChunk with its length and checksum. It reports failure as an empty vector, which SavePng
 * turns into false before touching the file.
 */
#include "engine/render/Texture.h"

#include "base/Files.h"
#include "base/Log.h"

#include <zlib.h>

#include <array>

namespace engine {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // PNG stores numbers with the high byte first: 1080 becomes 00 00 04 38 in hex.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    const auto crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// Our own encoder over zlib, with fixed settings and no time stamp, so that the same picture
// always gives the same bytes (screenshots are compared byte for byte).
std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    // A buffer shorter than the size claims would be read past its end; a longer one is accepted
    // and its surplus ignored.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4) return out;
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.insert(out.end(), kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    PutChunk(out, "IHDR", header.data(), header.size());

    // Each row filtered with "up", which shrinks smooth pictures well and is cheap.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Each row carries one extra byte in front that names its filter.
    std::vector<std::uint8_t> raw((stride + 1) * height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = raw.data() + (stride + 1) * y;
        const std::uint8_t* src = pixels.data() + stride * y;
        row[0] = y == 0 ? 0 : 2;
        // The difference wraps at 256: 10 below 20 is stored as 246, and a decoder adding 20 gets
        // 266, which is 10 again. The first row has none above it and is stored as it is.
        for (std::size_t x = 0; x < stride; ++x) row[1 + x] = static_cast<std::uint8_t>(y == 0 ? src[x] : src[x] - src[x - stride]);
    }
    // The worst-case size, which compress2 replaces with the real one; the chunk must therefore
    // use packedSize and not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    // The level is one of the fixed settings: changing it can change the bytes of every picture.
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

bool Image::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> bytes = EncodePng();
    if (bytes.empty()) return false;
    // A failed write is logged and returned as false, so callers need no handler for it.
    try {
        base::WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& error) {
        base::Log::Exception("saving " + path, error);
        return false;
    }
    return true;
}

}  // namespace engine
