// Sends one event to ten listeners, as the board and the HUD do every tick, and counts heap
// allocations with a replaced operator new: after the first send of a class the pool and the
// dispatcher exist, so a steady send must allocate nothing.

#include "base/Log.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventBase.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> allocations{0};

struct Tick : QGameEventBase<Tick> {
    int frame = 0;
    static EventPtr<Tick> Create(int frame) {
        auto event = QGameEventBase::Create();
        event->frame = frame;
        return event;
    }
};

long long sum = 0;

// One world and one bus with ten listeners for every run of the benchmark.
QEventManager* TenListenerBus() {
    static engine::World* world = [] {
        auto* made = new engine::World();
        made->MakeCurrent();
        return made;
    }();
    static QEventManager* bus = [] {
        QEventManager* made = QEventManager::Instance();
        for (int i = 0; i < 10; ++i) made->Listen<Tick>([](Tick* tick) { sum += tick->frame; });
        return made;
    }();
    (void)world;
    return bus;
}

void SendToTenListeners(benchmark::State& state) {
    base::Log::SetConsole(false);
    QEventManager* bus = TenListenerBus();
    for (int warm = 0; warm < 16; ++warm) bus->Send(Tick::Create(warm));

    long long before = allocations.load();
    int frame = 0;
    for (auto _ : state) {
        bus->Send(Tick::Create(++frame));
    }
    long long allocated = allocations.load() - before;
    benchmark::DoNotOptimize(sum);
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["allocations_per_send"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    if (allocated != 0) state.SkipWithError("a steady send allocated");
}

BENCHMARK(SendToTenListeners)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
