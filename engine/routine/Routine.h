#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Clock;
class RoutineHost;
struct RoutineState;

// Handle on a started routine: wait on it, ask whether it ended, stop it.
using RoutineHandle = std::shared_ptr<RoutineState>;

// Awaitables a routine may co_await.
struct NextFrame {};
struct WaitSeconds {
    float seconds;
    bool unscaled = false;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A routine: a C++20 coroutine that resumes on its host's frame step.
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds{0.5f}; } }
// co_await another Routine to start it on the same host and wait for its end,
// (awaitables are taken by reference: GCC 12 destroys a by-value operand twice)
// or co_await a RoutineHandle to wait for a routine already running.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_{};
};

// Condition under which a suspended routine resumes.
struct ResumeCondition {
    enum class Kind { Now, Frame, ScaledTime, UnscaledTime, Predicate, Routine } kind = Kind::Now;
    double deadline = 0;
    int64_t suspendFrame = -1;  // never resumes in the frame it suspended in
    std::function<bool()> predicate;
    RoutineHandle waitFor;
    bool Ready(const Clock& clock) const;
};

struct Routine::promise_type {
    RoutineState* state = nullptr;  // set when started
    RoutineHost* host = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(const WaitSeconds& wait);
    std::suspend_always await_transform(WaitUntil&& wait);
    std::suspend_always await_transform(WaitWhile&& wait);
    std::suspend_always await_transform(const RoutineHandle& other);
    std::suspend_always await_transform(Routine&& child);
};

struct RoutineState {
    Routine::Handle handle{};
    std::string name;
    ResumeCondition condition;
    bool done = false;
    bool running = false;  // inside a resume
    ~RoutineState();
};

// Owns and steps routines; every component is one (see Component).
class RoutineHost {
public:
    virtual ~RoutineHost();

    // Runs the routine at once up to its first wait and returns its handle.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    size_t RoutineCount() const;
    // Whether any routine, running or ended, is still held (StepRoutines then has work).
    bool HasRoutines() const { return !routines_.empty(); }

    // Resumes every routine whose wait is over; called once a frame.
    void StepRoutines(const Clock& clock);

protected:
    // Called when a routine is started on a host that held none.
    virtual void RoutinesStarted() {}

private:
    void Resume(RoutineState& state);
    std::vector<RoutineHandle> routines_;
    uint64_t generation_ = 0;  // counts clears of routines_
};

}  // namespace eng
