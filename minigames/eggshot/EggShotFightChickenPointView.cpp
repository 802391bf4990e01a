/*
 * Runs one chicken place: it borrows a chicken model from the pool, keeps its hit points in step
 * with the hit sphere, and lays its share of a volley. StartFight has to come before SetHP, since
 * it sets the level that Alive tests and the sphere that SetHP switches on. A chicken that loses
 * its hit points is flung off by Break, whose finished flight calls Recycle and empties the place.
 * The egg views stay with the place and are reused by later volleys.
 */
#include "minigames/eggshot/EggShotFightChickenPointView.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/eggshot/EggShotAim.h"

namespace {

// The animator sits on the model's first child, or one level deeper when that child has children
// of its own. Null for any shape without one, which callers test.
eng::Animator* ModelAnimator(eng::GameObject* model) {
    if (!model || model->childCount() == 0) return nullptr;
    eng::GameObject* first = model->GetChild(0);
    if (first->childCount() == 0) return first->GetComponent<eng::Animator>();
    return first->GetChild(0)->GetComponent<eng::Animator>();
}

}  // namespace

EggShotFightChickenPointView::EggShotFightChickenPointView(eng::GameObject* item) : ItemGO(item) {
    collider = item->GetOrAddComponent<eng::SphereCollider>();
    collider->SetEnabled(false);
}

void EggShotFightChickenPointView::StartFight(int id, int lv, bool boss) {
    chickenID = id;
    curLv = lv;
    isBoss = boss;
    chickenGO = ObjectPool::Instance().Get("Chicken", "Chicken_" + std::to_string(id), ItemGO);
    if (chickenGO) {
        chickenGO->transform().SetLocalPosition(glm::vec3(0));
        chickenGO->transform().SetLocalEulerAngles(glm::vec3(0));
        chickenGO->transform().SetLocalScale(glm::vec3(boss ? 2.0f : 1.0f));
        chickenGO->SetActive(true);
        animChicken = ModelAnimator(chickenGO);
        if (animChicken) animChicken->speed = 2;
    }
    collider->center = boss ? glm::vec3(0, 1, 0) : glm::vec3(0, 0.6f, 0);
    collider->radius = boss ? 1.5f : 1.0f;
}

// The sphere is on only while there are hit points, so rays pass through a beaten chicken.
void EggShotFightChickenPointView::SetHP(double hp) {
    curHP = hp;
    collider->SetEnabled(curHP > 0);
}

void EggShotFightChickenPointView::PlayTrigger(const char* trigger) const {
    if (animChicken) animChicken->SetTrigger(trigger);
}

// Adds the sphere's offset to the place's position as it is, without applying rotation or scale.
glm::vec3 EggShotFightChickenPointView::HitCenter() const {
    return ItemGO->transform().position() + collider->center;
}

float EggShotFightChickenPointView::HitRadius() const { return collider->radius; }

// A second call during the flight does nothing, and neither does one after landing, when chickenGO
// is null. The stage relies on this when it breaks and calls every place, beaten ones included.
void EggShotFightChickenPointView::Break(glm::vec3 explode) {
    if (!chickenGO || tweener.active()) return;
    if (animChicken) animChicken->SetBool("Catch", true);
    eng::Transform& tr = chickenGO->transform();
    glm::vec3 from = tr.position();
    // The blast point is lifted or lowered to the chicken's own height, so only its horizontal
    // position counts.
    std::vector<glm::vec3> path = EggShotAim::GetBreakPath(from, {explode.x, from.y, explode.z}, 5);
    glm::vec3 look = path.back() - from;
    look.y = 0;
    if (glm::length(look) > 0.00001f) {
        tr.SetEulerAngles({0, glm::degrees(std::atan2(look.x, look.z)), 0});
    }
    tweener = eng::Tween::Path(tr, path, EggShotAim::breakFlyTime, eng::PathType::CatmullRom, 10)
                  .SetEase(eng::Ease::InSine)
                  .SetLink(chickenGO)
                  .OnComplete([this] { Recycle(); });
}

// Pitch is negated because a positive x angle tips the nose down. For a dir of (0, 0.5, 0.866) the
// angles are -30 and 0 degrees. Normalizing first keeps dir.y within the range of asin.
void EggShotFightChickenPointView::Face(glm::vec3 dir) {
    if (!chickenGO || glm::length(dir) <= 0.00001f) return;
    dir = glm::normalize(dir);
    chickenGO->transform().SetEulerAngles(
        {glm::degrees(-std::asin(dir.y)), glm::degrees(std::atan2(dir.x, dir.z)), 0});
}

void EggShotFightChickenPointView::Fire(const std::vector<glm::vec3>& path, int i, float t) {
    if (curHP <= 0 || !chickenGO || path.empty()) return;
    // The stage turns chickens with their backs to the target, so half a unit against forward is
    // on the target's side.
    glm::vec3 muzzle = ItemGO->transform().position() - 0.5f * chickenGO->transform().forward() + glm::vec3(0, 0.75f, 0);
    eng::Random& random = eng::Runtime::Current().random();
    float j1 = random.Range(-0.2f, 0.2f), j2 = random.Range(-0.2f, 0.2f);
    float lane = muzzle.x + j1;
    // Lanes are drawn without replacement, so the eggs of one volley spread over different x
    // values. The stage refills the list before each volley; with an empty list the egg keeps its
    // jittered muzzle x.
    if (!offsetXList.empty()) {
        int pick = random.Range(0, static_cast<int>(offsetXList.size()));
        lane = offsetXList[pick];
        offsetXList.erase(offsetXList.begin() + pick);
    }
    std::vector<glm::vec3> own{{muzzle.x + j1, muzzle.y, muzzle.z + j2}};
    // Moves the shared path to this chicken along z. With the jittered muzzle at z 3 and the path
    // starting at z 2, a path point at z 10 becomes 11. Heights after the first point stay as
    // given.
    float shiftZ = muzzle.z + j2 - path.front().z;
    for (size_t k = 1; k < path.size(); ++k) own.push_back({lane, path[k].y, path[k].z + shiftZ});
    while (static_cast<int>(eggViews.size()) <= i) eggViews.push_back(std::make_unique<EggShotFightEggView>(this));
    eggViews[i]->Fire(own, t);
}

// Scale, animator speed and the Catch flag are put back before the model returns to the pool,
// because its next user gets the same object. The flight is killed first so that it cannot go on
// moving a pooled model.
void EggShotFightChickenPointView::Recycle() {
    for (auto& egg : eggViews) egg->Recycle();
    curLv = 0;
    curHP = 0;
    collider->SetEnabled(false);
    if (tweener.active()) tweener.Kill();
    if (chickenGO) {
        chickenGO->transform().SetLocalScale(glm::vec3(1));
        if (animChicken) {
            animChicken->speed = 1;
            animChicken->SetBool("Catch", false);
        }
        ObjectPool::Instance().Recycle(chickenGO);
    }
    chickenGO = nullptr;
    animChicken = nullptr;
}
