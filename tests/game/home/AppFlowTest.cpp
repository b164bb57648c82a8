// The app flow with the runtime, the dialog stack and a player record: what a start opens, which
// queue each way home runs, the quit question, the frame rate, the network samples and the day
// changes on the test's own clocks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/TimeZone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/PopupEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/events/catalogue/TimeEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameTools.h"
#include "game/home/QGameLogic.h"
#include "game/home/buttons/QMenuButtonManager.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/dialogs/QCommonMessageDialog.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"
#include "sdk/native/local/LocalNative.h"

namespace hometest {
namespace {

using Events = std::vector<std::string>;

// Puts a player record and a running QGameLogic into the runtime and writes the bus events it
// listens to as lines of text into events. Comparing whole lists therefore checks the order as
// well as the content. Tests drive the logic by sending events, by stepping frames at 60 a second,
// and by moving clocks or reachability.
class AppFlow : public uitest::UiFixture {
protected:
    AppFlow() {
        record_ = std::make_shared<QUserData>();
        QGameRuntime* runtime = QGameRuntime::Instance();
        // The record goes in before the logic is added, so a player is already there when the
        // logic starts.
        runtime->SetUserData(record_);
        QGameSettings::Instance()->Init();
        logic_ = &runtime->AddLogicActive<QGameLogic>();
        AddDialog("otherui", "Plain");
        auto* bus = QEventManager::Instance();
        // Each listener keeps its own copy of this lambda; the copies hold just the fixture
        // pointer, so they all append to the same events.
        auto say = [this](std::string line) { events.push_back(std::move(line)); };
        listeners_.push_back(
            bus->Listen<GameEvents::EraseDirectlyStart>([say](GameEvents::EraseDirectlyStart* e) {
                say("EraseDirectlyStart " + std::to_string(e->levelId));
            }));
        listeners_.push_back(bus->Listen<GameEvents::GameToHome>([say](GameEvents::GameToHome* e) {
            say("GameToHome " + std::string(base::EnumName(e->reason)));
        }));
        listeners_.push_back(bus->Listen<GameEvents::ShowHomeDone>([say](auto*) { say("ShowHomeDone"); }));
        listeners_.push_back(bus->Listen<GameEvents::PopCondition>([say](GameEvents::PopCondition* e) {
            say("PopCondition " + std::string(base::EnumName(e->condition)));
        }));
        listeners_.push_back(bus->Listen<GameEvents::PlayMusic>([say](GameEvents::PlayMusic* e) {
            say(std::string("PlayMusic ") + (e->isLobby ? "lobby" : "level"));
        }));
        listeners_.push_back(bus->Listen<GameEvents::NetWorkState>([say](GameEvents::NetWorkState* e) {
            say(std::string("NetWorkState ") + (e->disable ? "offline" : "online"));
        }));
        listeners_.push_back(
            bus->Listen<GameEvents::NormalDayRefresh>([say](auto*) { say("NormalDayRefresh"); }));
        listeners_.push_back(
            bus->Listen<GameEvents::NormalDayNotRefresh>([say](auto*) { say("NormalDayNotRefresh"); }));
        listeners_.push_back(
            bus->Listen<GameEvents::LocalDayRefresh>([say](auto*) { say("LocalDayRefresh"); }));
        listeners_.push_back(bus->Listen<GameEvents::GameQuit>([say](auto*) { say("GameQuit"); }));
    }

    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    // The once-a-second samples of a timer started now fall in the middle of each later second.
    void HalfSecond() { RunFrames(30); }
    // Returns the lines that begin with the prefix, in their order. Searching backwards from
    // position 0 can match only at the front of a line. The prefix "Normal" keeps both
    // NormalDayRefresh and NormalDayNotRefresh, so a test can also see that the other one was not
    // sent.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> kept;
        for (const auto& line : events)
            if (line.rfind(prefix, 0) == 0) kept.push_back(line);
        return kept;
    }

    std::shared_ptr<QUserData> record_;
    QGameLogic* logic_ = nullptr;
    std::vector<std::string> events;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

TEST_F(AppFlow, ANewPlayerGoesIntoLevelOneAndAnyOtherOntoHome) {
    record_->SetLevel(1);
    Send(GameEvents::GameStart::Create());
    // The whole list is this one line, so no home event was sent on the way into the level.
    EXPECT_EQ(events, (Events{"EraseDirectlyStart 1"}));

    events.clear();
    record_->SetLevel(17);
    Send(GameEvents::GameStart::Create());
    // No home screen is packed here: its queue still runs as the push would have run it.
    EXPECT_EQ(events, (Events{"GameToHome game_start", "PopCondition game_start", "PlayMusic lobby",
                              "ShowHomeDone"}));
}

TEST_F(AppFlow, EachWayHomeRunsItsQueueOnceTheHomeScreenHasOpened) {
    // The opening lasts 0.3 s, or 18 frames, which makes a gap between the push and its end in
    // which the queue must stay silent.
    AddClip("open", 0.3f);
    AddDialog("home", "Main_Dialog", R"("openAnim": "open", "isFullScreen": true)");
    using Reason = GameEvents::GameToHome::Reason;
    // The reason and the queue do not always share a name: m3_success runs m3_pass. A null queue
    // means that home opens without running one.
    const struct {
        Reason reason;
        const char* queue;
    } cases[] = {{Reason::game_start, "PopCondition game_start"},
                 {Reason::m3_fail, "PopCondition m3_fail"},
                 {Reason::m3_success, "PopCondition m3_pass"},
                 {Reason::none, nullptr}};
    for (const auto& each : cases) {
        SCOPED_TRACE(base::EnumName(each.reason));
        events.clear();
        // Puts something on the stack for home to clear. Without it, the first case would reach a
        // count of 1 even if nothing was cleared.
        Manager().PushDialog("otherui", "Plain");
        Send(GameEvents::GameToHome::Create(each.reason, 0));
        EXPECT_EQ(Only("PopCondition"), Events{}) << "not before the opening ends";
        ASSERT_EQ(Manager().GetDialogCount(), 1) << "the stack is cleared for home";
        EXPECT_EQ(Manager().GetTop()->dialogName(), "Main_Dialog");
        // Half a second, longer than the 0.3 s opening.
        RunFrames(30);
        // The null check comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(Only("PopCondition"), each.queue ? Events{each.queue} : Events{});
        // The lobby music starts for each reason, even for none, which runs no queue.
        EXPECT_EQ(Only("PlayMusic"), Events{"PlayMusic lobby"});
    }
}

TEST_F(AppFlow, HomeRunsAtThirtyFramesAndLevelsAtSixty) {
    // Starting a level first brings the rate to 60, so the 30 afterwards is a real change and not
    // the rate the test began with.
    Send(GameEvents::EraseStartGame::Create(3, {}, nullptr, {}, QGameMode::NORMAL, false));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    Send(GameEvents::GameToHome::Create(GameEvents::GameToHome::Reason::m3_fail, 0));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_TRUE(log_->Contains("[Game Quality]: frameRate=30"));
}

TEST_F(AppFlow, TheQuitQuestionQuitsOnItsButtonAndStaysOnItsCloseButton) {
    AddDialog("otherui", "Common_Message_Dialog", "", "QCommonMessageDialog");
    Send(GameEvents::GameAskForQuit::Create());
    // The cast gives null for a dialog of another type, and the assertion then stops the test
    // before a button is pressed on it.
    auto* box = dynamic_cast<QCommonMessageDialog*>(Manager().GetTop());
    ASSERT_NE(box, nullptr);
    box->OnCloseButton();
    // Gives the closed box two frames to leave the stack before the dialogs are counted.
    RunFrames(2);
    EXPECT_EQ(Only("GameQuit"), Events{});
    EXPECT_EQ(Manager().GetDialogCount(), 0);

    Send(GameEvents::GameAskForQuit::Create());
    // The first box has been closed, so the pointer is fetched again instead of being used past
    // the life of its dialog.
    box = dynamic_cast<QCommonMessageDialog*>(Manager().GetTop());
    ASSERT_NE(box, nullptr);
    box->OnButtonOne();
    EXPECT_EQ(Only("GameQuit"), Events{"GameQuit"});
    // The event only announces the quit; the request to the application is checked separately.
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(AppFlow, ACompletedAvatarPuzzleLightsTheAvatarAndSettingDots) {
    // The button states live in a singleton. They are reset here against dots left by earlier
    // tests, and again at the end for later ones.
    QMenuButtonManager::Reset();
    auto dots = [] {
        return std::pair{QMenuButtonManager::Instance().GetState(MenuButtonId::Avatar).notify,
                         QMenuButtonManager::Instance().GetState(MenuButtonId::Setting).notify};
    };
    Send(GameEvents::ObtainAvatar::Create(4, false));
    EXPECT_EQ(dots(), std::pair(false, false)) << "an avatar bought, not pieced together";
    Send(GameEvents::ObtainAvatar::Create(4, true));
    EXPECT_EQ(dots(), std::pair(true, true));
    QMenuButtonManager::Reset();
}

// One sample a second: "1" reachable, "0" not; the announcements by the sample they came on.
TEST_F(AppFlow, NetworkStatesSettleOnTheThirdEqualSample) {
    // The number after @ is the sample, counted from 1, during which the line came. A sample that
    // differs from the last state only restarts the count, and three more equal ones announce it.
    // In "1111000000" the change is sample 5 and the announcement sample 8. A fresh logic takes
    // online as the last state, so online settles at 3 but offline at 4. Flapping changes at each
    // sample after the first and never gets to three.
    const struct {
        const char* name;
        std::string samples;
        Events expected;
    } cases[] = {
        {"online at start", "11111", {"NetWorkState online@3"}},
        {"offline at start", "000000", {"NetWorkState offline@4"}},
        {"going offline", "1111000000", {"NetWorkState online@3", "NetWorkState offline@8"}},
        {"flapping", "0101010101", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh logic for each case: the counters start at 0 and the last state online.
        engine::Destroy(logic_->SceneObject());
        // A frame between the destruction and the new logic lets the old one go, so that two
        // timers do not sample side by side.
        RunFrames(1);
        logic_ = &QGameRuntime::Instance()->AddLogicActive<QGameLogic>();
        // Reachability is set at the start of each 60-frame step. Shifted by half a second, the
        // timer reads it once in the middle of the step, away from the moment it changes.
        HalfSecond();
        Events seen;
        for (std::size_t i = 0; i < each.samples.size(); ++i) {
            Native().SetReachable(each.samples[i] == '1');
            // Cleared for each sample, so that a line found afterwards belongs to sample i + 1.
            events.clear();
            RunFrames(60);
            for (const auto& line : Only("NetWorkState")) seen.push_back(line + "@" + std::to_string(i + 1));
        }
        EXPECT_EQ(seen, each.expected);
        // IsLongTimeOffline goes by the static counter, so it has to keep pace with the logic's
        // own.
        EXPECT_EQ(QGameTools::disableCount, logic_->disableCount());
    }
}

TEST_F(AppFlow, ThirtyOfflineSamplesSinceTheChangeAreALongTimeOffline) {
    HalfSecond();
    Native().SetReachable(false);
    // Thirty seconds bring thirty samples, of which 29 count: one short of the limit.
    RunFrames(60 * 30);
    EXPECT_EQ(QGameTools::disableCount, 29) << "the first offline sample is the change";
    EXPECT_FALSE(QGameTools::IsLongTimeOffline());
    RunFrames(60);
    EXPECT_TRUE(QGameTools::IsLongTimeOffline());
    Native().SetReachable(true);
    // One online sample ends the long offline time; it does not wait for the equal samples that an
    // announcement needs.
    RunFrames(60);
    EXPECT_FALSE(QGameTools::IsLongTimeOffline());
}

TEST_F(AppFlow, TheGameDayTurnsAtFiveUtcAndOnlyOneTimerFollowsIt) {
    // One day behind the current game day, so the first valid time state has a refresh to report.
    // Before 05:00 UTC the previous date still counts, which is why the record moves to 20231231
    // and not to 20240101.
    record_->SetLastRefreshTime(20231230);
    // 2024-01-01 04:59:58 UTC: the game day is still the 31st.
    QNewTimeUtils::SyncServerTime(1'704'085'198);
    // Takes the server clock to about 04:59:58.5, still a second and a half before the turn.
    HalfSecond();
    Send(TimeProps::TimeState::Create(true, "backend"));
    EXPECT_EQ(Only("Normal"), Events{"NormalDayRefresh"});
    EXPECT_EQ(record_->lastRefreshTime(), 20231231);
    // A second valid state replaces the timer rather than adding one; an invalid one is ignored.
    events.clear();
    Send(TimeProps::TimeState::Create(true, "ntp"));
    Send(TimeProps::TimeState::Create(false, ""));
    // Two states but one line: the valid one finds the current game day already on record, and the
    // invalid one adds nothing.
    EXPECT_EQ(Only("Normal"), Events{"NormalDayNotRefresh"});
    // The day turns within a second of 05:00 on the server's clock, and not before.
    constexpr std::int64_t kFive = 1'704'085'200;
    // Frame numbers of the moment the server clock reaches 05:00 and of the first refresh seen; -1
    // means not yet.
    int crossed = -1, refreshed = -1;
    // Steps single frames to compare the two moments closely, and gives up after 300 so that a
    // missing refresh fails the assertions below instead of looping on.
    for (int frame = 0; frame < 300 && refreshed < 0; ++frame) {
        RunFrames(1);
        if (crossed < 0 && QNewTimeUtils::GetServerTime() >= kFive) crossed = frame;
        if (!Only("NormalDayRefresh").empty()) refreshed = frame;
    }
    ASSERT_GE(crossed, 0);
    ASSERT_GE(refreshed, crossed) << "the day turned before 05:00";
    // A timer that looks once a second can notice the turn up to 60 frames late; one more frame is
    // allowed for the step itself.
    EXPECT_LE(refreshed - crossed, 61);
    EXPECT_EQ(record_->lastRefreshTime(), 20240101);
    // Three more seconds give a leftover second timer, or a repeated refresh on the same day, time
    // to show up as another line.
    RunFrames(180);
    EXPECT_EQ(Only("NormalDayRefresh").size(), 1u) << "one timer, and the day turned once";
    EXPECT_TRUE(logic_->HasGameDayTimer());
}

TEST_F(AppFlow, TheLocalDayTurnsAtLocalMidnight) {
    // The wall clock starts at 2024-01-01 00:00 UTC, which is 19:00 on the 31st in New York.
    base::TimeZone::SetLocal("America/New_York");
    // The same date as the New York clock shows at the start, so no refresh is due before
    // midnight.
    record_->SetLastRefreshLocalTime(20231231);
    HalfSecond();
    // The half second above has brought the clock to 19:00:00.5. Five hours less 1.8 s lead from
    // there to 23:59:58.7.
    wall_->Advance(5LL * 3600 * 1'000'000 - 1'800'000);  // 23:59:58.7 local
    // The step ends at 23:59:59.7, but its single sample falls in the middle, still before
    // midnight. The sample of the next step is the first on the new day.
    RunFrames(60);
    EXPECT_EQ(Only("LocalDayRefresh"), Events{}) << "23:59:59.2";
    RunFrames(60);
    EXPECT_EQ(Only("LocalDayRefresh"), Events{"LocalDayRefresh"}) << "00:00:00.2";
    EXPECT_EQ(record_->lastRefreshLocalTime(), 20240101);
    // Two more samples on the new day find its date on record, so neither may report it again.
    RunFrames(120);
    EXPECT_EQ(Only("LocalDayRefresh").size(), 1u);
}

}  // namespace
}  // namespace hometest
