/*
 * Flies one egg from launch to hit. Fire takes the egg and its model from the pool if it has none
 * and starts a tween that moves it along a curve, while OnUpdate, called by the stage each frame,
 * turns it and casts the ray. A hit goes to the current fight through EggShotCtrl, and the egg
 * then returns to the pool. An egg that misses stays where its path ended until the next Fire
 * reuses it or Recycle removes it.
 */
#include "minigames/eggshot/EggShotFightEggView.h"

#include <string>

#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/eggshot/EggShotCtrl.h"
#include "minigames/eggshot/EggShotFightChickenPointView.h"
#include "minigames/eggshot/EggShotFightView.h"

namespace {

void PlayEffect(const char* name, glm::vec3 at) {
    eng::GameObject* fx = ObjectPool::Instance().Get("Particle", name);
    if (!fx) return;
    fx->transform().SetPosition(at);
    fx->transform().SetLocalScale(glm::vec3(2));
    fx->SetActive(true);
    // The empty tween serves as a one-second timer that gives the effect back to the pool.
    eng::Tween::Value(0, 1, 1.0f, [](float) {}).OnComplete([fx] { ObjectPool::Instance().Recycle(fx); });
}

}  // namespace

void EggShotFightEggView::Fire(const std::vector<glm::vec3>& path, float t) {
    ObjectPool& pool = ObjectPool::Instance();
    // Only an egg that hit or was recycled needs new objects. The model follows the shooter's id
    // and boss flag, so eggs must be recycled before another chicken takes the place.
    if (!eggGo) {
        eggGo = pool.Get("EggShot", "EggShot", point->ItemGO);
        if (!eggGo) return;
        eng::GameObject* parent = eggGo->Find("model");
        eggModelGo = pool.Get("Product", "Egg_" + std::to_string(point->chickenID), parent ? parent : eggGo);
        if (eggModelGo) {
            eggModelGo->transform().SetLocalPosition(glm::vec3(0));
            eggModelGo->transform().SetLocalEulerAngles(glm::vec3(0));
            eggModelGo->transform().SetLocalScale(glm::vec3(point->isBoss ? 2.0f : 1.0f));
            eggModelGo->SetActive(true);
        }
    }
    eggGo->SetActive(true);
    eggGo->transform().SetPosition(path.front());
    eggGo->transform().SetEulerAngles(glm::vec3(0));
    flightPath = eng::TweenPath(path, eng::PathType::CatmullRom, 10);
    progress = 0;
    // A tween left from an earlier shot would pull the same egg along with the new one.
    if (tweenerEgg.active()) tweenerEgg.Kill();
    eng::Transform* tr = &eggGo->transform();
    tweenerEgg = eng::Tween::Value(0, 1, t, [this, tr](float p) {
                     progress = p;
                     tr->SetPosition(flightPath.At(p));
                 }).SetLink(eggGo);
}

void EggShotFightEggView::OnUpdate() {
    if (!eggGo || !tweenerEgg.active()) return;
    glm::vec3 at = eggGo->transform().position();
    // Direction comes from a point one hundredth of the path ahead, capped at the end. At the very
    // end the difference is zero, so the egg keeps its facing and casts no ray.
    glm::vec3 ahead = flightPath.At(std::min(progress + 0.01f, 1.0f)) - at;
    if (glm::length(ahead) < 0.00001f) return;
    glm::vec3 dir = glm::normalize(ahead);
    eggGo->transform().SetEulerAngles(
        {glm::degrees(-std::asin(dir.y)), glm::degrees(std::atan2(dir.x, dir.z)), 0});
    // No hit test in the first half, which keeps the egg from striking its own side at launch.
    if (progress < 0.5f) return;
    auto* physics = eng::Runtime::Current().Get<eng::Physics>();
    if (!physics) return;
    auto hit = physics->Raycast({at, dir}, rayDis, eng::Physics::LayerMask({"Ray"}));
    if (hit) Hit(hit->point, hit->gameObject());
}

void EggShotFightEggView::Hit(glm::vec3 hitPoint, eng::GameObject* hitObject) {
    EggShotFightView* fight = EggShotCtrl::Instance().fightView;
    if (fight) {
        // A boss egg hurts everything within 1.5 units of the impact, whatever it struck; a normal
        // egg hurts only the place it struck.
        if (point->isBoss) fight->EggHitRange(hitPoint, 1.5f, point->curLv);
        else fight->EggHit(hitObject, point->curLv);
    }
    PlayEffect(point->isBoss ? "fx_eggHitBoss" : "fx_eggHit", hitPoint);
    Recycle();
}

void EggShotFightEggView::Recycle() {
    if (tweenerEgg.active()) tweenerEgg.Kill();
    ObjectPool& pool = ObjectPool::Instance();
    // The model hangs under the egg, so it goes back first and does not enter the pool as part of
    // it.
    if (eggModelGo) {
        eggModelGo->transform().SetLocalScale(glm::vec3(1));
        pool.Recycle(eggModelGo);
    }
    if (eggGo) pool.Recycle(eggGo);
    eggGo = nullptr;
    eggModelGo = nullptr;
}
