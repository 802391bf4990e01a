/*
 * Keeps tap handlers under rising ids and runs them in the order they were added.
 */
#include "framework/camera/RayButtonProxy.h"

#include "engine/scene/Prefab.h"

void RayButtonProxy::Awake() { gameObject()->layer = eng::Prefab::LayerFromName("Ray"); }

int RayButtonProxy::AddClick(std::function<void()> action) {
    clickAction.emplace_back(nextId_, std::move(action));
    return nextId_++;
}

void RayButtonProxy::RemoveClick(int id) {
    std::erase_if(clickAction, [id](const auto& entry) { return entry.first == id; });
}

// Handlers added or removed during a click take effect from the next one; an entry with an empty
// function is skipped.
void RayButtonProxy::OnClick() {
    auto actions = clickAction;  // a handler may detach itself
    for (auto& [id, action] : actions) {
        if (action) action();
    }
}
