#include "base/Deflate.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace base {
namespace {

// Negative window bits select raw deflate in zlib.
constexpr int kRawWindowBits = -15;

}  // namespace

std::vector<std::uint8_t> DeflateRaw(std::span<const std::uint8_t> input) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflate: cannot start");
    }
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate: output did not fit");
    return out;
}

std::vector<std::uint8_t> InflateRaw(std::span<const std::uint8_t> input) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawWindowBits) != Z_OK) throw std::runtime_error("inflate: cannot start");
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[16384];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            std::string message = stream.msg ? stream.msg : (result == Z_BUF_ERROR ? "data ends early" : "invalid data");
            inflateEnd(&stream);
            throw std::runtime_error("inflate: " + message);
        }
        out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace base
