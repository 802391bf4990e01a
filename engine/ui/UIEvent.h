#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

namespace eng {

// A list of listeners, each known by the id AddListener returned. Invoke calls the
// listeners present when it starts (skipping any removed meanwhile); a listener that
// throws is logged and the others still run.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    bool HasListener(int id) const {
        for (const auto& entry : listeners_) {
            if (entry.first == id) return true;
        }
        return false;
    }

    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& entry : snapshot) {
            if (!HasListener(entry.first)) continue;
            Listener& fn = entry.second;
            Scene::Guard("UI event listener", [&] { fn(args...); });
        }
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace eng
