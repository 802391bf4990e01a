/*
 * Runs one chicken in the player's row. SetData places it and builds its model, then Rotate and
 * OnUpdate follow the steering and running state, while ChangeAnimal and MergeTo handle level
 * changes. Hit throws the model off and retires the view; Complete, CompleteRot and
 * OnCompleteUpdate play the finish. The view's root and its pooled model are separate: slides
 * along the row move the root, while leaning, jumping and flying off move the model.
 */
#include "minigames/parkour/AnimalPointView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtx/vector_angle.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/SmoothDamp.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/parkour/ParkourFx.h"
#include "minigames/parkour/ParkourGameCtrl.h"
#include "minigames/parkour/PlayerProxy.h"

namespace ParkourGame {

namespace {
float DeltaTime() { return eng::Runtime::Current().clock().deltaTime(); }
// The animator sits on the first grandchild of the model; a shallower model gives null, and
// callers then skip the animation.
eng::Animator* GrandchildAnimator(eng::GameObject* model) {
    if (!model || model->childCount() == 0 || model->GetChild(0)->childCount() == 0) return nullptr;
    return model->GetChild(0)->GetChild(0)->GetComponent<eng::Animator>();
}
}  // namespace

AnimalPointView::AnimalPointView(PlayerProxy* player, eng::GameObject* item) : playerProxy(player), itemGo(item) {
    m_collider = item->GetComponent<eng::Collider>();
    shadowTr = item->Find("shadow");
    if (shadowTr) defaultShadowPos = shadowTr->transform().localPosition();
    // Contacts are handled by the player; the view only forwards them.
    if (m_collider) m_collider->onTriggerEnter = [player](eng::Collider& other) { player->OnContact(other); };
}

void AnimalPointView::SetData(int slot, int lv, bool isInit) {
    // MergeTo and Hit switch the collider off, so a reused view needs it on again.
    if (m_collider) m_collider->SetEnabled(true);
    index = slot;
    // An unchanged level keeps its model and only moves to the new slot.
    if (lv != animalLv) {
        RecycleAnimal();
        animalLv = lv;
        RefreshAnimal();
    }
    RefreshPos(isInit);
    itemGo->SetActive(true);
}

void AnimalPointView::ClearData() {
    tweener.Kill();
    tweenerMerge.Kill();
    // Level 0 makes the next SetData with a real level build a model again.
    animalLv = 0;
    RecycleAnimal();
    itemGo->SetActive(false);
    // Comes last: the view is emptied and hidden before the player takes it back.
    playerProxy->RecyclePointView(this);
}

void AnimalPointView::RefreshAnimal() {
    int variant = ParkourGameCtrl::Instance().GetSkin(animalLv);
    // Skin 0 means there is no model to show.
    if (variant == 0) return;
    animalGo = ObjectPool::Instance().Get("Chicken", "Chicken_" + std::to_string(variant), itemGo);
    if (!animalGo) return;
    eng::Transform& t = animalGo->transform();
    t.SetLocalPosition(eng::Vec3(0.0f));
    t.SetLocalEulerAngles(eng::Vec3(0.0f));
    if (shadowTr) {
        shadowTr->transform().SetLocalPosition(defaultShadowPos);
        shadowTr->transform().SetLocalEulerAngles(eng::Vec3(0.0f));
        shadowTr->SetActive(true);
    }
    animAnimal = GrandchildAnimator(animalGo);
    t.SetLocalScale(eng::Vec3(0.0f));
    eng::Tween::Scale(t, 1.0f, 0.1f);
    // The fresh model has not been told to run; false lets the next OnUpdate notice a running
    // player and start the animation.
    inRun = false;
}

void AnimalPointView::RecycleAnimal() {
    if (!animalGo) return;
    // The growth tween may still be active; it is stopped and full scale restored so that the pool
    // gets a model of normal size.
    eng::Tween::KillTarget(animalGo->transform());
    animalGo->transform().SetLocalScale(eng::Vec3(1.0f));
    ObjectPool::Instance().Recycle(animalGo);
    animalGo = nullptr;
    animAnimal = nullptr;
}

void AnimalPointView::RefreshPos(bool isInit) {
    int n = static_cast<int>(playerProxy->animalLvList.size());
    // Centres the row on x = 0: with three chickens the slots sit at -1, 0 and 1 times the
    // spacing, with four at -1.5, -0.5, 0.5 and 1.5.
    curPosX = (static_cast<float>(index) - static_cast<float>(n - 1) / 2.0f) * playerProxy->perAnimalOffsetX;
    tweener.Kill();
    eng::Vec3 target{curPosX, 0, 0};
    if (isInit) {
        itemGo->transform().SetLocalPosition(target);
        return;
    }
    tweener = eng::Tween::LocalMove(itemGo->transform(), target, 0.2f);
}

void AnimalPointView::Rotate(float offset) {
    // An offset of 0.5 asks for -50 degrees; from 0.9 on the lean stays at -90. The damping then
    // approaches that angle over several frames.
    float wanted = std::clamp(-100.0f * offset, -90.0f, 90.0f);
    curRotY = eng::SmoothDamp(curRotY, wanted, velocity, smoothTime, DeltaTime());
    if (animalGo) animalGo->transform().SetLocalEulerAngles({0, curRotY, 0});
    if (shadowTr) shadowTr->transform().SetLocalEulerAngles({0, curRotY, 0});
}

void AnimalPointView::OnUpdate() {
    // The animator is written only when the running state changes.
    if (!itemGo->activeSelf() || playerProxy->inRun == inRun) return;
    inRun = playerProxy->inRun;
    if (animAnimal) animAnimal->SetBool("Run", inRun);
}

void AnimalPointView::ChangeAnimal(int lv, bool isMerge) {
    if (isMerge) {
        RecycleAnimal();
        PlayMergeFx();
    } else if (animalGo) {
        // The old chicken drops back along the track before it goes to the pool.
        eng::GameObject* old = animalGo;
        // The world position is read before the change of parent and written back after, so the
        // chicken doesn't jump when it leaves the row.
        eng::Vec3 at = old->transform().position();
        old->SetParent(ParkourGameCtrl::Instance().itemGo);
        old->transform().SetPosition(at);
        // The object may be destroyed during the second of the tween, so the callback holds a weak
        // pointer.
        std::weak_ptr<eng::GameObject> weak = old->shared_from_this();
        eng::Tween::Move(old->transform(), at - eng::Vec3(0, 0, 5), 1.0f).SetEase(eng::Ease::Linear).OnComplete([weak] {
            if (auto o = weak.lock()) ObjectPool::Instance().Recycle(o.get());
        });
        // The tween now returns the old model; clearing the pointers keeps RecycleAnimal from
        // returning it as well.
        animalGo = nullptr;
        animAnimal = nullptr;
    }
    animalLv = lv;
    RefreshAnimal();
}

void AnimalPointView::PlayMergeFx() { PlayParkourFx("Fx_mergeParkour", itemGo, {0, 1, 0}, 1.0f); }

void AnimalPointView::MergeTo(AnimalPointView& view, float time, std::function<void()> done) {
    // A chicken sliding into another no longer takes contacts.
    if (m_collider) m_collider->SetEnabled(false);
    tweener.Kill();
    // Heads for the other view's slot position, not for where that view is at this moment of its
    // own slide.
    tweenerMerge = eng::Tween::LocalMove(itemGo->transform(), {view.curPosX, 0, 0}, time).OnComplete(std::move(done));
}

void AnimalPointView::ResetAnim() {
    if (animAnimal) animAnimal->SetBool("Run", false);
    inRun = false;
}

eng::Vec3 AnimalPointView::Forward() const {
    // Without a model the track direction stands in.
    if (!animalGo) return {0, 0, 1};
    return animalGo->transform().forward();
}

void AnimalPointView::Hit(const eng::Vec3& hitPos) {
    if (m_collider) m_collider->SetEnabled(false);
    if (eng::GameObject* model = animalGo) {
        eng::Vec3 at = model->transform().position();
        // Points from the hit to the chicken, with a slight lift. A hit one unit in front gives
        // about (0, 0.1, -1), so the flight of 20 units ends some 2 units higher.
        eng::Vec3 d{at.x - hitPos.x, 0.1f, at.z - hitPos.z};
        d = glm::length(d) < 0.00001f ? eng::Vec3(0.0f) : glm::normalize(d);
        model->SetParent(ParkourGameCtrl::Instance().itemGo);
        model->transform().SetPosition(at);
        if (animAnimal) animAnimal->SetTrigger("Jump");
        eng::Vec3 flat{d.x, 0, d.z};
        // Needs animalGo, so it is read before the pointer is cleared below.
        eng::Vec3 forward = Forward();
        forward.y = 0;
        float yaw = 0;
        if (glm::length(flat) > 0.00001f && glm::length(forward) > 0.00001f) {
            // The signed angle about the up axis turns the chicken the short way towards its
            // flight direction; yaw stays 0 if either direction has no horizontal part.
            yaw = glm::degrees(glm::orientedAngle(glm::normalize(forward), glm::normalize(flat), eng::Vec3(0, 1, 0)));
        }
        eng::Vec3 euler = model->transform().eulerAngles();
        eng::Tween::Rotate(model->transform(), {euler.x, euler.y + yaw, euler.z}, 1.0f);
        char feather[32];
        // The skin is padded to two digits, so skin 3 gives fx_feather_03.
        std::snprintf(feather, sizeof feather, "fx_feather_%02d", ParkourGameCtrl::Instance().GetSkin(animalLv));
        eng::GameObject* fx = ObjectPool::Instance().Get("ParkourGame", feather, model);
        if (fx) {
            fx->transform().SetLocalPosition({0, 1, 0});
            fx->transform().SetLocalEulerAngles({0, 180, 0});
        }
        std::weak_ptr<eng::GameObject> weakModel = model->shared_from_this();
        std::weak_ptr<eng::GameObject> weakFx = fx ? fx->shared_from_this() : std::weak_ptr<eng::GameObject>();
        eng::Tween::Move(model->transform(), at + 20.0f * d, 2.0f).SetEase(eng::Ease::Linear).OnComplete([weakModel, weakFx] {
            // The feathers hang under the model, so they go back before it does.
            if (auto f = weakFx.lock()) ObjectPool::Instance().Recycle(f.get());
            if (auto m = weakModel.lock()) ObjectPool::Instance().Recycle(m.get());
        });
        // The model is still flying; with the pointer cleared, ClearData retires the view without
        // recycling it.
        animalGo = nullptr;
        animAnimal = nullptr;
    }
    ClearData();
}

void AnimalPointView::Complete(const eng::Vec3& pos, float time) {
    if (!animalGo) return;
    eng::Transform& t = animalGo->transform();
    t.SetLocalEulerAngles(eng::Vec3(0.0f));
    if (animAnimal) {
        animAnimal->SetBool("Run", false);
        animAnimal->SetTrigger("Jump");
    }
    // The shadow belongs to the root and would stay behind during the jump; the completion puts it
    // back under the landed chicken.
    if (shadowTr) shadowTr->SetActive(false);
    eng::Vec3 from = t.position();
    // The arc passes halfway between start and goal at height 2.
    eng::Vec3 mid{(from.x + pos.x) / 2, 2.0f, (from.z + pos.z) / 2};
    eng::Tween::Path(t, {mid, pos}, time, eng::PathType::CatmullRom, 10).SetEase(eng::Ease::Linear).OnComplete([this] {
        if (!shadowTr || !animalGo) return;
        shadowTr->transform().SetLocalPosition(animalGo->transform().localPosition() + eng::Vec3(0, 0.25f, 0));
        shadowTr->SetActive(true);
    });
}

void AnimalPointView::CompleteRot(const eng::Vec3& rot, float time) {
    if (animalGo) eng::Tween::Rotate(animalGo->transform(), rot, time);
}

void AnimalPointView::OnCompleteUpdate() {
    if (!animalGo) return;
    curSpawnTime += DeltaTime();
    // Lays one egg each time maxSpawnEggTime has passed; time beyond it is dropped, not carried
    // over.
    if (curSpawnTime < ParkourGameCtrl::maxSpawnEggTime) return;
    curSpawnTime = 0;
    SpawnEgg();
}

// Uses animalGo unchecked, so it must be called with a model present, as OnCompleteUpdate does.
void AnimalPointView::SpawnEgg() {
    if (animAnimal) animAnimal->SetTrigger("Birth");
    ParkourGameCtrl& ctrl = ParkourGameCtrl::Instance();
    eng::GameObject* egg = ObjectPool::Instance().Get("Product", "Egg_" + std::to_string(ctrl.GetSkin(animalLv)),
                                                      ctrl.itemGo);
    if (!egg) return;
    // The egg appears slightly behind the chicken and half a unit up.
    eng::Vec3 s = animalGo->transform().position() - 0.25f * Forward() + eng::Vec3(0, 0.5f, 0);
    egg->transform().SetPosition(s);
    eng::Random& random = eng::Runtime::Current().random();
    float r1 = random.Range(-1.0f, 1.0f), r3 = random.Range(-1.0f, 1.0f), r2 = random.Value();
    // With r1 = 1 and r2 = 0.5 the egg lands 1 to the side and 3.5 back, passing the halfway point
    // at a world height between 2 and 4.
    eng::Vec3 mid{s.x + r1 / 2, r3 + 3, s.z - (3 + r2) / 2};
    eng::Vec3 end{s.x + r1, s.y - 1, s.z - 3 - r2};
    std::weak_ptr<eng::GameObject> weak = egg->shared_from_this();
    eng::Tween::Path(egg->transform(), {mid, end}, ParkourGameCtrl::eggFlyTime, eng::PathType::CatmullRom, 10)
        .SetEase(eng::Ease::Linear)
        .OnComplete([weak, end] {
            ObjectPool::Instance().PlayFx("FX_money", 1.0f, end, eng::Vec3(1.0f));
            if (auto e = weak.lock()) ObjectPool::Instance().Recycle(e.get());
        });
    // A level 4 chicken shows four times the reward per level.
    playerProxy->ShowEarn(animalGo->transform().position() + eng::Vec3(0.75f, 2.5f, 0), ctrl.curPerLvReward * animalLv);
}

}  // namespace ParkourGame
