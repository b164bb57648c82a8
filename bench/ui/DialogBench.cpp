// What a pop-up costs: the packed message box pushed and popped on the main scene's UI root.
// A first push opens the box's own bundle, reads its template and builds it (budget 10 ms, so that
// it costs no frame at 60 Hz next to about 3 ms of drawing); a warm push and pop builds it again
// from the loaded template and takes it off the stack (budget 1 ms). Times are medians.

#include <benchmark/benchmark.h>

#include "base/Log.h"
#include "engine/anim/TweenManager.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/QUIRoot.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr const char* kBundle = "otherui";
constexpr const char* kBox = "Common_Message_Dialog";

struct Stage {
    engine::World world;
    QUIManager* manager = nullptr;

    Stage() {
        base::Log::SetConsole(false);
        world.MakeCurrent();
        engine::TweenManager::Instance().Attach(world);
        QNewResourceManager::Instance()->Init();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.SetActive(false);
        canvas.AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
        canvas.AddComponent<engine::Canvas>();
        manager = &QUIRoot::Build(canvas);
    }

    // Runs frames until the closing box has played its clip and is gone.
    void Settle() {
        for (int i = 0; i < 30; ++i) world.RunFrame(0.02);
    }
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void FirstPush(benchmark::State& state) {
    Stage& stage = TheStage();
    for (auto _ : state) {
        state.PauseTiming();
        stage.manager->ClearDialogs();
        stage.Settle();
        QNewResourceManager::Instance()->UnloadAssetBundle(std::string(kBundle) + "/" + kBox, true);
        state.ResumeTiming();
        QGameDialogBase* box = stage.manager->PushDialog(kBundle, kBox);
        benchmark::DoNotOptimize(box);
    }
    if (!stage.manager->FindDialogByName(kBox)) state.SkipWithError("the packed message box is missing");
}
BENCHMARK(FirstPush)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void WarmPushPop(benchmark::State& state) {
    Stage& stage = TheStage();
    stage.manager->ClearDialogs();
    stage.Settle();
    // The bundle and its template are loaded; the stack holds one dialog as at home.
    stage.manager->PushDialog(kBundle, kBox);
    stage.Settle();
    for (auto _ : state) {
        QGameDialogBase* box = stage.manager->PushDialog(kBundle, kBox);
        stage.manager->PopDialog(box);
        state.PauseTiming();
        stage.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(WarmPushPop)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
