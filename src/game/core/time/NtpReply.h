#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace NTP {

// The SNTP request and what a reply is worth (48-byte messages, big-endian fields).
class NtpReply {
public:
    static constexpr std::size_t kSize = 48;
    // Seconds from 1900-01-01 to 1970-01-01, both UTC.
    static constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800LL;

    // Leap indicator 0, version 3, mode 3 (client); the rest zero.
    static void FillRequest(std::span<std::uint8_t, kSize> buffer);

    // Unix milliseconds of the transmit time of a reply of `length` bytes, or nothing when the reply
    // carries no usable time: shorter than a whole message, not a server's answer (mode 4), from
    // an unsynchronised server (stratum 0, or leap indicator 3), or with a zero transmit time.
    static std::optional<std::int64_t> TransmitUnixMilliseconds(std::span<const std::uint8_t, kSize> buffer,
                                                                std::size_t length);
};

}  // namespace NTP
