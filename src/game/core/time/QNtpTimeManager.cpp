/*
 * Asks time servers for the time one after another and hands the first answer to QNewTimeUtils as
 * server time. A routine on the main thread walks the server list and starts a detached worker for
 * each query, since name lookup and receive both block. Worker and routine share one
 * NtpQueryState: the routine raises isRequesting, the worker stores its result and clears it, and
 * only then does the routine read the result. A failed query leaves gotNtpTime false, which sends
 * the routine on to the next server.
 */
#include "game/core/time/QNtpTimeManager.h"

#include "base/DateTime.h"
#include "base/Log.h"
#include "engine/scene/Component.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/NtpReply.h"
#include "game/core/time/NtpServerSettings.h"
#include "game/core/time/QNewTimeUtils.h"
#include "sdk/native/Native.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

namespace NTP {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal takes the length of the second
    // range from the first.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::optional<std::uint32_t> ResolveWithSystem(const std::string& server, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int code = getaddrinfo(server.c_str(), nullptr, &hints, &found);
    if (code != 0 || !found) {
        error = gai_strerror(code);
        return std::nullopt;
    }
    // Converted to host byte order, which Query expects of options.resolve too, as it applies
    // htonl to either result.
    std::uint32_t address = ntohl(reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return address;
}

// Closes the socket on every path of a query.
struct Socket {
    // -1 means no socket was opened, so the destructor has nothing to close.
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

// The query itself; a failure comes back as its reason.
std::optional<std::int64_t> Query(const std::string& server, const NtpQueryOptions& options, std::string& error) {
    std::array<std::uint8_t, NtpReply::kSize> buffer{};
    NtpReply::FillRequest(buffer);

    auto address = options.resolve ? options.resolve(server, error) : ResolveWithSystem(server, error);
    if (!address) return std::nullopt;

    Socket socket;
    socket.fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (socket.fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    timeval timeout{};
    timeout.tv_sec = options.receiveTimeoutMs / 1000;
    // The remainder goes into tv_usec, which must stay below one million: 2500 ms becomes 2 s and
    // 500000 us.
    timeout.tv_usec = (options.receiveTimeoutMs % 1000) * 1000;
    setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));

    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(options.port));
    remote.sin_addr.s_addr = htonl(*address);
    // Connecting a UDP socket sends nothing; it fixes the peer, so send needs no address and recv
    // takes datagrams from that address and port only.
    if (connect(socket.fd, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) != 0 ||
        send(socket.fd, buffer.data(), buffer.size(), 0) != static_cast<ssize_t>(buffer.size())) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    ssize_t received = recv(socket.fd, buffer.data(), buffer.size(), 0);
    if (received < 0) {
        error = errno == EAGAIN || errno == EWOULDBLOCK ? "receive timed out" : std::strerror(errno);
        return std::nullopt;
    }
    // The received length is passed along because the buffer still holds the request's bytes
    // beyond a short reply.
    auto milliseconds = NtpReply::TransmitUnixMilliseconds(buffer, static_cast<std::size_t>(received));
    if (!milliseconds) error = fmt::format("no usable time in a reply of {} bytes", received);
    return milliseconds;
}

// The parameters are taken by value so that the coroutine frame owns them across its suspensions,
// even if the manager is gone by then.
engine::Routine RunQueries(std::vector<RegionURLs> servers, std::shared_ptr<NtpQueryState> state,
                           NtpQueryOptions options, std::shared_ptr<int> queriesStarted) {
    for (const RegionURLs& region : servers) {
        for (const std::string& server : region.urlList) {
            // Checked before each server, so the routine also ends when the backend's time arrived
            // during a wait.
            if (state->gotNtpTime || QNewTimeUtils::isTimeValid()) co_return;
            while (!sdk::NativeService::Get().IsInternetReachable()) co_await engine::WaitSeconds(45.0);
            // Raised before the thread exists; raised later, the wait below could see false and
            // pass before the worker had run, or overwrite the worker's clear and never end.
            state->isRequesting.store(true, std::memory_order_relaxed);
            ++*queriesStarted;
            std::thread(QNtpTimeManager::GetNetworkTime, state, region.region, server, options).detach();
            while (state->isRequesting.load(std::memory_order_acquire)) co_await engine::WaitNextFrame();
            if (state->gotNtpTime) QNewTimeUtils::SyncNtpTime(state->ntpUTCTimeStamp);
        }
    }
    // Reached with a valid time when the last server answered; the warning is for a list that ran
    // out without one.
    if (state->gotNtpTime || QNewTimeUtils::isTimeValid()) co_return;
    base::Log::Warning("ntp done!");
}

}  // namespace

QNtpTimeManager::QNtpTimeManager() : QNtpTimeManager(sdk::NativeService::Get().GetCountryCode(), DefaultNtpServers()) {}

QNtpTimeManager::QNtpTimeManager(const std::string& countryCode, std::vector<RegionURLs> servers)
    : _ntpUrlList(std::move(servers)) {
    std::string country = countryCode.empty() ? "US" : countryCode;
    // Stable, so the other regions keep their order: CN, US, DE with country "us" becomes US, CN,
    // DE.
    std::stable_partition(_ntpUrlList.begin(), _ntpUrlList.end(),
                          [&](const RegionURLs& region) { return EqualsIgnoreCase(region.region, country); });
}

void QNtpTimeManager::GetNTPTimeAsync() {
    // Only an existing runtime hosts the routine: asking for one here would create it and start the
    // whole game.
    QGameRuntime* runtime = QGameRuntime::Existing();
    if (!runtime) {
        base::Log::Warning("[NTP] no runtime to run the network time routine on");
        return;
    }
    runtime->StartRoutine(GetNTPTimeSync());
}

// The list and options are copied, so a later SetQueryOptions does not reach a routine already
// created; the state and the counter stay shared.
engine::Routine QNtpTimeManager::GetNTPTimeSync() { return RunQueries(_ntpUrlList, _state, _options, _queriesStarted); }

void QNtpTimeManager::GetNetworkTime(std::shared_ptr<NtpQueryState> state, std::string countryCode, std::string server,
                                     NtpQueryOptions options) {
    std::string error;
    auto milliseconds = Query(server, options, error);
    if (!milliseconds) {
        // The query runs alone, so the count is the worker's until it clears isRequesting.
        if (state->failedServers++ == 0)
            base::Log::Warning(countryCode + " " + server + " False" + error + " (the other time servers are tried quietly)");
        // Cleared on failure as well, or the routine would wait on this server forever.
        state->isRequesting.store(false, std::memory_order_release);
        return;
    }
    base::DateTime time = base::DateTime::FromUnixMilliseconds(*milliseconds);
    state->ntpUnixMilliseconds = *milliseconds;
    state->ntpUTCTimeStamp = time.ToUnixSeconds();
    state->ntpLocalTime = time.ToLocal();
    base::Log::Warning(countryCode + " " + server + " Ture");
    base::Log::Warning(state->ntpLocalTime.Format("MM/dd/yyyy HH:mm:ss"));
    state->gotNtpTime = true;
    state->isRequesting.store(false, std::memory_order_release);
}

}  // namespace NTP
