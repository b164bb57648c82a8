/*
 * Checks in what order the event bus calls its listeners, what happens when they change during a
 * dispatch, and how event objects are reused. A table of scenarios feeds one parameterised test:
 * each scenario adds named listeners to a Scene, sends Ping events and is judged by the log of
 * calls. The EventBusPool tests cover what such a log cannot show, such as object identity, log
 * entries and provided values. CoreFixture clears singletons and the pool around each test, so
 * listener counts start from nothing.
 */
#include "CoreFixture.h"

#include "engine/scene/GameObject.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventBase.h"
#include "game/core/events/QGameEventComponent.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace coretest {
namespace {

struct Ping : QGameEventBase<Ping> {
    int round = 0;
    static EventPtr<Ping> Create(int round) {
        auto event = QGameEventBase::Create();
        // The object may come from the pool with the fields of its last use, so the value has to
        // be set on each call. The inherited Create without arguments leaves the old round in
        // place.
        event->round = round;
        return event;
    }
    using QGameEventBase::Create;
};

// An observable value that counts its live objects, so a value handed to one listener is seen
// to be freed rather than kept or leaked.
struct Level : QGameEventBase<Level> {
    // Counts pooled spares as well as objects in use. The fixture does not reset it, so a Level
    // that outlived its test would shift the count for later ones.
    inline static int alive = 0;
    int value = 0;
    Level() { ++alive; }
    ~Level() override { --alive; }
    static EventPtr<Level> Create(int value) {
        auto event = QGameEventBase::Create();
        event->value = value;
        return event;
    }
};

// What one scenario sees: the bus, a call log, and listeners by name.
struct Scene {
    QEventManager& bus;
    engine::World& world;
    std::vector<std::string> calls;
    std::map<std::string, QEventManager::ListenerPtr> listeners;

    void Call(const std::string& what) { calls.push_back(what); }

    // A listener of Ping that logs "<name><round>" and then runs `extra`.
    void Add(const std::string& name, std::function<void(Ping*)> extra = {}) {
        listeners[name] = bus.Listen<Ping>([this, name, extra](Ping* ping) {
            // Logged before `extra` runs, so a listener that throws or removes something still
            // shows its own call. The event is null when Send was given no object.
            Call(name + (ping ? std::to_string(ping->round) : std::string("null")));
            if (extra) extra(ping);
        });
    }
};

struct Scenario {
    const char* name;
    std::function<void(Scene&)> run;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class EventBus : public CoreFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(EventBus, Scenario) {
    QEventManager* bus = QEventManager::Instance();
    ASSERT_NE(bus, nullptr);
    Scene scene{*bus, World(), {}, {}};
    GetParam().run(scene);
    EXPECT_EQ(scene.calls, GetParam().expected);
}

const Scenario kScenarios[] = {
    {"NewestFirst",
     [](Scene& s) {
         s.Add("A");
         s.Add("B");
         s.Add("C");
         s.bus.Send(Ping::Create(1));
     },
     {"C1", "B1", "A1"}},
    {"AddedDuringDispatchWaitsForTheNext",
     [](Scene& s) {
         s.Add("A");
         bool added = false;
         // The lambda owns a copy of `added`, and `mutable` lets it change that copy, so D is
         // added in round 1 alone. D misses round 1 and then, as the newest, opens round 2: D2,
         // B2, A2.
         s.Add("B", [&s, added](Ping*) mutable {
             if (!added) s.Add("D");
             added = true;
         });
         s.bus.Send(Ping::Create(1));
         s.bus.Send(Ping::Create(2));
     },
     {"B1", "A1", "D2", "B2", "A2"}},
    {"RemovingAnotherSkipsItAndSweepsIt",
     [](Scene& s) {
         s.Add("A");
         s.Add("B");
         // C runs first and removes A before its turn, so A1 is missing from the log. When Send
         // returns, only B and C are left, hence count2.
         s.Add("C", [&s](Ping*) { s.bus.RemoveListener(s.listeners["A"]); });
         s.bus.Send(Ping::Create(1));
         s.Call("count" + std::to_string(s.bus.ListenerCount<Ping>()));
     },
     {"C1", "B1", "count2"}},
    {"SelfRemovalStaysMarkedUntilTheEnd",
     [](Scene& s) {
         s.Add("A");
         s.Add("B", [&s](Ping*) {
             s.bus.RemoveListener(s.listeners["B"]);
             // Removal during a dispatch just marks the entry, so the count is still 3 here. It
             // falls to 2 once the dispatch has ended.
             s.Call("during" + std::to_string(s.bus.ListenerCount<Ping>()));
         });
         s.Add("C");
         s.bus.Send(Ping::Create(1));
         s.Call("after" + std::to_string(s.bus.ListenerCount<Ping>()));
         s.bus.Send(Ping::Create(2));
     },
     {"C1", "B1", "during3", "A1", "after2", "C2", "A2"}},
    {"NestedSendWhileAListenerIsMarked",
     [](Scene& s) {
         s.Add("A");
         s.Add("B");
         s.Add("C", [&s](Ping* ping) {
             // Stops the recursion: round 2 is sent from inside round 1 and must not send again.
             // The inner dispatch skips the marked A (C2, B2) but leaves its entry, so the count
             // stays 3. The outer dispatch still needs the list; it goes on with B1, and the count
             // is 2 after it.
             if (ping->round != 1) return;
             s.bus.RemoveListener(s.listeners["A"]);
             s.bus.Send(Ping::Create(2));
             s.Call("inner-end" + std::to_string(s.bus.ListenerCount<Ping>()));
         });
         s.bus.Send(Ping::Create(1));
         s.Call("after" + std::to_string(s.bus.ListenerCount<Ping>()));
     },
     {"C1", "C2", "B2", "inner-end3", "B1", "after2"}},
    {"AThrowerIsLoggedAndTheNextRuns",
     [](Scene& s) {
         s.Add("A");
         s.Add("B", [](Ping*) { throw std::runtime_error("broken handler"); });
         s.Add("C");
         s.bus.Send(Ping::Create(1));
     },
     {"C1", "B1", "A1"}},
    {"SendWithoutObjectHandsOutNull",
     [](Scene& s) {
         s.Add("A");
         s.bus.Send<Ping>();
     },
     {"Anull"}},
    {"AnObjectDestroyedDuringADispatch",
     [](Scene& s) {
         auto& doomed = engine::GameObject::Create("doomed");
         auto& events = QGameEventComponent::Create(doomed, nullptr);
         events.Listen<Ping>([&s](Ping*) { s.Call("doomed"); });
         events.Listen<Ping>([&s](Ping*) { s.Call("doomed-too"); });
         s.Add("B");
         // C is the newest and destroys the object before its two older listeners get a turn.
         // Neither is called, and both are gone afterwards, which leaves B and C.
         s.Add("C", [&s, &doomed](Ping*) { s.world.DestroyImmediate(doomed); });
         s.bus.Send(Ping::Create(1));
         s.Call("after" + std::to_string(s.bus.ListenerCount<Ping>()));
     },
     {"C1", "B1", "after2"}},
};

// The scenario name becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, EventBus, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

using EventBusPool = CoreFixture;

TEST_F(EventBusPool, ThrowerLogsTheShortClassNameThenTheFailure) {
    auto* bus = QEventManager::Instance();
    bus->Listen<Ping>([](Ping*) { throw std::runtime_error("broken handler"); });
    bus->Send(Ping::Create(1));
    const auto& entries = log_->Entries();
    auto line = std::find_if(entries.begin(), entries.end(),
                             [](const auto& e) { return e.message == "Exception in listener: Ping"; });
    // Both iterator checks are ASSERTs because the lines below them would otherwise step past the
    // end of the log.
    ASSERT_NE(line, entries.end());
    ASSERT_NE(line + 1, entries.end());
    // The failure is the entry right after the class name. Its text may be in the message or in
    // the stack, so the two are searched together.
    EXPECT_NE(((line + 1)->message + (line + 1)->stack).find("broken handler"), std::string::npos);
}

TEST_F(EventBusPool, ASentObjectComesBackAndANestedCreateGetsAnother) {
    auto* bus = QEventManager::Instance();
    auto first = Ping::Create(7);
    Ping* sent = first.get();
    bus->Send(std::move(first));  // nobody listens; it still goes back
    auto again = Ping::Create();
    EXPECT_EQ(again.get(), sent);
    EXPECT_EQ(again->round, 7);  // uncleared
    again.reset();

    Ping* inner = nullptr;
    bus->Listen<Ping>([&](Ping* ping) {
        if (ping->round != 1) return;
        auto nested = Ping::Create(2);
        inner = nested.get();
        // The outer event is still in use during its dispatch and not yet back in the pool, so a
        // nested Create has to return a different object.
        EXPECT_NE(inner, ping);
        bus->Send(std::move(nested));
    });
    bus->Send(Ping::Create(1));
    ASSERT_NE(inner, nullptr);
    // One spare per class: after both sends the pool holds exactly one of the two objects.
    const QGameEvent* spare = QEventObjectPool::Instance().Spare<Ping>();
    EXPECT_TRUE(spare == sent || spare == inner);
}

TEST_F(EventBusPool, AnObservableValueReachesTheNewListenerAloneThenEveryoneOnNotify) {
    auto& owner = engine::GameObject::Create("owner");
    auto& events = QGameEventComponent::Create(owner, nullptr);
    std::vector<std::string> calls;
    auto* bus = QEventManager::Instance();
    bus->Listen<Level>([&](Level* level) { calls.push_back("early" + std::to_string(level->value)); });
    int current = 5;
    // The provider reads `current` by reference each time it is asked, so changing the variable to
    // 6 later shows up in NotifyProperty without a new definition.
    events.DefineProperty<Level>([&] { return Level::Create(current); });
    EXPECT_EQ(calls, (std::vector<std::string>{"early5"}));  // the definition sends it to those there

    calls.clear();
    // Makes the later null check meaningful: a spare exists now, left by the send at the
    // definition, so its absence afterwards shows that the new listener's value used it up.
    ASSERT_NE(QEventObjectPool::Instance().Spare<Level>(), nullptr);
    bus->Listen<Level>([&](Level* level) { calls.push_back("late" + std::to_string(level->value)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"late5"}));
    // The value handed to the one new listener took the spare and was freed, not pooled again.
    EXPECT_EQ(QEventObjectPool::Instance().Spare<Level>(), nullptr);
    EXPECT_EQ(Level::alive, 0);

    calls.clear();
    current = 6;
    events.NotifyProperty<Level>();
    EXPECT_EQ(calls, (std::vector<std::string>{"late6", "early6"}));
}

TEST_F(EventBusPool, AThrowingProviderIsLoggedAndNobodyHearsAnything) {
    auto& owner = engine::GameObject::Create("owner");
    auto& events = QGameEventComponent::Create(owner, nullptr);
    int heard = 0;
    events.DefineProperty<Level>([]() -> EventPtr<Level> { throw std::runtime_error("no value"); });
    QEventManager::Instance()->Listen<Level>([&](Level*) { ++heard; });
    events.NotifyProperty<Level>();
    EXPECT_EQ(heard, 0);
    // The entry names the wrapper QGameListenEvent<Level>, not Level itself, which tells a failing
    // provider from a failing listener.
    EXPECT_TRUE(log_->Contains("Exception in listener: QGameListenEvent<Level>"));
}

TEST_F(EventBusPool, InactiveObjectsHearAndDestroyedOnesDoNot) {
    auto& object = engine::GameObject::Create("listener");
    auto& events = QGameEventComponent::Create(object, nullptr);
    int heard = 0;
    events.Listen<Ping>([&](Ping*) { ++heard; });
    object.SetActive(false);
    QEventManager::Instance()->Send(Ping::Create(1));
    EXPECT_EQ(heard, 1);
    engine::Destroy(object);
    // Destroy is followed by a frame before the next send, whereas the table's scenario uses
    // DestroyImmediate and needs none.
    RunFrames(1);
    QEventManager::Instance()->Send(Ping::Create(2));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(QEventManager::Instance()->ListenerCount<Ping>(), 0u);
}

}  // namespace
}  // namespace coretest
