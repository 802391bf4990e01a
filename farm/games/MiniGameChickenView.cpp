/*
 * Steps one chicken between idling and walking, with the controller calling m_Update each frame of
 * a started game. The navigation agent moves the slot, and the pooled model rides on it. Laying
 * and touching both pause the walk through Stop, whose delayed resume and the delayed egg carry a
 * ticket. Recycle raises that ticket, so callbacks from an earlier game find a mismatch and do
 * nothing.
 */
#include "farm/games/MiniGameChickenView.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "farm/games/MiniGameChickenCtrl.h"
#include "framework/pool/ObjectPool.h"
#include "framework/timers/TimeDelayCtrl.h"

namespace {
// The model's animator, given the walk, laying and touch clips when the model has none.
eng::Animator* ChickenAnimator(eng::GameObject* model) {
    if (auto* found = model->GetComponentInChildren<eng::Animator>(true)) return found;
    eng::GameObject* body = model->childCount() > 0 ? model->GetChild(0) : model;
    auto* anim = body->AddComponent<eng::Animator>();
    anim->AddClip(eng::AnimClip::Default("Walk", eng::Motion::Hop, 0.35f, true));
    anim->AddClip(eng::AnimClip::Default("Birth", eng::Motion::Squash, 0.4f, false));
    anim->AddClip(eng::AnimClip::Default("Touch", eng::Motion::Spin, 0.4f, false));
    anim->MapBool("Walk", "Walk");
    return anim;
}
}  // namespace

MiniGameChickenView::MiniGameChickenView(MiniGameChickenCtrl* ctrl, eng::GameObject* slot) : chickenCtrl(ctrl), tr(slot) {
    // The slot's world pose is kept here because the agent moves the slot itself; Recycle puts it
    // back.
    defaultPos = slot->transform().position();
    defaultRot = slot->transform().rotation();
}

void MiniGameChickenView::SpawnChicken(int id) {
    curChickenID = id;
    chickenTr = ObjectPool::Instance().Get("Chicken", "Chicken_" + std::to_string(id), tr, false);
    if (!chickenTr) return;
    chickenTr->transform().SetLocalPosition(eng::Vec3(0.0f));
    chickenTr->transform().SetLocalRotation(eng::Quat(1, 0, 0, 0));
    // The shadow is looked up under the model's first child, and stays null if there is none.
    eng::GameObject* first = chickenTr->childCount() > 0 ? chickenTr->GetChild(0) : nullptr;
    chickenShadowTr = first ? first->Find("shadow") : nullptr;
    if (chickenShadowTr) {
        chickenShadowTr->SetActive(true);
        if (chickenShadowTr->childCount() > 0) chickenShadowTr->GetChild(0)->SetActive(true);
    }
    animChicken = ChickenAnimator(chickenTr);
    state = MiniGameChickenState::Idle;
}

bool MiniGameChickenView::isWalking() const { return m_agent && !m_agent->isStopped && state == MiniGameChickenState::Walk; }

void MiniGameChickenView::m_Update(float dt) {
    if (state == MiniGameChickenState::Walk) {
        eng::Vec3 d = tr->transform().position() - targetPos;
        // Height is left out, so a walk point above or below the slot's origin can still be
        // reached.
        d.y = 0;
        if (glm::length(d) <= arriveDistance) {
            state = MiniGameChickenState::Idle;
            if (m_agent) m_agent->isStopped = true;
            SetAnimatorBool(false);
        }
    } else {
        curTime += dt;
        if (curTime >= idleTime) {
            curTime = 0;
            state = MiniGameChickenState::Walk;
            lastTargetPoint = chickenCtrl->GetChickenTarget(lastTargetPoint);
            // When no point is free, targetPos keeps its last value: a chicken already standing
            // there arrives on the next update and idles again.
            if (lastTargetPoint) targetPos = lastTargetPoint->transform().position();
            AddAgent();
            m_agent->isStopped = false;
            m_agent->SetDestination(targetPos);
            SetAnimatorBool(true);
        }
    }
    // The laying timer runs only while the agent moves. After 0.5 s of walking an egg is due, then
    // comes the 1 s pause, so a long walk gives about one egg every 1.5 s.
    if (m_agent && !m_agent->isStopped && chickenCtrl->CanSpawn()) {
        curSpawnTime += dt;
        if (curSpawnTime >= spawnTime) {
            curSpawnTime = 0;
            SpawnEgg();
        }
    }
}

void MiniGameChickenView::AddAgent() {
    // The agent is added once and kept on the slot, so later walks and games reuse it.
    if (m_agent) return;
    m_agent = tr->AddComponent<eng::NavMeshAgent>();
    m_agent->speed = agentSpeed;
    m_agent->radius = agentRadius;
    m_agent->angularSpeed = 360.0f;
}

void MiniGameChickenView::SpawnEgg() {
    Trigger("Birth");
    int ticket = pauseTicket;
    // The delay is shorter than the pause started below, so the egg appears while the chicken
    // stands.
    TimeDelayCtrl::Instance().AddDelay(birthDelay, [this, ticket] {
        // Other layings may have reached the cap meanwhile.
        if (ticket != pauseTicket || !chickenTr || !chickenCtrl->CanSpawn()) return;
        eng::Transform& model = chickenTr->transform();
        // Taken when the delay ends: 0.7 behind the model and 0.7 above its origin, from where the
        // egg drops.
        eng::Vec3 pos = model.position() - 0.7f * model.forward() + eng::Vec3(0, 0.7f, 0);
        chickenCtrl->SpawnEgg(curChickenID, pos, true);
    });
    Stop();
}

void MiniGameChickenView::Stop() {
    AddAgent();
    // A chicken already paused gets no second timer, so tapping it again plays the clip but
    // doesn't lengthen the pause.
    if (m_agent->isStopped || !m_agent->hasDestination()) return;
    m_agent->isStopped = true;
    int ticket = pauseTicket;
    TimeDelayCtrl::Instance().AddDelay(pauseTime, [this, ticket] {
        // The state is tested too, because the chicken may have been counted as arrived during the
        // pause; an idle one must not start moving.
        if (ticket == pauseTicket && m_agent && state == MiniGameChickenState::Walk) m_agent->isStopped = false;
    });
}

void MiniGameChickenView::TouchChicken() {
    Trigger("Touch");
    Stop();
}

void MiniGameChickenView::Recycle() {
    ++pauseTicket;  // delayed pauses and layings of this game are dropped
    if (m_agent) {
        // The agent is warped as well as the slot being set, so both agree on the start place.
        m_agent->Warp(defaultPos);
        m_agent->isStopped = true;
    }
    tr->transform().SetPosition(defaultPos);
    tr->transform().SetRotation(defaultRot);
    curTime = 0;
    curSpawnTime = 0;
    state = MiniGameChickenState::Idle;
    if (chickenShadowTr) {
        // Hidden before the model goes back to the pool; SpawnChicken shows it again.
        chickenShadowTr->SetActive(false);
        if (chickenShadowTr->childCount() > 0) chickenShadowTr->GetChild(0)->SetActive(false);
    }
    if (chickenTr) ObjectPool::Instance().Recycle(chickenTr);
    chickenTr = nullptr;
    chickenShadowTr = nullptr;
    animChicken = nullptr;
    // Handing the point back keeps it available to the other chickens.
    if (lastTargetPoint) chickenCtrl->ReturnChickenTarget(lastTargetPoint);
    lastTargetPoint = nullptr;
}

void MiniGameChickenView::SetAnimatorBool(bool walk) {
    if (animChicken) animChicken->SetBool("Walk", walk);
}

void MiniGameChickenView::Trigger(const char* name) {
    if (animChicken) animChicken->SetTrigger(name);
}
