#pragma once
#include <deque>
#include <functional>
#include <utility>

#include "engine/runtime/Runtime.h"

// Openings that came while a window was showing another offer: each runs, in order, once
// the window has closed, so no offer and no continuation is dropped.
class WindowQueue {
public:
    // Keeps the opening for later and returns true while the window is open.
    bool Defer(bool windowOpen, std::function<void()> open) {
        if (!windowOpen) return false;
        pending_.push_back(std::move(open));
        return true;
    }
    // Runs the oldest kept opening at the next frame, once the closing window's own
    // follow-up has run; call it when the window has closed.
    void RunNext() {
        if (pending_.empty()) return;
        std::function<void()> open = std::move(pending_.front());
        pending_.pop_front();
        eng::Runtime::Current().dispatcher().Post(std::move(open));
    }
    size_t size() const { return pending_.size(); }

private:
    std::deque<std::function<void()>> pending_;
};
