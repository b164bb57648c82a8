#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// The width and height that a PNG or JPEG file declares, read from its header without decoding,
// so that a picture from the web can be refused before it costs memory. Nothing when the bytes
// are neither.
std::optional<std::pair<int, int>> PictureHeaderSize(const std::uint8_t* bytes, std::size_t size);
