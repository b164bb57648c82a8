/*
 * Checks the order and timing of the InitTask queue by collecting starts, progress and the finish
 * in one list of lines stamped with the frame. Tests normally add their tasks first and then start
 * the runner, since an empty queue finishes in its first step. Comparing the whole list also
 * catches reports that are repeated or out of place.
 */
#include "CoreFixture.h"

#include "engine/scene/GameObject.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/runtime/InitTask.h"
#include "game/core/timers/BehaviourExt.h"

#include <cmath>
#include <string>
#include <vector>

namespace coretest {
namespace {

class Host : public QComponentBase {};

// Records what the queue reports, frame by frame.
class StartupQueue : public CoreFixture {
protected:
    StartupQueue() {
        InitTask::AddProgressHandler([this](float progress) {
            events_.push_back(Frame() + " progress " + Fraction(progress));
        });
        InitTask::AddFinishHandler([this] { events_.push_back(Frame() + " finish"); });
    }

    std::string Frame() { return "f" + std::to_string(World().GetTime().FrameCount()); }
    static std::string Fraction(float progress) {
        // Comes first because rounding a NaN to an integer has no defined result.
        if (std::isnan(progress)) return "nan";
        return std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
    }
    // Starts the runner inside frame 1, from a routine of the host, as the runtime does.
    void StartRunner() {
        // The zero delay moves the start into frame 1; a direct call would run the first step
        // before any frame.
        BehaviourExt::Delay(&host_, 0.0f, [this] { host_.StartRoutine(InitTask::Execute()); });
        RunFrames(1);
    }
    void AddTask(std::string name, InitTask::InitFunc work = {}, int weight = 1) {
        InitTask::AddTask(
            [this, name, work](InitTask& task) {
                events_.push_back(Frame() + " start " + name);
                if (work) {
                    // Given work must call Done itself, now or later, or the queue stops at this
                    // task.
                    work(task);
                } else {
                    task.Done();
                }
            },
            weight, name);
    }

    engine::GameObject& object_ = engine::GameObject::Create("host");
    Host& host_ = object_.AddComponent<Host>();
    std::vector<std::string> events_;
};

TEST_F(StartupQueue, AnEmptyQueueIsCompleteAndFinishesInItsFirstStep) {
    StartRunner();
    EXPECT_EQ(events_, (std::vector<std::string>{"f1 progress 100%", "f1 finish"}));
    // With nothing to do the fraction is 1, not the NaN of 0/0.
    EXPECT_EQ(InitTask::GetProgress(0.0f, 1), 1.0f);
}

TEST_F(StartupQueue, ATaskDoneAtOnceLeavesAtTheFrameEndAndTheFinishComesAFrameLater) {
    AddTask("a");
    BehaviourExt::Delay(&host_, 0.0f, [this] {
        host_.StartRoutine(InitTask::Execute());
        // The first step ran inside the start call: the task is started, not yet removed.
        EXPECT_EQ(events_, (std::vector<std::string>{"f1 progress 0%", "f1 start a"}));
    });
    RunFrames(1);
    RunFrames(3);
    EXPECT_EQ(events_, (std::vector<std::string>{"f1 progress 0%", "f1 start a", "f1 progress 100%", "f2 finish"}));
}

TEST_F(StartupQueue, ALateTaskHoldsTheQueue) {
    InitTask* late = nullptr;
    AddTask("late", [&](InitTask& task) { late = &task; });
    AddTask("next");
    StartRunner();
    RunFrames(3);
    EXPECT_EQ(events_.back(), "f1 start late");
    // Called between frames 4 and 5, so the task leaves in frame 5. The last check ends at frame
    // 7, one frame before a finish could come.
    late->Done();  // three frames after its start
    RunFrames(3);
    EXPECT_EQ(events_, (std::vector<std::string>{"f1 progress 0%", "f1 start late", "f5 progress 50%", "f6 start next",
                                                 "f7 progress 100%"}));
}

TEST_F(StartupQueue, ATaskAddedWhileRunningComesLastAndLowersTheFraction) {
    AddTask("a", [&](InitTask& task) {
        task.Done();
        // The total grows from 2 to 3 before the first report, so one finished task gives 33%
        // instead of 50%.
        AddTask("added");
    });
    AddTask("b");
    StartRunner();
    RunFrames(8);
    EXPECT_EQ(events_, (std::vector<std::string>{"f1 progress 0%", "f1 start a", "f1 progress 33%", "f2 start b",
                                                 "f3 progress 67%", "f4 start added", "f5 progress 100%",
                                                 "f6 finish"}));
    EXPECT_EQ(InitTask::TotalCount(), 3);
}

TEST_F(StartupQueue, AWeightlessTaskRunsButMovesNothing) {
    AddTask("a");
    AddTask("free", {}, 0);
    AddTask("b");
    StartRunner();
    RunFrames(7);
    // The weights add up to 2, so the fraction stays at 50% when the free task leaves, though it
    // takes its two frames like the others.
    EXPECT_EQ(events_, (std::vector<std::string>{"f1 progress 0%", "f1 start a", "f1 progress 50%", "f2 start free",
                                                 "f3 progress 50%", "f4 start b", "f5 progress 100%",
                                                 "f6 finish"}));
}

}  // namespace
}  // namespace coretest
