/*
 * Checks the shared base classes and QGameRuntime in a world that each test fills with its own
 * objects. The Bases tests cover singletons, event components and button binding; the Runtime
 * tests build on the same fixture and add a runtime object. Logic components write what they hear
 * through gHeard into the fixture's list, so the order of delivery can be compared as text. Adding
 * a component registers its events at once, whereas the runtime's start work needs a frame to run.
 */
#include "CoreFixture.h"

#include "base/Preferences.h"
#include "engine/gui/Button.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AppFlowEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/QTimerManager.h"
#include "game/levelflow/QEraseManager.h"

#include <string>
#include <vector>

namespace coretest {
namespace {

// Points at the running test's list, because the components are created by the engine and cannot
// be handed one. The listeners use it unchecked, so Hello may be delivered only while a Bases
// fixture is alive.
std::vector<std::string>* gHeard = nullptr;

struct Hello : QGameEventBase<Hello> {
    std::string from;
};

// Logic components that log what they hear and greet the ones created before them.
class EarlyLogic : public QLogicBase {
public:
    void registerEvents() override {
        GetEventComp().Listen<Hello>([](Hello* hello) { gHeard->push_back("early hears " + hello->from); });
    }
};
class LateLogic : public QLogicBase {
public:
    void registerEvents() override {
        GetEventComp().Listen<Hello>([](Hello* hello) { gHeard->push_back("late hears " + hello->from); });
        // Sent after its own Listen call, so this component hears its own greeting as well.
        auto hello = Hello::Create();
        hello->from = "late";
        GetEventComp().Send(std::move(hello));
    }
};

// A dialog-like component with two button methods.
class Panel : public QComponentBase {
public:
    // Registers the methods under the names that BindBtns compares with the names of button
    // objects; a method left out here cannot be bound.
    static void Describe(engine::ClassBuilder<Panel>& c) {
        c.Method("OnClose", &Panel::OnClose);
        c.Method("OnOpen", &Panel::OnOpen);
    }
    void OnClose() { ++closed; }
    void OnOpen() { ++opened; }
    int closed = 0;
    int opened = 0;
};

class Bases : public CoreFixture {
protected:
    Bases() { gHeard = &heard_; }
    // Runs before heard_ is destroyed, so the pointer never refers to a dead list.
    ~Bases() override { gHeard = nullptr; }
    std::vector<std::string> heard_;
};

TEST_F(Bases, InstanceAfterDestroyIsNullForGood) {
    QTimerManager* first = QTimerManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QTimerManager::Instance(), first);
    // Destroys the whole object that carries the singleton, not just the component.
    World().DestroyImmediate(first->SceneObject());
    EXPECT_EQ(QTimerManager::Instance(), nullptr);
    // Even a new component added by hand does not bring the instance back.
    engine::GameObject::Create("another").AddComponent<QTimerManager>();
    EXPECT_EQ(QTimerManager::Instance(), nullptr);
}

TEST_F(Bases, ADuplicateIsLoggedAndWins) {
    QEventManager* first = QEventManager::Instance();
    auto& second = engine::GameObject::Create("second").AddComponent<QEventManager>();
    EXPECT_TRUE(log_->Contains("Singleton QEventManager duplicated"));
    EXPECT_EQ(QEventManager::Instance(), &second);
    // The first pointer is only compared as an address here, never followed.
    EXPECT_NE(first, &second);
}

TEST_F(Bases, SingletonObjectsTakeTheFullClassName) {
    QMatch3::QEraseManager::Init();
    ASSERT_NE(QMatch3::QEraseManager::Existing(), nullptr);
    // The namespace becomes a prefix with a dot; a class outside any namespace, like QEventManager
    // below, has its bare name.
    EXPECT_EQ(QMatch3::QEraseManager::Existing()->SceneObject().Name(), "QMatch3.QEraseManager");
    EXPECT_EQ(QMatch3::QEraseManager::Existing()->SceneObject().Parent(), nullptr);
    EXPECT_EQ(QEventManager::Instance()->SceneObject().Name(), "QEventManager");
}

TEST_F(Bases, ComponentsOfOneObjectShareItsEventComponent) {
    auto& object = engine::GameObject::Create("shared");
    auto& a = object.AddComponent<EarlyLogic>();
    auto& b = object.AddComponent<LateLogic>();
    EXPECT_EQ(&a.GetEventComp(), &b.GetEventComp());
    // One Listen call from each component makes two; the greeting that LateLogic sends is not
    // counted.
    EXPECT_EQ(a.GetEventComp().RememberedCount(), 2u);
}

TEST_F(Bases, DebugInfoSendsOneReadoutLine) {
    std::string line;
    QEventManager::Instance()->Listen<GameEvents::DebugSetValue>(
        [&](GameEvents::DebugSetValue* value) { line = value->key + "=" + value->value; });
    auto& object = engine::GameObject::Create("reader");
    object.AddComponent<EarlyLogic>().DEBUG_INFO("ServerVersion", "12");
    // No frame has run since the call, so the event must have been delivered inside DEBUG_INFO.
    EXPECT_EQ(line, "ServerVersion=12");
}

TEST_F(Bases, ButtonsBindToMethodsByTheirObjectsNames) {
    auto& root = engine::GameObject::Create("panel");
    auto& panel = root.AddComponent<Panel>();
    auto& close = engine::GameObject::Create("OnClose", &root).AddComponent<engine::Button>();
    auto& other = engine::GameObject::Create("Nothing", &root).AddComponent<engine::Button>();
    auto& hidden = engine::GameObject::Create("hidden", &root);
    // Has to come before BindBtns, which looks at the active state when it is called.
    hidden.SetActive(false);
    auto& open = engine::GameObject::Create("OnOpen", &hidden).AddComponent<engine::Button>();
    panel.BindBtns(root);
    close.Invoke();
    // No method is called Nothing, so the button stays unbound and pressing it must do no harm.
    other.Invoke();
    open.Invoke();  // under an inactive object: never bound
    EXPECT_EQ(panel.closed, 1);
    EXPECT_EQ(panel.opened, 0);
}

TEST_F(Bases, AnInactiveRootBindsNothing) {
    auto& root = engine::GameObject::Create("panel");
    auto& panel = root.AddComponent<Panel>();
    auto& close = engine::GameObject::Create("OnClose", &root).AddComponent<engine::Button>();
    root.SetActive(false);
    // The panel belongs to the inactive root itself, so even a button with a matching name is
    // passed over.
    panel.BindBtns(root);
    close.Invoke();
    EXPECT_EQ(panel.closed, 0);
}

TEST_F(Bases, TheSafeAreaHangsFromTheTopEdge) {
    auto& parent = engine::GameObject::Create("screen");
    parent.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
    auto& child = engine::GameObject::Create("content", &parent);
    auto& rect = child.AddComponent<engine::RectTransform>();
    auto& panel = child.AddComponent<Panel>();
    panel.AdjustBottomSafeArea();
    // Read without running a frame: the new height must be in place as soon as the call returns.
    EXPECT_FLOAT_EQ(rect.Size().y, 1920.0f);
}

class Runtime : public Bases {
protected:
    // Only adds the component. A test that depends on the runtime's start work must run frames
    // afterwards.
    QGameRuntime& MakeRuntime() {
        auto& object = engine::GameObject::Create("QGameRuntime");
        return object.AddComponent<QGameRuntime>();
    }
};

TEST_F(Runtime, LogicsRegisterInsideTheAddAndHearOnlyEarlierOnes) {
    QGameRuntime& runtime = MakeRuntime();
    runtime.AddLogicActive<EarlyLogic>();
    auto& late = runtime.AddLogicActive<LateLogic>();
    // The late logic's greeting went out inside its own add, to those listening by then.
    EXPECT_EQ(heard_, (std::vector<std::string>{"late hears late", "early hears late"}));
    EXPECT_EQ(late.SceneObject().Parent(), &runtime.SceneObject());
    EXPECT_EQ(runtime.GetLogic<LateLogic>(), &late);
}

TEST_F(Runtime, ReaddingAClassReplacesTheEntryAndKeepsTheOldOneListening) {
    QGameRuntime& runtime = MakeRuntime();
    EXPECT_EQ(runtime.GetLogic<EarlyLogic>(), nullptr);
    auto& first = runtime.AddLogicActive<EarlyLogic>();
    auto& second = runtime.AddLogicActive<EarlyLogic>();
    EXPECT_EQ(runtime.GetLogic<EarlyLogic>(), &second);
    // The registry holds one entry for each class, so the second add overwrites the first instead
    // of making two.
    EXPECT_EQ(runtime.LogicCount(), 1u);
    EXPECT_NE(&first, &second);
    QEventManager::Instance()->Send(Hello::Create());
    // Both components still listen although only the second can be looked up: one event gives two
    // lines.
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(Runtime, ItsStartClearsPendingNotificationsAndKeepsADevelopmentRunGoingInTheBackground) {
    for (bool development : {false, true}) {
        engine::Application::SetDevelopment(development);
        // Set back to false in each round, so that a true value afterwards can only come from the
        // runtime.
        engine::Application::SetRunInBackground(false);
        // The count keeps growing over both rounds, so each round checks for one more than it
        // began with.
        int clearedBefore = Native().ClearedNotificationCount();
        auto& object = engine::GameObject::Create("QGameRuntime");
        object.AddComponent<QGameRuntime>();
        RunFrames(1);
        EXPECT_EQ(Native().ClearedNotificationCount(), clearedBefore + 1) << development;
        EXPECT_EQ(engine::Application::RunInBackground(), development);
        // Removes this round's runtime, so that the next round starts with a single new one.
        World().DestroyImmediate(object);
    }
    // These settings are static and would carry over into later tests.
    engine::Application::SetDevelopment(false);
    engine::Application::SetRunInBackground(false);
}

TEST_F(Runtime, RateAppTellsTheGameBeforeLeavingForTheStore) {
    QGameRuntime& runtime = MakeRuntime();
    // A value that no count here can reach: if the event never came, it would stay 99 and the
    // check for 0 would fail.
    std::size_t openedWhenHeard = 99;
    QEventManager::Instance()->Listen<GameEvents::LeaveApplication>([&](GameEvents::LeaveApplication* leave) {
        EXPECT_EQ(leave->reason, LeaveApplicationReason::RateApp);
        openedWhenHeard = Native().OpenedAddresses().size();
    });
    runtime.RateApp();
    // At the time of the event no address had been opened, which proves the order; the next check
    // proves that one was opened afterwards.
    EXPECT_EQ(openedWhenHeard, 0u);
    ASSERT_EQ(Native().OpenedAddresses().size(), 1u);
}

TEST_F(Runtime, CanvasIsFoundAgainAfterItWasDestroyed) {
    QGameRuntime& runtime = MakeRuntime();
    EXPECT_EQ(runtime.Canvas(), nullptr);
    auto& first = engine::GameObject::Create("Canvas");
    auto& firstRect = first.AddComponent<engine::RectTransform>();
    EXPECT_EQ(runtime.Canvas(), &firstRect);
    // From here on a remembered pointer to the first canvas would be stale, so the next call has
    // to search again.
    World().DestroyImmediate(first);
    auto& second = engine::GameObject::Create("Canvas");
    auto& secondRect = second.AddComponent<engine::RectTransform>();
    EXPECT_EQ(runtime.Canvas(), &secondRect);
}

TEST_F(Runtime, TheGameConfigRowIsLookedUpAgainWhileMissing) {
    QGameRuntime& runtime = MakeRuntime();
    EXPECT_EQ(runtime.TableGameConfig(), nullptr);  // no table loaded here
    EXPECT_EQ(runtime.TableGameConfig(), nullptr);
}

TEST_F(Runtime, AnEmptyStartupFinishesAndSendsLoadingFinishAFrameLater) {
    std::vector<std::string> lines;
    // The trace and the listener must be set before the runtime exists, or its first lines could
    // be missed.
    QGameRuntime::SetTrace([&](const std::string& line) { lines.push_back(line); });
    int loadingFinished = 0;
    QEventManager::Instance()->Listen<GameEvents::LoadingFinish>([&](auto*) { ++loadingFinished; });
    MakeRuntime();
    RunFrames(6);
    // Six frames are more than the two needed, so a second LoadingFinish would show up here.
    EXPECT_EQ(loadingFinished, 1);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "InitGame frame 1");
    EXPECT_EQ(lines[1], "finish frame 1");
    EXPECT_EQ(lines[2], "LoadingFinish frame 2");
}

TEST_F(Runtime, AgreeingToThePrivacyNoticeIsRemembered) {
    QGameRuntime& runtime = MakeRuntime();
    runtime.ShowGDPR();
    ASSERT_EQ(Native().ShownGdprNotices().size(), 1u);
    EXPECT_EQ(Native().ShownGdprNotices()[0].title, "TID_UI_IMPORTANT_INFO");
    // Showing the notice is not agreement; the flag changes only with the answer.
    EXPECT_FALSE(runtime.isGDPRAgreeThisTime());
    RunFrames(2);  // the answer comes in a later frame, once the runtime's start set the listener
    runtime.ShowGDPR();
    RunFrames(2);
    EXPECT_TRUE(runtime.isGDPRAgreeThisTime());
    // Stored as the integer 1 under exactly this key; another spelling would read a different
    // entry.
    EXPECT_EQ(base::Preferences::Shared().GetInt("VORN_GDPR_AGRE_KEY"), 1);
}

}  // namespace
}  // namespace coretest

// Stands outside the namespaces and after the complete class, so it needs the qualified name,
// which also reaches into the unnamed namespace.
POMVALE_COMPONENT(coretest::Panel, "coretest.Panel", QComponentBase)
