/*
 * Drives a World frame by frame and compares the exact sequence of component callbacks, routine
 * resumptions and phase systems with a written-out list. Probes and phase hooks append to one
 * global log, so order across different sources shows up in a single vector, and a test clears
 * that log before the stretch it wants to judge. Behaviour is injected through the probes' hooks,
 * which lets a test create, destroy or throw in the middle of a walk. The last test leaves the
 * World out and feeds frame lengths straight to Time.
 */
#include "engine/TestLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Outlives the single test, so each test that reads it clears it first; leftovers would break the
// whole-vector comparisons.
std::vector<std::string> gLog;

// Logs every callback as "tag:Callback"; tests hang behaviour on hooks.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    // Each hook runs after its callback has been noted, so what the hook logs follows the
    // callback's own entry. An empty hook is skipped.
    std::function<void(Probe&)> onStart, onUpdate, onLateUpdate;
    bool throwInUpdate = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
        // Thrown after the note and the hook, so a failing frame still shows its Update entry.
        if (throwInUpdate) throw std::runtime_error("update failed on purpose");
    }
    void LateUpdate() override {
        Note("LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

public:
    void Note(const std::string& what) { gLog.push_back(tag_ + ":" + what); }

private:
    std::string tag_;
};

// Started from Start in frame 1, it logs its begin entry there, the next entry in frame 2 after
// the Updates, and the eof entry in that same frame 2 after Draw.
Routine NextFrameThenEndOfFrame(Probe* probe) {
    probe->Note("routine-begin");
    co_await WaitNextFrame();
    probe->Note("routine-next");
    co_await WaitEndOfFrame();
    probe->Note("routine-eof");
}

// The FixedSteps system runs with the steps, not once per frame: frame 1 of the first test has no
// step and so no [Fixed] entry.
void HookPhases(World& world) {
    const std::pair<FramePhase, const char*> hooks[] = {
        {FramePhase::Input, "[Input]"},       {FramePhase::FixedSteps, "[Fixed]"}, {FramePhase::Tweens, "[Tweens]"},
        {FramePhase::Animation, "[Animation]"}, {FramePhase::Draw, "[Draw]"},     {FramePhase::Destruction, "[Destruction]"},
    };
    for (const auto& [phase, name] : hooks) {
        world.AddSystem(phase, [name = std::string(name)](World&) { gLog.push_back(name); });
    }
}

TEST(FrameOrder, ThreeFramesFollowTheDocumentedOrder) {
    enginetest::TestLog log;
    gLog.clear();
    World world;
    HookPhases(world);
    GameObject& root = GameObject::Create("root");
    Probe& a = root.AddComponent<Probe>("a");
    Probe& t = root.AddComponent<Probe>("t");
    root.AddComponent<Probe>("c");
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:Awake", "a:OnEnable", "t:Awake", "t:OnEnable", "c:Awake", "c:OnEnable"}))
        << "wake and enable run inside AddComponent";
    gLog.clear();

    t.throwInUpdate = true;
    // Declared outside the hook because frame 1 fills it, frame 2 destroys through it, and the
    // loop below reads it after the frame.
    Ref<GameObject> spawned;
    a.onStart = [](Probe& self) { self.StartRoutine(NextFrameThenEndOfFrame(&self)); };
    a.onUpdate = [&](Probe& self) {
        const auto frame = world.GetTime().FrameCount();
        if (frame == 1) {
            // Created while a is updating: b wakes on the spot but gets no Update in frame 1, and
            // its Start waits for frame 2.
            GameObject& b = GameObject::Create("b", &root);
            b.AddComponent<Probe>("b");
            spawned = Ref<GameObject>(&b);
        } else if (frame == 2) {
            // By now b has had its Start and FixedUpdate for frame 2. From here it gets no Update
            // or LateUpdate, and OnDisable and OnDestroy follow only in the destruction phase.
            Destroy(*spawned);
        }
    };
    // Frame 2 still reports one child although b was destroyed in Update, since the child leaves
    // the count only when the frame ends. Frame 3 reports none.
    a.onLateUpdate = [&](Probe& self) { self.Note(fmt::format("children={}", root.ChildCount())); };

    std::vector<int> fixedSteps;
    for (int frame = 1; frame <= 3; ++frame) {
        gLog.push_back(fmt::format("frame {}", frame));
        // The step count runs on over the whole life of the clock, so the steps of one frame are a
        // difference.
        const auto before = world.GetTime().FixedStepCount();
        world.RunFrame(1.0 / 60.0);
        fixedSteps.push_back(static_cast<int>(world.GetTime().FixedStepCount() - before));
        if (frame == 2) {
            EXPECT_FALSE(spawned) << "a destroyed object's Ref reads null once its frame has ended";
            EXPECT_THROW(spawned->Name(), MissingReference);
        }
    }

    const std::vector<std::string> expected = {
        "frame 1",
        "[Input]",
        "a:Start", "a:routine-begin", "t:Start", "c:Start",
        "a:Update", "b:Awake", "b:OnEnable", "t:Update", "c:Update",
        "[Tweens]", "[Animation]",
        "a:LateUpdate", "a:children=1", "t:LateUpdate", "c:LateUpdate",
        "[Draw]", "[Destruction]",
        "frame 2",
        "[Input]",
        "b:Start",
        "a:FixedUpdate", "t:FixedUpdate", "c:FixedUpdate", "b:FixedUpdate", "[Fixed]",
        "a:Update", "t:Update", "c:Update",
        "a:routine-next",
        "[Tweens]", "[Animation]",
        "a:LateUpdate", "a:children=1", "t:LateUpdate", "c:LateUpdate",
        "[Draw]",
        "a:routine-eof",
        "[Destruction]", "b:OnDisable", "b:OnDestroy",
        "frame 3",
        "[Input]",
        "a:FixedUpdate", "t:FixedUpdate", "c:FixedUpdate", "[Fixed]",
        "a:Update", "t:Update", "c:Update",
        "[Tweens]", "[Animation]",
        "a:LateUpdate", "a:children=0", "t:LateUpdate", "c:LateUpdate",
        "[Draw]", "[Destruction]",
    };
    EXPECT_EQ(gLog, expected);
    // The accumulator holds 16667 after frame 1, too little for a step. Frame 2 makes it 33334,
    // one step, 13334 left; frame 3 makes it 30001, one step again.
    EXPECT_EQ(fixedSteps, (std::vector<int>{0, 1, 1})) << "16667 us frames against a 20000 us step";
    // One exception per frame from t, and c still updates after it, as the expected list shows.
    EXPECT_EQ(log.Count(base::LogLevel::Exception), 3) << "the throwing update is logged every frame";
    EXPECT_TRUE(log.Contains("Update of")) << "the entry names the callback";
    EXPECT_TRUE(log.Contains("update failed on purpose"));
}

TEST(FrameOrder, WakeWaitsForFirstActivationAndStartForEnabling) {
    gLog.clear();
    World world;
    GameObject& sleeper = GameObject::Create("sleeper");
    // Must come before AddComponent, which would otherwise wake the probe at once.
    sleeper.SetActive(false);
    Probe& probe = sleeper.AddComponent<Probe>("p");
    EXPECT_TRUE(gLog.empty()) << "nothing wakes on an inactive object";
    world.RunFrame(0.1);
    EXPECT_TRUE(gLog.empty());

    sleeper.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    probe.SetEnabled(false);
    // Cleared after the switch, so only what the frame itself logs is judged.
    gLog.clear();
    world.RunFrame(0.1);
    EXPECT_EQ(gLog, (std::vector<std::string>{})) << "a disabled component neither starts nor updates";

    probe.SetEnabled(true);
    sleeper.SetActive(false);
    sleeper.SetActive(true);
    world.RunFrame(0.1);
    // The enable, disable, enable run happens before any frame, so Start comes once, and before
    // the fixed steps. A frame of 0.1 s holds five steps of 0.02 s.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p:OnEnable", "p:OnDisable", "p:OnEnable", "p:Start", "p:FixedUpdate",
                                              "p:FixedUpdate", "p:FixedUpdate", "p:FixedUpdate", "p:FixedUpdate",
                                              "p:Update", "p:LateUpdate"}))
        << "wake runs once; enable follows every activation";
}

TEST(FrameOrder, CallbacksThatChangeTheListsDoNotDisturbTheWalk) {
    gLog.clear();
    World world;
    GameObject& holder = GameObject::Create("holder");
    Probe& first = holder.AddComponent<Probe>("first");
    Probe& second = holder.AddComponent<Probe>("second");
    // Gets the Start calls out of the way. At 1 ms a frame, the three frames of this test never
    // fill a 20 ms step, so no FixedUpdate appears.
    world.RunFrame(0.001);
    first.onUpdate = [&](Probe&) {
        Destroy(second);
        holder.AddComponent<Probe>("late");
        GameObject::Create("fresh").AddComponent<Probe>("fresh");
    };
    gLog.clear();
    world.RunFrame(0.001);
    // second was marked before its turn and is passed over in Update and LateUpdate; late and
    // fresh wake inside the walk but join it only in the next frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"first:Update", "late:Awake", "late:OnEnable", "fresh:Awake",
                                              "fresh:OnEnable", "first:LateUpdate", "second:OnDisable",
                                              "second:OnDestroy"}));
    EXPECT_EQ(holder.Components().size(), 2u);
    // The hook must go before the next frame: second no longer exists, and each further call would
    // add two more probes.
    first.onUpdate = nullptr;
    gLog.clear();
    world.RunFrame(0.001);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late:Start", "fresh:Start", "first:Update", "late:Update",
                                              "fresh:Update", "first:LateUpdate", "late:LateUpdate",
                                              "fresh:LateUpdate"}));
}

TEST(FrameOrder, FixedStepsFollowTheAccumulator) {
    struct Case {
        const char* name;
        float timeScale;
        std::vector<double> frames;
        std::vector<int> steps;
    };
    // At half speed a 0.02 s frame adds 10 ms, so every second frame reaches a step. After the 1 s
    // stall the cap is returned and the backlog is dropped, so the next 0.02 s frame gives 1 and
    // not another full cap.
    const Case cases[] = {
        {"exact steps", 1.0f, {0.02, 0.04, 0.01, 0.01}, {1, 2, 0, 1}},
        {"half speed", 0.5f, {0.02, 0.02, 0.02, 0.02}, {0, 1, 0, 1}},
        {"frozen", 0.0f, {0.5, 0.5}, {0, 0}},
        {"capped stall drops the rest", 1.0f, {1.0, 0.02}, {Time::kMaxFixedStepsPerFrame, 1}},
    };
    for (const Case& c : cases) {
        // A fresh clock for each case, so no remainder carries over from the one before.
        Time time;
        time.SetTimeScale(c.timeScale);
        std::vector<int> steps;
        for (double frame : c.frames) steps.push_back(time.BeginFrame(frame));
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

}  // namespace
