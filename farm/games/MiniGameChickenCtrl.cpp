/*
 * Runs the egg yard: it scatters the first eggs, updates the chickens and turns pointer hits into
 * flights to the carton. An egg view moves from the free list to the list in use and comes back
 * when it is recycled. Two counts are kept apart: the base class count rises when an egg takes
 * off, collectCount when it lands, and only the landings end the game. Init must run before
 * PreStart, because it gathers the chickens and the carton slots.
 */
#include "farm/games/MiniGameChickenCtrl.h"

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "farm/FarmAnimalInfo.h"
#include "farm/FarmAnimalUpgradeInfo.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "framework/util/ToolMgr.h"

namespace {
eng::Random& Rng() { return eng::Runtime::Current().random(); }

std::vector<eng::GameObject*> Children(eng::GameObject* parent) {
    std::vector<eng::GameObject*> out;
    for (int i = 0; parent && i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    return out;
}

// The chicken pen's animal-count level on farm 1, at least 1.
int ChickenCountLevel() {
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo(1);
    FarmAnimalInfo* pen = farm ? farm->GetAnimalInfo(AnimalType::Chicken) : nullptr;
    auto* track = pen ? pen->GetUpgradeInfo(FarmAnimalUpgradeType::Count) : nullptr;
    return std::max(1, track ? track->Level() : 1);
}
}  // namespace

void MiniGameChickenCtrl::Init(AnimalType type) {
    BaseMiniGameCtrl::Init(type);
    eng::GameObject* root = gameObject();
    eggBox = root->Find("carton");
    animBox = eggBox ? eggBox->GetComponent<eng::Animator>() : nullptr;
    eggPointsParent = root->Find("carton/EggPoint");
    // Child order is fill order, since CollectToBox indexes this list with the count.
    boxEggList = Children(eggPointsParent);
    for (eng::GameObject* slot : Children(root->Find("Chickens"))) {
        chickenViews.push_back(std::make_unique<MiniGameChickenView>(this, slot));
    }
    navTr = root->Find("MiniGameChickenNav");
    psBoxCollect = root->Find("fx_game01Collect");
}

void MiniGameChickenCtrl::PreStart() {
    isStarted = false;
    SetCurCount(0);
    collectCount = 0;
    // The level opens randomList from the front: at level 3 the ids 1, 3 and 4 can be drawn.
    // Levels above the list's length are capped, so the index stays in range.
    int eligible = std::min<int>(ChickenCountLevel(), static_cast<int>(randomList.size()));
    std::vector<int> used;
    for (auto& chicken : chickenViews) {
        int id = randomList[Rng().Range(0, eligible)];
        chicken->SpawnChicken(id);
        // Each id is kept once, so two chickens of one variant don't make its eggs more likely at
        // the start.
        if (std::find(used.begin(), used.end(), id) == used.end()) used.push_back(id);
    }
    // Walking chickens take points out of this list, so it is read afresh from the scene for a new
    // game.
    chickenPointList = Children(gameObject()->Find("ChickenPoint"));
    if (used.empty() || chickenPointList.empty()) return;
    for (int k = 0; k < startEggs; ++k) {
        int id = used[Rng().Range(0, static_cast<int>(used.size()))];
        eng::Vec3 p = chickenPointList[Rng().Range(0, static_cast<int>(chickenPointList.size()))]->transform().position();
        // The random radius is itself drawn again inside GetCirclePos, so the eggs gather near the
        // points. With false they lie tappable at once instead of dropping.
        SpawnEgg(id, GetCirclePos(p, Rng().Value()), false);
    }
}

void MiniGameChickenCtrl::Update() {
    if (!isStarted) return;
    auto* input = eng::Runtime::Current().Get<eng::Input>();
    // Tested while the pointer is held, not just on the press, so one swipe can gather several
    // eggs.
    if (input && input->GetPointer()) CheckRay();
    float dt = eng::Runtime::Current().clock().deltaTime();
    for (auto& chicken : chickenViews) chicken->m_Update(dt);
}

float MiniGameChickenCtrl::groundY() const { return navTr ? navTr->transform().position().y : transform().position().y; }

void MiniGameChickenCtrl::SpawnEgg(int id, const eng::Vec3& pos, bool animal) {
    FarmEggView* egg = GetEgg(id);
    if (egg) egg->Use(id, pos, groundY(), animal);
}

// The id is ignored: a free view fits any variant, because Use swaps the model. New views belong
// to ownedEggs and the other lists only borrow them. The cap isn't tested here, so a laying
// chicken asks CanSpawn first.
FarmEggView* MiniGameChickenCtrl::GetEgg(int) {
    FarmEggView* egg = nullptr;
    if (!canUseEggList.empty()) {
        egg = canUseEggList.front();
        canUseEggList.erase(canUseEggList.begin());
    } else {
        ownedEggs.push_back(std::make_unique<FarmEggView>(gameObject()));
        egg = ownedEggs.back().get();
    }
    eggList.push_back(egg);
    return egg;
}

FarmEggView* MiniGameChickenCtrl::GetEgg(eng::GameObject* object) {
    for (FarmEggView* egg : eggList) {
        if (egg->tr == object) return egg;
    }
    return nullptr;
}

void MiniGameChickenCtrl::RecycleEgg(FarmEggView* egg) {
    std::erase(eggList, egg);
    // A view listed twice would be handed out as two eggs at once, hence the search.
    if (std::find(canUseEggList.begin(), canUseEggList.end(), egg) == canUseEggList.end()) canUseEggList.push_back(egg);
}

bool MiniGameChickenCtrl::CanSpawn() const {
    // Eggs resting in carton slots stay in eggList and count toward the cap: with 20 in the
    // carton, 30 more can be out.
    return !canUseEggList.empty() || static_cast<int>(eggList.size()) < maxEggViews;
}

eng::GameObject* MiniGameChickenCtrl::GetChickenTarget(eng::GameObject* lastPoint) {
    eng::GameObject* next = nullptr;
    if (!chickenPointList.empty()) {
        auto it = chickenPointList.begin() + Rng().Range(0, static_cast<int>(chickenPointList.size()));
        next = *it;
        chickenPointList.erase(it);
    }
    // The old point goes back only after the draw, so a chicken isn't sent to the place it just
    // left. With no free point the result is null.
    if (lastPoint) ReturnChickenTarget(lastPoint);
    return next;
}

void MiniGameChickenCtrl::ReturnChickenTarget(eng::GameObject* point) {
    if (std::find(chickenPointList.begin(), chickenPointList.end(), point) == chickenPointList.end()) {
        chickenPointList.push_back(point);
    }
}

eng::Vec3 MiniGameChickenCtrl::GetCirclePos(const eng::Vec3& pos, float radius) const {
    float distance = Rng().Range(0.0f, radius);
    float angle = static_cast<float>(Rng().Range(0, 360));
    return ToolMgr::GetRotPos(pos + eng::Vec3(distance, 0, 0), pos, angle, true);
}

void MiniGameChickenCtrl::CheckRay() {
    // The count includes eggs still in flight, so no more take off than the goal needs.
    if (curCount() >= targetCount) return;
    eng::GameObject* hit = RayFromPointer();
    if (!hit) return;
    if (hit->name().find("MiniGameEgg") != std::string::npos) {
        FarmEggView* egg = GetEgg(hit);
        if (!egg || !egg->CanTap()) return;
        // The egg stays in eggList during its flight; with the capsule off, CanTap refuses it and
        // a held pointer can't launch it twice.
        egg->m_collider->SetEnabled(false);
        CollectToBox(hit);
        return;
    }
    if (hit->name().find("Chicken") != std::string::npos) {
        if (MiniGameChickenView* chicken = GetChickenView(hit)) chicken->TouchChicken();
    }
}

void MiniGameChickenCtrl::CollectToBox(eng::GameObject* object) {
    FarmEggView* egg = GetEgg(object);
    if (!egg) return;
    // Read before the count rises below, so the first egg gets slot 0 and an egg tapped during its
    // flight gets slot 1.
    int index = curCount();
    eng::GameObject* slot = index < static_cast<int>(boxEggList.size()) ? boxEggList[index] : nullptr;
    eng::Vec3 target = slot ? slot->transform().position() : (eggBox ? eggBox->transform().position() : object->transform().position());
    eng::Vec3 from = object->transform().position();
    // The path bends through the midpoint raised by 2: from height 0 to height 1 it passes 2.5.
    eng::Vec3 mid = (from + target) * 0.5f + eng::Vec3(0, 2, 0);
    egg->Collect({mid, target}, [this, egg, slot] {
        if (animBox) animBox->SetTrigger("Collect");
        ++collectCount;
        if (psBoxCollect) {
            if (auto* burst = psBoxCollect->GetComponent<eng::ParticleBurst>()) burst->Play();
        }
        // An egg with a slot stays visible there until Recycle; one without a slot is free again
        // at once.
        if (slot) {
            egg->tr->SetParent(slot, false);
            egg->tr->transform().SetLocalPosition(eng::Vec3(0.0f));
            egg->tr->transform().SetLocalScale(eng::Vec3(1.25f));
        } else {
            egg->RecycleEgg();
            RecycleEgg(egg);
        }
        // Equality lets just one landing end the game, after the last egg has arrived.
        if (collectCount == targetCount) GameOver();
    });
    SetCurCount(curCount() + 1);
}

MiniGameChickenView* MiniGameChickenCtrl::GetChickenView(eng::GameObject* object) {
    for (auto& chicken : chickenViews) {
        if (chicken->tr == object) return chicken.get();
    }
    return nullptr;
}

void MiniGameChickenCtrl::Recycle() {
    // The lists are joined first, so eggs in the yard, in flight and in the carton are all reset.
    // The views stay owned and serve the next game.
    for (FarmEggView* egg : eggList) canUseEggList.push_back(egg);
    eggList.clear();
    for (FarmEggView* egg : canUseEggList) egg->Recycle();
    for (auto& chicken : chickenViews) chicken->Recycle();
}
