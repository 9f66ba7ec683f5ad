#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class WebRequest;
namespace detail {
struct RoutineState;
}

/// A frame-stepped routine: a C++20 coroutine hosted by a component. Write it as a member function
/// returning `Routine` and taking its arguments by value; hand it to `Component::startRoutine`,
/// whose call runs its first step. It ends for good, with no completion, when stopped or when its
/// host's object is deactivated or destroyed. A capturing lambda is never a routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// The end of a routine: a nested one hands control back to the routine that waited on it.
    struct FinalStep {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalStep final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
        // Frames come from a free list of size classes, so a warm game starts routines without
        // touching the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        detail::RoutineState* state = nullptr;  // the scheduler's record while it runs
        Handle continuation;                    // the routine waiting on this one, when nested
        std::exception_ptr failure;
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Waiting on a routine inside another runs it as a nested step on the same host: its first
    /// step runs at once, and the waiting routine goes on when it ends. Its failure passes on.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle waiting) noexcept;
    void await_resume() const;

    /// Hands the coroutine to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// Names a started routine, to stop it or wait for it. Reads as not running once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t id, std::uint32_t generation) : id_(id), generation_(generation) {}
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    bool operator==(const RoutineHandle&) const = default;
    std::uint32_t id() const { return id_; }
    std::uint32_t generation() const { return generation_; }

    /// Waiting on a handle resumes once that routine has ended, however it ended.
    bool await_ready() const noexcept { return !isRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;
    void await_resume() const noexcept {}

private:
    std::uint32_t id_ = 0;
    std::uint32_t generation_ = 0;
};

// What a routine can wait for. Each resumes on a later frame, never in the one that asked.

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;
    void await_resume() const noexcept {}
};
/// Seconds of scaled game time; 0 or less lasts one frame. Counted in double precision with a
/// small tolerance, so 1/12 s is 5 frames and 0.1 s is 6.
struct WaitSeconds {
    double seconds = 0;
    bool realtime = false;  // counts unscaled time instead
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;
    void await_resume() const noexcept {}
};
/// After this frame's drawing, before deferred destruction.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;
    void await_resume() const noexcept {}
};
/// Checked once a frame, in the routine step, until it answers true.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;
    void await_resume() const noexcept {}
};
/// Until a web request has finished.
struct WaitForRequest {
    std::shared_ptr<WebRequest> request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiting) const;
    void await_resume() const noexcept {}
};

inline NextFrame nextFrame() { return {}; }
inline WaitSeconds seconds(double s) { return {s, false}; }
inline WaitSeconds realtimeSeconds(double s) { return {s, true}; }
inline EndOfFrame endOfFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }
inline WaitForRequest request(std::shared_ptr<WebRequest> r) { return {std::move(r)}; }

}  // namespace engine
