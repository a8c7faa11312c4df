#pragma once
// Routines: timed behaviour written as C++20 coroutines. A component starts one with
// StartCoroutine(MyRoutine()); inside, `co_await` one of the waits below, or another Routine
// to run it to its end first. The world resumes routines at fixed points of the frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, While };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double seconds = 0;               // Seconds / RealSeconds: how long
    std::function<bool()> condition;  // Until / While
};

class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;  // set while awaiting a nested routine
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, nullptr); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it in place until it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept { parent.promise().child = Release(); }
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame, after Update.
inline detail::WaitAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0, nullptr}};
}
// Resume after this many seconds of game time (affected by the time scale); 0 means next frame.
inline detail::WaitAwaiter Seconds(double seconds) {
    return {{WaitKind::Seconds, seconds, nullptr}};
}
// Resume after this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(double seconds) {
    return {{WaitKind::RealSeconds, seconds, nullptr}};
}
// Resume at the end of this frame, after rendering.
inline detail::WaitAwaiter EndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, nullptr}};
}
// Resume on the first later frame on which the condition holds (checked after Update).
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {{WaitKind::Until, 0, std::move(condition)}};
}
// Resume on the first later frame on which the condition no longer holds.
inline detail::WaitAwaiter While(std::function<bool()> condition) {
    return {{WaitKind::While, 0, std::move(condition)}};
}

// Identifies a started routine so that it can be stopped; empty when the start was refused.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

  private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
