/*
 * Flies one pooled icon in two legs. Init sets the sprite and the arrival callback, Spawn starts
 * the outward leg, and its completion calls Collect for the leg to the target. On arrival the
 * object goes back to the pool and the callback receives the share.
 */
#include "framework/fx/FxCoinProxy.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"

void FxCoinProxy::Init(const std::string& iconName, std::function<void(double)> arrival) {
    imgCoin = Util::GetChildControl<eng::Image>(gameObject(), "imgIcon");
    if (imgCoin) ToolMgr::SetSprite(imgCoin, iconName, "UI");
    action = std::move(arrival);
    isSpawn = false;
    canCollect = false;
    gameObject()->SetActive(true);
}

void FxCoinProxy::Spawn(double share, const eng::Vec3& start, const eng::Vec3& target, float radius, float spawn,
                        float total, float size) {
    gain = share;
    transform().SetPosition(start);
    spawnPos = start;
    targetPos = target;
    spawnTime = spawn;
    totalTime = total;
    isSpawn = false;
    transform().SetLocalScale(eng::Vec3(size));
    float a = glm::radians(static_cast<float>(eng::Runtime::Current().random().Range(0, 361)));
    // Angle 0 points straight up and 90 degrees to negative x. A radius of 75 takes 75 / 2 / 100 =
    // 0.375 s.
    flyPos = start + eng::Vec3(-radius * std::sin(a), radius * std::cos(a), 0.0f);
    float time = glm::distance(start, flyPos) / 2 / kUnit;
    tweener = eng::Tween::Move(transform(), flyPos, time).SetLink(this).OnComplete([this] {
        canCollect = true;
        Collect();
    });
}

void FxCoinProxy::Collect() {
    // The flag is set only when the outward leg ends, so early or repeated calls do nothing.
    if (!canCollect) return;
    canCollect = false;
    tweener.Kill();
    float time = glm::distance(transform().position(), targetPos) / speed;
    tweener = eng::Tween::Move(transform(), targetPos, time).SetLink(this).OnComplete([this] {
        Clear();
        // The callback is moved out first, so if it causes this pooled icon to be reused, a newly
        // set action is not wiped.
        auto done = std::move(action);
        action = nullptr;
        if (done) done(gain);
    });
}

void FxCoinProxy::Clear() {
    tweener.Kill();
    ObjectPool::Instance().Recycle(gameObject(), false);
}

void FxCoinProxy::Stop() {
    action = nullptr;
    canCollect = false;
    Clear();
}
