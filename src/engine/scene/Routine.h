#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;

// Identifies a started routine for StopRoutine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for. The scheduler checks it once per frame in the routines
// phase (end-of-frame waits after draw) and resumes the routine when it holds.
struct RoutineWait {
    enum class Kind { Frames, ScaledSeconds, RealSeconds, Until, EndOfFrame, Routine };
    Kind kind = Kind::Frames;
    int frames = 1;
    double seconds = 0.0;
    std::function<bool()> until;
    std::uint64_t child = 0;  // Kind::Routine: the routine being waited for
};

// A C++20 coroutine owned by a component. Write routines as member or free functions that take
// their arguments by value, returning Routine, and start them with Component::StartRoutine:
//
//   Routine QLoadingDialog::FadeOut(float seconds) {
//       co_await WaitSeconds(seconds);
//       Close();
//   }
//
// Awaiting another Routine starts it on the same owner and resumes when it has finished.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await on a routine inside another: runs it as a child and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_;
};

// Awaitable waits. Scaled waits stand still while the time scale is 0; an interval of 0 waits one frame.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

WaitAwaiter WaitFrames(int frames = 1);
WaitAwaiter WaitNextFrame();
WaitAwaiter WaitSeconds(double scaledSeconds);
WaitAwaiter WaitRealSeconds(double realSeconds);
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitEndOfFrame();

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    // Runs the child's first step at once; the parent goes on without waiting when that finished it.
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

}  // namespace engine
