/*
 * Shows one slot as a pooled object. On a conveyor, SetProgress fetches an egg, swaps it for a
 * coin part of the way and at the end passes the coin to GoldEggFactoryCtrl. On the common belt,
 * SetFinish tips the coin over with tweens and m_Update then slides it by physics. The object is
 * held weakly, and m_rig and m_collider belong to it, so SetGo and Release change all three
 * together.
 */
#include "minigames/goldegg/GoldEggProductView.h"

#include <algorithm>

#include "economy/scene/FinishedProductView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/goldegg/GoldEggFactoryCtrl.h"
#include "minigames/goldegg/GoldEggFloorView.h"
#include "minigames/goldegg/GoldEggProductInfo.h"

namespace GoldEggFactory {

namespace {
// Share of the conveyor after which the egg becomes a coin: 0.9 s into a 3 s trip.
constexpr float kCoinAt = 0.3f;
}

eng::GameObject* GoldEggProductView::GetEgg() {
    eng::GameObject* parent = floorView ? floorView->ItemGO : nullptr;
    eng::GameObject* egg = ObjectPool::Instance().Get("Product", "Egg_22", parent);
    if (!egg) return nullptr;
    egg->transform().SetEulerAngles({0, 180, 0});
    egg->transform().SetLocalScale(eng::Vec3(2.0f));
    return egg;
}

eng::GameObject* GoldEggProductView::GetCoin() {
    eng::GameObject* parent = floorView ? floorView->ItemGO : nullptr;
    eng::GameObject* coin = ObjectPool::Instance().Get("Product", "coinGold", parent);
    if (!coin) return nullptr;
    coin->transform().SetEulerAngles({0, 0, 0});
    coin->transform().SetLocalScale(eng::Vec3(1.0f));
    return coin;
}

void GoldEggProductView::SetProgress(float progress) {
    // Empty on the first call and again after each hand-over, so a new trip starts with an egg.
    if (!go()) {
        changeCoin = false;
        SetGo(GetEgg());
    }
    if (!floorView || !go()) return;
    eng::Vec3 pos = floorView->GetPathPos(progress);
    // A jump from 0 straight to 1 still passes here first, so a coin and not an egg is handed
    // over.
    if (!changeCoin && progress >= kCoinAt) {
        changeCoin = true;
        ObjectPool::Instance().Recycle(go());
        SetGo(GetCoin());
        ObjectPool::Instance().PlayFx("fx_goldenCoinMake", 1.0f, pos + eng::Vec3(0, 1, 0), eng::Vec3(1.0f));
    }
    eng::GameObject* object = go();
    if (!object) return;
    object->transform().SetPosition(pos);
    if (progress < 1) return;
    // The body is frozen and this view's references are dropped before ProductFinish, so the
    // receiver gets a resting object that the next trip here will not move.
    if (m_rig) m_rig->isKinematic = true;
    if (m_collider) m_collider->SetEnabled(false);
    go_.reset();
    m_rig = nullptr;
    m_collider = nullptr;
    changeCoin = false;
    GoldEggFactoryCtrl::Instance().ProductFinish(object, productInfo ? productInfo->gain : 0);
}

void GoldEggProductView::SetGo(eng::GameObject* object) {
    if (!object) {
        Release();
        return;
    }
    go_ = object->shared_from_this();
    m_rig = object->GetComponent<eng::Rigidbody>();
    m_collider = object->GetComponent<eng::Collider>();
    if (auto* product = object->GetComponent<FinishedProductView>()) product->SetEnabled(false);
}

void GoldEggProductView::Release() {
    if (m_rig) m_rig->isKinematic = true;
    if (m_collider) m_collider->SetEnabled(false);
    m_rig = nullptr;
    m_collider = nullptr;
    go_.reset();
}

void GoldEggProductView::SetFinish(eng::GameObject* object) {
    SetGo(object);
    run = false;
    if (!object) return;
    if (m_rig) m_rig->useGravity = false;
    float tilt = -20.0f + GoldEggFactoryCtrl::Instance().RandomTilt();
    eng::Transform& t = object->transform();
    rotater = eng::Tween::Rotate(t, {0, 0, tilt}, moveTime).SetEase(eng::Ease::Linear);
    tweener = eng::Tween::Move(t, t.position() + eng::Vec3(1.0f, -0.8f, 0.0f), moveTime)
                  .SetEase(eng::Ease::Linear)
                  .OnComplete([this] {
                      // Physics takes over once the move is done; until then gravity is off so
                      // that it does not pull against the tween.
                      run = true;
                      if (m_rig) {
                          if (!m_rig->isKinematic) m_rig->velocity = eng::Vec3(0.0f);
                          m_rig->useGravity = true;
                          m_rig->isKinematic = false;
                      }
                      if (m_collider && !m_collider->enabled()) m_collider->SetEnabled(true);
                  });
}

void GoldEggProductView::m_Update() {
    if (!run || !m_rig || m_rig->isKinematic) return;
    // Only z is forced, to -1.75 by default; x and y stay with gravity and collisions.
    m_rig->velocity = {m_rig->velocity.x, m_rig->velocity.y, -speed};
}

void GoldEggProductView::HideAll() {
    tweener.Kill();
    rotater.Kill();
    run = false;
    changeCoin = false;
    // Read the object before Release, which clears the reference it comes from.
    eng::GameObject* object = go();
    Release();
    if (!object) return;
    object->transform().SetLocalScale(eng::Vec3(1.0f));
    ObjectPool::Instance().Recycle(object);
}

}  // namespace GoldEggFactory
