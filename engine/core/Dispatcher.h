#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Actions posted from any thread, run on the main thread when the frame drains the queue.
class Dispatcher {
public:
    void Post(std::function<void()> action);
    // Runs every action queued before the call; actions posted while draining wait for the next drain.
    void Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace eng
