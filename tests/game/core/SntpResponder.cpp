/*
 * Answers time requests over UDP from one background thread, following a script of good, faulty,
 * late or missing replies. The constructor binds the socket and starts the thread, Serve handles
 * one request at a time, and the destructor ends the loop. The owner and the thread share the
 * atomic stop flag and request counter.
 */
#include "SntpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <stdexcept>

namespace coretest {

namespace {

// Network order puts the highest byte first: 0x01020304 is written as 1, 2, 3, 4.
void PutBigEndian32(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

}  // namespace

SntpResponder::SntpResponder(std::vector<Reply> script, Stamp stamp) : script_(std::move(script)), stamp_(stamp) {
    fd_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below finds out which.
    local.sin_port = 0;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0) {
        throw std::runtime_error("cannot bind the test time server");
    }
    socklen_t length = sizeof(local);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length);
    port_ = ntohs(local.sin_port);
    // Receiving gives up after 20 ms, so the loop can notice stop_ without traffic.
    timeval poll{0, 20'000};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &poll, sizeof(poll));
    // Started last, because Serve uses the socket, script and stamp at once.
    thread_ = std::thread([this] { Serve(); });
}

SntpResponder::~SntpResponder() {
    stop_ = true;
    // Joining before the close keeps the thread from using a closed descriptor.
    thread_.join();
    close(fd_);
}

void SntpResponder::Serve() {
    while (!stop_) {
        std::array<std::uint8_t, 48> packet{};
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        ssize_t got = recvfrom(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got <= 0) continue;
        int index = requests_.fetch_add(1);
        // With two entries, requests 0, 1, 2 use entries 0, 1, 1; an empty script always answers
        // well.
        Reply reply = script_.empty() ? Reply::Good : script_[std::min<std::size_t>(index, script_.size() - 1)];
        if (reply == Reply::Silent) continue;
        if (reply == Reply::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(150));

        std::array<std::uint8_t, 48> answer{};
        answer[0] = (0 << 6) | (3 << 3) | 4;  // no leap warning, version 3, server
        answer[1] = 1;                        // stratum 1
        PutBigEndian32(&answer[40], stamp_.seconds);
        PutBigEndian32(&answer[44], stamp_.fraction);
        std::size_t size = answer.size();
        switch (reply) {
        // Ends before the transmit time, which begins at byte 40.
        case Reply::Short: size = 20; break;
        case Reply::ZeroTime: std::fill(answer.begin() + 40, answer.end(), std::uint8_t{0}); break;
        case Reply::ClientMode: answer[0] = (3 << 3) | 3; break;
        case Reply::StratumZero: answer[1] = 0; break;
        // Sets both leap bits, turning 0x1C into 0xDC.
        case Reply::Unsynchronised: answer[0] |= 3 << 6; break;
        default: break;
        }
        sendto(fd_, answer.data(), size, 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    }
}

}  // namespace coretest
