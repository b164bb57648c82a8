/*
 * Builds the 48-byte client request and reads a server's answer, turning its transmit time into
 * Unix milliseconds once the validity checks have passed.
 */
#include "game/core/time/NtpReply.h"

#include <algorithm>

namespace NTP {

namespace {

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t, NtpReply::kSize> buffer, std::size_t at) {
    return (std::uint32_t{buffer[at]} << 24) | (std::uint32_t{buffer[at + 1]} << 16) |
           (std::uint32_t{buffer[at + 2]} << 8) | std::uint32_t{buffer[at + 3]};
}

}  // namespace

void NtpReply::FillRequest(std::span<std::uint8_t, kSize> buffer) {
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    // Leap, version and mode from the top bits down: 0 * 64 + 3 * 8 + 3 = 27.
    buffer[0] = 27;
}

std::optional<std::int64_t> NtpReply::TransmitUnixMilliseconds(std::span<const std::uint8_t, kSize> buffer,
                                                               std::size_t length) {
    // The span is always full size, so only length tells how many bytes were received.
    if (length < kSize) return std::nullopt;
    int leap = buffer[0] >> 6;
    int mode = buffer[0] & 0x7;
    int stratum = buffer[1];
    if (mode != 4 || stratum == 0 || leap == 3) return std::nullopt;
    std::uint64_t seconds = ReadBigEndian32(buffer, 40);
    std::uint64_t fraction = ReadBigEndian32(buffer, 44);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // The fraction counts units of 2^-32 seconds: 0x80000000 * 1000 >> 32 gives 500 ms.
    std::int64_t milliseconds = static_cast<std::int64_t>(seconds * 1000 + ((fraction * 1000) >> 32));
    return milliseconds - kSecondsFrom1900To1970 * 1000;
}

}  // namespace NTP
