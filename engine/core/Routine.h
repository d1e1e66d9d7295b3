#pragma once
// Routines: C++20 coroutines driven by the World's frame. A routine is a member function of a
// component that returns Routine and suspends with co_await wait(s), waitRealtime(s),
// nextFrame(), nextPhysicsStep(), endOfFrame(), waitUntil(pred) or another Routine (runs it to
// its end first). Start one with Component::startRoutine; it runs at once up to its first wait.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// Coroutine frames come from size-classed free lists, so starting a routine in a running fight
// reuses memory instead of reaching the heap each time.
void* allocateRoutineFrame(std::size_t size);
void releaseRoutineFrame(void* p, std::size_t size) noexcept;

enum class WaitKind : uint8_t { None, Seconds, Realtime, NextFrame, PhysicsStep, EndOfFrame, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double amount = 0.0;               // seconds for Seconds / Realtime
        std::function<bool()> until;       // for Until
        std::coroutine_handle<promise_type> child;  // for Child: not yet started routine
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return allocateRoutineFrame(size); }
        static void operator delete(void* p, std::size_t size) noexcept { releaseRoutineFrame(p, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine frame to the scheduler.
    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // co_await on a Routine runs it as a child; the awaiting routine resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait = WaitKind::Child;
            parent.promise().child = child;
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

struct WaitAwaiter {
    WaitKind kind;
    double amount = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = kind;
        h.promise().amount = amount;
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> pred;
    bool await_ready() const { return pred && pred(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().until = std::move(pred);
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time (frozen while timeScale is 0).
inline WaitAwaiter wait(double seconds) { return {WaitKind::Seconds, seconds}; }
// Waits `seconds` of real time, unaffected by timeScale.
inline WaitAwaiter waitRealtime(double seconds) { return {WaitKind::Realtime, seconds}; }
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0.0}; }
inline WaitAwaiter nextPhysicsStep() { return {WaitKind::PhysicsStep, 0.0}; }
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0.0}; }
// Resumes at the first frame (after updates) where pred() is true.
inline UntilAwaiter waitUntil(std::function<bool()> pred) { return {std::move(pred)}; }

using RoutineId = uint32_t;  // 0 = none

}  // namespace eng
