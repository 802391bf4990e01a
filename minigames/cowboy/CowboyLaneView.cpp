/*
 * Runs one lane: a timer moves the root point from one side to the other, and a pooled cow model
 * rides on it. When a lap ends, m_Update draws a new direction and, if the lane is empty, loads
 * the next cow. Catch moves the cow from the lane to the rope; after that Recycle returns it to
 * the pool or Escape lets it run off. The lanes share one gold allowance through
 * factoryView->canGetGold.
 */
#include "minigames/cowboy/CowboyLaneView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/ToolMgr.h"
#include "minigames/cowboy/CowboyFactoryView.h"
#include "minigames/cowboy/CowboyRules.h"

namespace Cowboy {

namespace {
// Where the head sits ahead of the root point on a model without "Tpose_Cow/eyes".
constexpr float kDefaultHeadX = 0.9f;
}  // namespace

FactoryAnimalPointView::FactoryAnimalPointView(FactoryView* view, eng::GameObject* item, int laneIndex)
    : factoryView(view), ItemGo(item), index(laneIndex) {
    rootTr = item->Find("Root");
    coinUpTr = item->Find("Root/coinUp");
    curAnimalID = view->GetRandomAnimalID();
    // Lanes start staggered: lane 2 begins at -3 s, so its first lap ends after 8 s instead of 5.
    // Below zero GetPos clamps the progress to 0 and the root waits at its starting side.
    curTime = -offsetTime * static_cast<float>(index);
    dir = eng::Runtime::Current().random().Value() >= 0.5f ? 1 : -1;
    catchOffset = CowboyRules::CatchOffset(kDefaultHeadX, laneZ());
    if (coinUpTr) coinUpTr->SetActive(false);
}

float FactoryAnimalPointView::laneZ() const { return ItemGo->transform().localPosition().z; }

void FactoryAnimalPointView::m_Update(float dt) {
    curTime += dt;
    if (curTime >= maxTime) {
        curTime = 0;
        dir = eng::Runtime::Current().random().Value() >= 0.5f ? 1 : -1;
        if (!animalTr) {
            RefreshAnimal();
        } else if (!inCatch) {
            animalTr->transform().SetLocalEulerAngles({0, eulerY(), 0});
        }
    }
    if (!inCatch && rootTr) rootTr->transform().SetLocalPosition(GetPos(curTime / maxTime));
}

glm::vec3 FactoryAnimalPointView::GetPos(float progress) const {
    float p = std::clamp(progress, 0.0f, 1.0f);
    // A quarter into the lap x is -4 when dir is 1 and 4 when dir is -1.
    return dir > 0 ? startPos + (endPos - startPos) * p : endPos + (startPos - endPos) * p;
}

// Overwrites animalTr without returning the old model, so a lane that still has a cow goes through
// Recycle first, as SetAnimalID does.
void FactoryAnimalPointView::RefreshAnimal() {
    // Only a Normal lane rolls; an AD, Double or Gold kind stays until Catch resets it. A Gold
    // roll uses up the allowance for the other lanes too.
    if (animalType == CowboyAnimalType::Normal) {
        animalType = CowboyRules::RollKind([] { return ToolMgr::Instance().RangeWithMax(1, 100); }, factoryView->canGetGold);
        if (animalType == CowboyAnimalType::Gold) factoryView->canGetGold = false;
    }
    if (coinUpTr) coinUpTr->SetActive(animalType == CowboyAnimalType::Double);
    if (!rootTr) return;
    animalTr = animalType == CowboyAnimalType::Gold
                   ? ObjectPool::Instance().Get("Cowboy", "Cow_Golden", rootTr)
                   : ObjectPool::Instance().Get("Cow", "Cow_" + std::to_string(curAnimalID), rootTr);
    if (!animalTr) return;
    eng::GameObject* body = animalTr->childCount() > 0 ? animalTr->GetChild(0) : nullptr;
    m_anim = body && body->childCount() > 0 ? body->GetChild(0)->GetComponent<eng::Animator>() : nullptr;
    if (m_anim) {
        m_anim->Rebind();
        m_anim->SetBool("Run", true);
    }
    if (body) {
        if (eng::GameObject* character = body->Find("char")) character->SetActive(false);
        if (eng::GameObject* shadow = body->Find("shadow/shadowSprite")) shadow->SetActive(true);
    }
    animalTr->transform().SetLocalPosition(glm::vec3(0.0f));
    animalTr->transform().SetLocalEulerAngles({0, eulerY(), 0});
    headTr = body ? body->Find("Tpose_Cow/eyes") : nullptr;
    if (headTr) {
        // Measured after the model is placed and turned, since the head's distance from the root
        // depends on that pose.
        float x = rootTr->transform().InverseTransformPoint(headTr->transform().position()).x;
        catchOffset = CowboyRules::CatchOffset(x, laneZ());
    }
}

void FactoryAnimalPointView::Recycle(bool resetID) {
    if (resetID) curAnimalID = factoryView->GetRandomAnimalID();
    inCatch = false;
    // Stopped before the model goes back, or the tween could go on moving an object that the pool
    // has handed out again.
    turn_.Kill();
    if (animalTr) ObjectPool::Instance().Recycle(animalTr, true);
    animalTr = nullptr;
    m_anim = nullptr;
    headTr = nullptr;
}

void FactoryAnimalPointView::SetAnimalID(int id, bool isAD) {
    // Set before RefreshAnimal, which would otherwise roll a kind for a Normal lane.
    if (isAD) animalType = CowboyAnimalType::AD;
    curAnimalID = id;
    Recycle(false);
    RefreshAnimal();
}

bool FactoryAnimalPointView::InCatchRange() const {
    return CowboyRules::InCatchRange(animalTr != nullptr && !inCatch, catchOffset, curTime, maxTime);
}

void FactoryAnimalPointView::Catch(eng::GameObject* ropeEnd) {
    animalType = CowboyAnimalType::Normal;
    if (coinUpTr) coinUpTr->SetActive(false);
    inCatch = true;
    if (!animalTr || !ropeEnd) return;
    animalTr->SetParent(ropeEnd, true);
    turn_ = eng::Tween::LocalMove(animalTr->transform(), glm::vec3(0.0f), 0.2f);
    eng::Tween::Rotate(animalTr->transform(), {0, 90, 0}, 0.2f);
    if (m_anim) m_anim->SetInteger("Catch", eng::Runtime::Current().random().Value() >= 0.5f ? 2 : 1);
}

void FactoryAnimalPointView::Escape() {
    inCatch = false;
    eng::GameObject* cow = animalTr;
    // The lane lets go at once, so a later lap can load a new cow while this one is still running
    // off.
    animalTr = nullptr;
    m_anim = nullptr;
    if (!cow) return;
    if (auto* anim = cow->GetChild(0) && cow->GetChild(0)->childCount() > 0
                         ? cow->GetChild(0)->GetChild(0)->GetComponent<eng::Animator>()
                         : nullptr) {
        anim->SetBool("Run", true);
        anim->SetInteger("Catch", 0);
    }
    // Hung under ItemGo rather than the root, because the root jumps to a starting side at each
    // new lap and would drag the cow along.
    cow->SetParent(ItemGo, true);
    eng::Tween::Rotate(cow->transform(), {0, eulerY(), 0}, 0.2f);
    glm::vec3 to = cow->transform().localPosition();
    to.x = dir > 0 ? endPos.x : startPos.x;
    // Held weakly because the cow may be destroyed before the 2.5 s run ends.
    std::weak_ptr<eng::GameObject> weak = cow->shared_from_this();
    run_ = eng::Tween::LocalMove(cow->transform(), to, 2.5f).SetEase(eng::Ease::Linear).OnComplete([weak] {
        if (auto object = weak.lock()) ObjectPool::Instance().Recycle(object.get(), true);
    });
}

}  // namespace Cowboy
