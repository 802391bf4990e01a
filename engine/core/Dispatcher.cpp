/*
 * Holds posted actions under a lock and runs them in posting order, outside it, so an action may
 * call Post itself.
 */
#include "engine/core/Dispatcher.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void Dispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            // Logged and passed over, so one failing action does not keep the rest of the batch
            // from running.
            Log::Error(std::string("main-thread action failed: ") + e.what());
        }
    }
}

size_t Dispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace eng
