/*
 * Drives the time routine of QNtpTimeManager against a local UDP responder and checks what
 * QNewTimeUtils then reports. The routine runs on a host component, so it moves on only while a
 * test runs frames. The responder's script decides how each request ends, and its stamp is the
 * time expected back. Server names pass through a resolver that records them in asked_, which
 * shows how far down the list the routine got.
 */
#include "CoreFixture.h"

#include "SntpResponder.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/time/NtpReply.h"
#include "game/core/time/NtpServerSettings.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/time/QNtpTimeManager.h"

#include <arpa/inet.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace coretest {
namespace {

using Reply = SntpResponder::Reply;

// 2024-01-01 00:00:00 UTC in NTP seconds, with half a second of fraction.
constexpr SntpResponder::Stamp kNewYear{static_cast<std::uint32_t>(1'704'067'200LL + 2'208'988'800LL), 1u << 31};

class Host : public QComponentBase {};

class NetworkTime : public CoreFixture {
protected:
    NetworkTime() {
        // Counts the announcements, so a test can tell one from none or from several.
        QEventManager::Instance()->Listen<GameEvents::NetworkTimeAvailable>([this](auto*) { ++available_; });
    }

    // A manager whose servers all resolve to the local responder; every name asked is recorded.
    // Servers that answer get a generous time-out, so that a loaded machine cannot turn a reply
    // into a silence; the silent-server case passes its own short one.
    std::unique_ptr<NTP::QNtpTimeManager> Manager(SntpResponder& responder, std::vector<NTP::RegionURLs> servers,
                                                  std::string country = "US", int receiveTimeoutMs = 2000) {
        auto manager = std::make_unique<NTP::QNtpTimeManager>(country, std::move(servers));
        NTP::NtpQueryOptions options;
        options.port = responder.Port();
        options.receiveTimeoutMs = receiveTimeoutMs;
        // The resolver holds its own share of the list, so the vector lives as long as the
        // callback does.
        auto asked = asked_;
        options.resolve = [asked](const std::string& server, std::string&) -> std::optional<std::uint32_t> {
            asked->push_back(server);
            return INADDR_LOOPBACK;
        };
        manager->SetQueryOptions(options);
        return manager;
    }

    static std::vector<NTP::RegionURLs> TwoServers() { return {{"US", {"first", "second"}}}; }

    void Start(NTP::QNtpTimeManager& manager) { host_.StartRoutine(manager.GetNTPTimeSync()); }
    // Runs frames (and sleeps a little between them, so workers get their replies) until the
    // routine's query is over or a limit is reached.
    void RunWhileRequesting(NTP::QNtpTimeManager& manager, int maxFrames = 2000) {
        // One frame lets the routine begin its query; before that IsRequesting may be false and
        // the loop would end at once.
        RunFrames(1);
        // At 2 ms or more a round, 2000 rounds last at least 4 s, longer than the default time-out
        // of 2000 ms.
        for (int i = 0; i < maxFrames && manager.IsRequesting(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            RunFrames(1);
            ++framesWhileWaiting_;
        }
        // These frames give the routine time to take up the outcome and move on to the next
        // server, which RunQueries relies on.
        RunFrames(2);
    }
    void RunQueries(NTP::QNtpTimeManager& manager, int queries) {
        for (int i = 0; i < queries; ++i) RunWhileRequesting(manager);
    }

    // Must stay declared before host_, whose initialiser adds a component to it.
    engine::GameObject& object_ = engine::GameObject::Create("host");
    Host& host_ = object_.AddComponent<Host>();
    std::shared_ptr<std::vector<std::string>> asked_ = std::make_shared<std::vector<std::string>>();
    int available_ = 0;
    int framesWhileWaiting_ = 0;
};

TEST_F(NetworkTime, AReplyBecomesServerTime) {
    std::array<std::uint8_t, 48> reply{};
    reply[0] = (3 << 3) | 4;
    reply[1] = 2;
    auto put = [&](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) reply[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    };
    put(40, kNewYear.seconds);
    put(44, kNewYear.fraction);
    // A fraction of 2^31 out of 2^32 is half a second, hence the final 500; the seconds lose the
    // 2,208,988,800 between the 1900 and 1970 epochs.
    EXPECT_EQ(NTP::NtpReply::TransmitUnixMilliseconds(reply, 48), 1'704'067'200'500LL);

    SntpResponder responder({Reply::Good}, kNewYear);
    auto manager = Manager(responder, TwoServers());
    Start(*manager);
    RunQueries(*manager, 1);
    EXPECT_TRUE(QNewTimeUtils::isTimeValid());
    // The server time is in whole seconds, so the half second of the stamp does not show.
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 1'704'067'200);
    EXPECT_EQ(QNewTimeUtils::timeSlot(), "ntp");
    EXPECT_EQ(available_, 1);
    // A good reply ends the search: the second server is never asked.
    EXPECT_EQ(*asked_, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(log_->Contains("US first Ture"));
    EXPECT_TRUE(log_->Contains("01/01/2024 00:00:00"));  // the result in the device's zone
    EXPECT_FALSE(log_->Contains("ntp done!"));
}

TEST_F(NetworkTime, ASilentServerTimesOutWhileFramesGoOnAndTheNextAnswers) {
    SntpResponder responder({Reply::Silent, Reply::Good}, kNewYear);
    auto manager = Manager(responder, TwoServers(), "US", 50);
    Start(*manager);
    RunQueries(*manager, 2);
    // A 50 ms silence spans many 2 ms rounds; the low bound leaves room for sleeps that run long.
    EXPECT_GT(framesWhileWaiting_, 3);
    EXPECT_EQ(*asked_, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(log_->Contains("US first False"));
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 1'704'067'200);
}

TEST_F(NetworkTime, RepliesWithoutAUsableTimeCountAsFailures) {
    for (Reply bad : {Reply::Short, Reply::ZeroTime, Reply::ClientMode, Reply::StratumZero, Reply::Unsynchronised}) {
        // Clears the good time of the previous round, which would otherwise satisfy the check
        // below even if this round failed.
        QNewTimeUtils::ResetForTests();
        asked_->clear();
        SntpResponder responder({bad, Reply::Good}, kNewYear);
        auto manager = Manager(responder, TwoServers());
        Start(*manager);
        RunQueries(*manager, 2);
        EXPECT_EQ(asked_->size(), 2u) << static_cast<int>(bad);
        EXPECT_EQ(QNewTimeUtils::GetServerTime(), 1'704'067'200) << static_cast<int>(bad);
    }
}

TEST_F(NetworkTime, OfflineSendsNothingAndWaitsInFortyFiveSecondSteps) {
    SntpResponder responder({Reply::Good}, kNewYear);
    auto manager = Manager(responder, TwoServers());
    Native().SetReachable(false);
    Start(*manager);
    // With one second a frame this is 140 s: waits end at 45, 90 and 135 s, and the fourth runs
    // until 180 s.
    RunFrames(3 * 45 + 5, 1.0);
    EXPECT_EQ(responder.Requests(), 0);
    EXPECT_EQ(manager->QueriesStarted(), 0);
    Native().SetReachable(true);
    RunFrames(35, 1.0);
    EXPECT_EQ(manager->QueriesStarted(), 0);  // still inside its fourth 45 s wait
    // Goes from 175 s to 185 s, past the end of the fourth wait, so the routine finds the network
    // back.
    RunFrames(10, 1.0);
    RunWhileRequesting(*manager);
    EXPECT_EQ(responder.Requests(), 1);
    EXPECT_TRUE(QNewTimeUtils::isTimeValid());
}

TEST_F(NetworkTime, TheDeviceCountryGoesFirst) {
    auto regionsOf = [](const std::string& country) {
        std::string order;
        NTP::QNtpTimeManager manager(country, NTP::DefaultNtpServers());
        for (const auto& region : manager.ServerList()) {
            order += region.region + " ";
        }
        return order;
    };
    // The match ignores case, and the other regions keep their order behind the one moved to the
    // front.
    EXPECT_EQ(regionsOf("jp"), "JP DE KR US SG ID TW HK CN ");
    // An empty country counts as US, while an unlisted one such as FR leaves the default order,
    // with DE first, untouched.
    EXPECT_EQ(regionsOf(""), "US DE KR SG JP ID TW HK CN ");
    EXPECT_EQ(regionsOf("FR"), "DE KR US SG JP ID TW HK CN ");

    std::size_t servers = 0;
    for (const auto& region : NTP::DefaultNtpServers()) servers += region.urlList.size();
    EXPECT_EQ(servers, 31u);
}

TEST_F(NetworkTime, AllServersFailingEndsWithNtpDone) {
    SntpResponder responder({Reply::Silent}, kNewYear);
    auto manager = Manager(responder, TwoServers(), "US", 50);
    Start(*manager);
    // One query for each server; the script's single entry repeats, so both stay silent.
    RunQueries(*manager, 2);
    EXPECT_TRUE(log_->Contains("ntp done!"));
    EXPECT_FALSE(QNewTimeUtils::isTimeValid());
    EXPECT_EQ(available_, 0);
}

TEST_F(NetworkTime, ABackendTimeArrivingMidQueryWinsAndTheRoutineEnds) {
    // A slow reply takes 150 ms against a time-out of 50 ms, so the backend time arrives while the
    // query is still open.
    SntpResponder responder({Reply::Slow}, kNewYear);
    auto manager = Manager(responder, TwoServers(), "US", 50);
    Start(*manager);
    RunFrames(1);
    ASSERT_TRUE(manager->IsRequesting());
    QNewTimeUtils::SyncServerTime(1'800'000'000);
    RunQueries(*manager, 2);
    EXPECT_EQ(QNewTimeUtils::timeSlot(), "backend");
    EXPECT_EQ(QNewTimeUtils::GetServerTime(), 1'800'000'000);
    // Two queries were allowed for, yet the second server was not asked, because a valid time ends
    // the routine.
    EXPECT_EQ(*asked_, (std::vector<std::string>{"first"}));
    // The one announcement belongs to the backend time, as no reply was accepted.
    EXPECT_EQ(available_, 1);
    EXPECT_FALSE(log_->Contains("ntp done!"));
}

}  // namespace
}  // namespace coretest
