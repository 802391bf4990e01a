/*
 * Runs coroutines step by step for a host. Each co_await stores a ResumeCondition in the routine's
 * state and suspends; StepRoutines later resumes those whose condition is met. A coroutine frame
 * belongs to a Routine until StartRoutine releases it into a RoutineState, and whoever destroys it
 * empties the handle, so that it is destroyed once. The done flag marks a routine as ended, even
 * while its frame still runs.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace eng {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
const Clock& CurrentClock() { return Runtime::Current().clock(); }
}  // namespace

bool ResumeCondition::Ready(const Clock& clock) const {
    // A wait made in frame 10 is not looked at before frame 11, even for zero seconds or a
    // predicate that already holds.
    if (kind != Kind::Now && clock.frameCount() <= suspendFrame) return false;
    switch (kind) {
        case Kind::Now: return true;
        case Kind::Frame: return true;
        // The small slack lets a time that falls short of the deadline by rounding alone still
        // count.
        case Kind::ScaledTime: return clock.time() >= deadline - 1e-9;
        case Kind::UnscaledTime: return clock.unscaledTime() >= deadline - 1e-9;
        case Kind::Predicate: return predicate();
        case Kind::Routine: return !waitFor || waitFor->done;
    }
    return true;
}

// The exception stops here: the coroutine goes on to its final suspend, so Resume sees it as done
// and the host keeps stepping the others.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ") + (state ? state->name : "") + " failed: " + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

namespace {
void Suspend(RoutineState* state, ResumeCondition c) {
    c.suspendFrame = CurrentClock().frameCount();
    state->condition = std::move(c);
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    ResumeCondition c;
    c.kind = ResumeCondition::Kind::Frame;
    Suspend(state, std::move(c));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const WaitSeconds& wait) {
    const Clock& clock = CurrentClock();
    ResumeCondition c;
    c.kind = wait.unscaled ? ResumeCondition::Kind::UnscaledTime : ResumeCondition::Kind::ScaledTime;
    // The deadline is fixed when the wait begins: at time 2.0, waiting 0.5 seconds gives 2.5 on
    // the clock chosen above.
    c.deadline = (wait.unscaled ? clock.unscaledTime() : clock.time()) + wait.seconds;
    Suspend(state, std::move(c));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil&& wait) {
    ResumeCondition c;
    c.kind = ResumeCondition::Kind::Predicate;
    c.predicate = std::move(wait.condition);
    Suspend(state, std::move(c));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile&& wait) {
    auto cond = std::move(wait.condition);
    return await_transform(WaitUntil{[cond] { return !cond(); }});
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
    ResumeCondition c;
    c.kind = ResumeCondition::Kind::Routine;
    c.waitFor = other;
    Suspend(state, std::move(c));
    return {};
}

// The child runs to its first wait inside the parent's own resume. Even if it ends there, the
// parent goes on in a later frame at the earliest. The child is a routine of its own on the host,
// so stopping the parent leaves it running.
std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
    RoutineHandle h = host->StartRoutine(std::move(child), state->name + "/child");
    return await_transform(std::move(h));
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

RoutineHost::~RoutineHost() { StopAllRoutines(); }

RoutineHandle RoutineHost::StartRoutine(Routine routine, std::string name) {
    auto state = std::make_shared<RoutineState>();
    state->name = std::move(name);
    state->handle = routine.Release();
    // An empty Routine gives a handle that has already ended and never enters the list.
    if (!state->handle) {
        state->done = true;
        return state;
    }
    // The coroutine starts suspended, so both pointers are in place before its body first runs and
    // awaits.
    state->handle.promise().state = state.get();
    state->handle.promise().host = this;
    routines_.push_back(state);
    if (routines_.size() == 1) RoutinesStarted();
    Resume(*state);
    return state;
}

void RoutineHost::Resume(RoutineState& state) {
    if (state.done || state.running) return;
    state.running = true;
    // Cleared before resuming, as the body sets its next condition during the resume.
    state.condition = {};
    state.handle.resume();
    state.running = false;
    // A routine that stopped itself has done set while its frame was running; the frame can be
    // destroyed only now that control is back.
    if (state.handle.done() || state.done) {
        state.done = true;
        state.handle.destroy();
        state.handle = {};
    }
}

// Marks the routine ended and destroys its frame, unless that frame is running: then Resume
// destroys it on return.
void RoutineHost::StopRoutine(const RoutineHandle& handle) {
    if (!handle || handle->done) return;
    handle->done = true;
    if (!handle->running && handle->handle) {
        handle->handle.destroy();
        handle->handle = {};
    }
}

void RoutineHost::StopRoutine(std::string_view name) {
    // Walks a copy, since destroying a frame runs the destructors of its locals, which may change
    // routines_. Every routine of that name is stopped.
    for (auto& r : std::vector<RoutineHandle>(routines_)) {
        if (r->name == name) StopRoutine(r);
    }
}

void RoutineHost::StopAllRoutines() {
    for (auto& r : std::vector<RoutineHandle>(routines_)) StopRoutine(r);
    routines_.clear();
    ++generation_;
}

// Ended routines stay listed until the step's sweep, so they are skipped here.
size_t RoutineHost::RoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_) n += r->done ? 0 : 1;
    return n;
}

void RoutineHost::StepRoutines(const Clock& clock) {
    if (routines_.empty()) return;
    // Routines started during this step wait for the next one. A resume may start routines
    // (the list grows) or stop them all (the list is cleared, every one of them done).
    const size_t count = routines_.size();
    // Index and size alone would miss a clear: if the first of three routines stops all and starts
    // two, index 1 would be a new routine, resumed in the step that started it.
    const uint64_t generation = generation_;
    for (size_t i = 0; i < count && i < routines_.size() && generation == generation_; ++i) {
        const RoutineHandle r = routines_[i];  // kept through its wait's check and its resume
        if (r->done || r->running) continue;
        if (r->condition.Ready(clock)) Resume(*r);
    }
    // A routine stopped from inside its own resume is released here.
    for (auto& r : routines_) {
        if (r->done && r->handle && !r->running) {
            r->handle.destroy();
            r->handle = {};
        }
    }
    std::erase_if(routines_, [](const RoutineHandle& r) { return r->done; });
}

}  // namespace eng
