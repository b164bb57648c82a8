// A steady frame (components updating, routines waiting, tweens and clips looping, no input)
// must not touch the heap: this program counts every operator new between its frames.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gCounting{false};
// Relaxed order is enough for this counter and its switch, as neither is used to publish other
// memory.
std::atomic<long> gAllocations{0};

void* Allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null without having failed, so an empty request asks for one byte and
    // null can only mean failure.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Allocate reports failure by throwing, and an exception leaving a noexcept function would end
    // the program.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// The forms of delete below all hand back to free, because the replaced forms of new take their
// memory from malloc.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using namespace engine;

// Changes its rotation in Update and reads its world position in LateUpdate, so each frame of the
// test does transform work on over a hundred objects.
class Drifter : public Component {
protected:
    void FixedUpdate() override { ++ticks_; }
    void Update() override {
        Transform& transform = GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() + 1.0f);
    }
    void LateUpdate() override { last_ = GetTransform().Position(); }

private:
    int ticks_ = 0;
    glm::vec3 last_{0.0f};
};

// Stays pending throughout: the 150 frames of the test cover only 2.5 s.
Routine LongWait() { co_await WaitSeconds(1000.0); }

Routine Never(int* polls) {
    // The counter only climbs from zero, so the condition stays false and is polled again and
    // again.
    co_await WaitUntil([polls] { return ++*polls < 0; });
}

// One round takes 0.25 s, about 15 frames, plus two frames and an end of frame, so 150 frames
// leave room for about eight beats.
Routine Ticker(int* beats) {
    for (;;) {
        co_await WaitRealSeconds(0.25);
        ++*beats;
        co_await WaitFrames(2);
        co_await WaitEndOfFrame();
    }
}

TEST(IdleFrame, SteadyFramesAllocateNothing) {
    World world;
    Input::Reset();
    Input::Attach(world);
    // The manager is shared by the whole program; tweens left by another test would upset the
    // LiveCount check at the end.
    TweenManager::Instance().Clear();
    TweenManager::Instance().Attach(world);

    GameObject& board = GameObject::Create("board");
    for (int i = 0; i < 100; ++i) {
        GameObject& piece = GameObject::Create("piece", &board);
        piece.AddComponent<Drifter>();
        // Ten of the hundred pieces, 0, 10 and so on up to 90, get an inactive child, so the walk
        // also meets sleeping objects.
        if (i % 10 == 0) GameObject::Create("shadow", &piece).SetActive(false);
    }
    Drifter& host = board.AddComponent<Drifter>();
    int polls = 0, beats = 0;
    host.StartRoutine(LongWait());
    host.StartRoutine(Never(&polls));
    host.StartRoutine(Ticker(&beats));

    // The tweens here loop for ever because one pass, 0.7 s in this case, would end well within
    // the 2.5 s of the test.
    Tweens::LocalMove(board.Child(0).GetTransform(), glm::vec2(300.0f, 0.0f), 0.7f)
        ->SetLoops(Tween::kForever, LoopType::Yoyo);
    Tweens::RotateBy(board.Child(1).GetTransform(), -2520.0f, 0.9f)
        ->SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Incremental);
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::Scale(board.Child(2).GetTransform(), 1.2f, 0.3f))
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(board.Child(2).GetTransform(), 1.0f, 0.3f));
    sequence->SetLoops(Tween::kForever);

    std::string error;
    auto clip = AnimationClip::FromJsonText(
        R"({"name": "sway", "wrap": "loop", "length": 1.0,
            "curves": [{"path": "piece", "property": "position.y", "keys": [[0, 0], [0.5, 20], [1, 0]]},
                       {"path": "piece", "property": "scale.x", "keys": [[0, 1, 0, 0], [1, 2, 0, 0]]}]})",
        "idle.clip", &error);
    ASSERT_TRUE(clip) << error;
    ClipAnimation& clips = board.Child(3).AddComponent<ClipAnimation>();
    // Both curves address the path "piece", so the animated object needs a child of that name.
    GameObject::Create("piece", &board.Child(3));
    clips.AddClip(clip);
    ASSERT_TRUE(clips.Play("sway"));

    // Warm-up: starts run, vectors reach their working size.
    for (int frame = 0; frame < 30; ++frame) world.RunFrame(1.0 / 60.0);

    // Counting covers the frame loop alone. It must be off again before the checks, which may
    // allocate themselves.
    gCounting = true;
    for (int frame = 0; frame < 120; ++frame) world.RunFrame(1.0 / 60.0);
    gCounting = false;
    const long allocations = gAllocations.exchange(0);

    EXPECT_EQ(allocations, 0) << "heap allocations over 120 steady frames";
    EXPECT_GT(beats, 4) << "the real-time routine kept running";
    EXPECT_GT(polls, 100);
    // The move, the rotation and the sequence; the two scale tweens inside the sequence are not
    // counted on their own.
    EXPECT_EQ(TweenManager::Instance().LiveCount(), 3u);
    EXPECT_TRUE(clips.IsPlaying("sway"));
    // The manager outlives this World, so the tweens are dropped while the transforms they point
    // at still exist.
    TweenManager::Instance().Clear();
}

}  // namespace
