/*
 * Takes an effect from the pool, places it under its parent and gives it back after a delay.
 */
#include "minigames/parkour/ParkourFx.h"

#include <memory>

#include "framework/pool/ObjectPool.h"
#include "framework/timers/TimeDelayCtrl.h"

namespace ParkourGame {

void PlayParkourFx(const std::string& name, eng::GameObject* parent, const eng::Vec3& localPos, float seconds) {
    eng::GameObject* fx = ObjectPool::Instance().Get("ParkourGame", name, parent);
    if (!fx) return;
    fx->transform().SetLocalPosition(localPos);
    // The effect may be destroyed with its parent before the delay ends; the weak pointer then
    // makes the callback do nothing.
    std::weak_ptr<eng::GameObject> weak = fx->shared_from_this();
    TimeDelayCtrl::Instance().AddDelay(seconds, [weak] {
        if (auto object = weak.lock()) ObjectPool::Instance().Recycle(object.get());
    });
}

}  // namespace ParkourGame
