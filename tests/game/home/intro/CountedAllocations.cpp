// This program replaces the global operator new so that a test can count the C++ allocations made
// while a frame runs.
#include "CountedAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both atomics are constant-initialised, so an operator new that runs before main, in another
// file's static setup, already reads valid values.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// The count goes up before malloc is tried, so a failed request counts too. A size of 0 asks for 1
// byte, because malloc(0) may return null, which would look like exhausted memory.
void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 20
    // bytes at alignment 16 give (20 + 15) / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace introtest {

void StartCountingAllocations() {
    // Reset before counting is switched on, or an allocation by another thread between the two
    // stores would be lost.
    allocations.store(0);
    counting.store(true);
}

long StopCountingAllocations() {
    counting.store(false);
    return allocations.load();
}

}  // namespace introtest

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The exception has to be turned into null here: leaving a noexcept function with it would end
    // the program.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Memory from malloc and from aligned_alloc is both released with free, so every form of delete
// can ignore the size and alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
