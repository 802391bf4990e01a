#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class Item;

// Destroys batches of pieces one after another, in the order they were queued.
class DestroyingPipeline {
public:
    struct DestroyBunch {
        std::vector<Item*> items;
        std::function<void()> callback;
    };

    // Queues a copy of the batch; returns a flag that turns true once it is destroyed.
    std::shared_ptr<bool> DestroyItems(const std::vector<Item*>& items, std::function<void()> callback = {});
    // Runs the queued batches (once a frame, or at once with instant animation).
    void Process();
    void Clear() { pipeline_.clear(); }
    bool empty() const { return pipeline_.empty(); }

private:
    std::deque<DestroyBunch> pipeline_;
    bool running_ = false;
};
