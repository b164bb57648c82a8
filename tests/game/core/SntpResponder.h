#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace coretest {

// A time server on 127.0.0.1 at an ephemeral port. Each request it receives is answered by the
// next behaviour of its script (the last one repeats).
class SntpResponder {
public:
    enum class Reply { Good, Silent, Short, ZeroTime, ClientMode, StratumZero, Unsynchronised, Slow };

    // The transmit time that good replies carry: NTP seconds and fraction.
    struct Stamp {
        std::uint32_t seconds = 0;
        std::uint32_t fraction = 0;
    };

    explicit SntpResponder(std::vector<Reply> script, Stamp stamp);
    ~SntpResponder();

    int Port() const { return port_; }
    int Requests() const { return requests_.load(); }

private:
    void Serve();

    int fd_ = -1;
    int port_ = 0;
    std::vector<Reply> script_;
    Stamp stamp_;
    std::atomic<int> requests_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace coretest
