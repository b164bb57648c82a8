// One frame of a world holding 5,000 updating components (budget: 1 ms).

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

// Times World::RunFrame on a two-level tree in which only the children carry a component, each
// turning its own transform on every update. The tree is built once and one frame is run untimed.
// The measured frames then step that same world.
class Drifter : public engine::Component {
protected:
    void Update() override {
        engine::Transform& transform = GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() + 0.5f);
    }
};

void BM_Update5000Components(benchmark::State& state) {
    engine::World world;
    // Keep this a multiple of 100: the division below truncates, while the item count uses the
    // full number.
    const int count = static_cast<int>(state.range(0));
    // A realistic shape: 50 roots with 100 children each.
    for (int root = 0; root < count / 100; ++root) {
        engine::GameObject& parent = engine::GameObject::Create("root");
        for (int child = 0; child < 100; ++child) {
            engine::GameObject::Create("child", &parent).AddComponent<Drifter>();
        }
    }
    world.RunFrame(1.0 / 60.0);  // the starts
    for (auto _ : state) world.RunFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Update5000Components)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
