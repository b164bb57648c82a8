// One step of 2,000 live tweens (budget: 0.5 ms): moves, scales and turns of 2,000 objects, a
// quarter of them inside sequences, all looping so that none finishes during the run.

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

// Times TweenManager::Update over endlessly looping tweens, one to each object under a shared
// board. The loop at the top builds them once, and the measured loop then advances the same set by
// a fixed 1/60 s. The manager is a singleton that outlives the run, so it is cleared before
// building and again at the end.
void BM_Step2000Tweens(benchmark::State& state) {
    engine::World world;
    engine::TweenManager& manager = engine::TweenManager::Instance();
    manager.Clear();
    const int count = static_cast<int>(state.range(0));
    engine::GameObject& board = engine::GameObject::Create("board");
    for (int i = 0; i < count; ++i) {
        engine::Transform& transform = engine::GameObject::Create("piece", &board).GetTransform();
        // Durations run from 0.5 s to 0.999 s in steps of 1 ms, which spreads the loop ends over
        // many frames.
        const float duration = 0.5f + 0.001f * static_cast<float>(i % 500);
        switch (i % 4) {
            case 0:
                // Targets lie on a 9 by 7 grid of 128 units: i = 20 moves to (256, 768).
                engine::Tweens::LocalMove(transform, glm::vec2(i % 9 * 128.0f, i % 7 * 128.0f), duration)
                    ->SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::Tweens::Scale(transform, 1.2f, duration)
                    ->SetEase(engine::Ease::OutBack, 0.8f)
                    .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
                break;
            case 2:
                engine::Tweens::RotateBy(transform, -2520.0f, duration)
                    ->SetEase(engine::Ease::InOutSine)
                    .SetLoops(engine::Tween::kForever, engine::LoopType::Incremental);
                break;
            default: {
                auto sequence = engine::Tweens::Sequence();
                sequence->Append(engine::Tweens::Scale(transform, 0.8f, duration))
                    .AppendCallback([] {})
                    .Append(engine::Tweens::Scale(transform, 1.0f, duration));
                sequence->SetTarget(transform.Owner()).SetLoops(engine::Tween::kForever);
            }
        }
    }
    // One step is taken untimed, so work a tween does only on its first update stays out of the
    // figures.
    manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    for (auto _ : state) manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.counters["live"] = static_cast<double>(manager.LiveCount());
    state.SetItemsProcessed(state.iterations() * count);
    // This has to come before the return, while the world that owns the tweened objects still
    // exists.
    manager.Clear();
}
BENCHMARK(BM_Step2000Tweens)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
