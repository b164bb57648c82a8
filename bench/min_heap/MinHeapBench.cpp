// A million push and pop pairs on a timeline heap of about 256 segments (budget: 100 ms), with
// heap allocations counted by a replaced operator new: once the heap's storage has grown, a
// steady tick must allocate nothing.

#include "game/core/utils/QMinHeap.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

std::atomic<long long> allocations{0};

// A segment ordered by its due tick, as the rules timeline orders them; many fall due together.
struct Segment {
    int dueTick = 0;
    int Compare(const Segment& other) const { return dueTick - other.dueTick; }
};

// Segments held as the timeline holds them (shared) or as bare pointers, to show what the
// reference counts cost on top of the sifting.
template <typename Ptr>
Ptr MakeSegment(std::vector<Segment>& storage, std::size_t i) {
    if constexpr (std::is_pointer_v<Ptr>) {
        return &storage[i];
    } else {
        return std::make_shared<Segment>(storage[i]);
    }
}

template <typename Ptr>
void PushPopPairs(benchmark::State& state) {
    const int segments = 256;
    const int pairs = static_cast<int>(state.range(0));
    std::vector<Segment> storage(segments + 1);
    QMinHeap<Segment, Ptr> heap;
    std::uint32_t lcg = 12345;
    auto nextTick = [&lcg](int now) {
        lcg = lcg * 1664525u + 1013904223u;
        return now + static_cast<int>((lcg >> 16) % 50u);  // due within 50 ticks: many ties
    };
    for (int i = 0; i < segments; ++i) {
        storage[static_cast<std::size_t>(i)].dueTick = nextTick(0);
        heap.Push(MakeSegment<Ptr>(storage, static_cast<std::size_t>(i)));
    }
    heap.Push(MakeSegment<Ptr>(storage, segments));
    heap.Pop();  // storage has room for one more than it steadily holds

    long long before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < pairs; ++i) {
            Ptr due = heap.Pop();
            due->dueTick = nextTick(due->dueTick);
            heap.Push(std::move(due));
        }
        benchmark::DoNotOptimize(heap.GetMin());
    }
    state.counters["allocations"] = static_cast<double>(allocations.load() - before);
    state.counters["heap_size"] = heap.Count();
    state.SetItemsProcessed(state.iterations() * pairs);
}
BENCHMARK(PushPopPairs<Segment*>)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PushPopPairs<std::shared_ptr<Segment>>)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC takes the free() of a replaced operator new's memory for a mismatch; it is not one here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
