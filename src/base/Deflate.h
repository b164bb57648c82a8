#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace base {

// Raw deflate data (RFC 1951: no zlib or gzip header) of the whole input.
std::vector<std::uint8_t> DeflateRaw(std::span<const std::uint8_t> input);

// Every byte that raw deflate data inflates to; bytes after the end of the deflate stream are
// ignored. Throws std::runtime_error for data that is not valid or ends early.
std::vector<std::uint8_t> InflateRaw(std::span<const std::uint8_t> input);

}  // namespace base
