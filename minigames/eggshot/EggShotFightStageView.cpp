/*
 * Runs one side of a fight, from placing the team to the collapse of its building. StartFight
 * hands out levels and splits the hit points, Fire launches a volley, and Update steps the eggs
 * while inFire is set. Incoming hits go through Hurt to a single place, after which CheckBreak
 * starts the collapse once the summed hit points reach zero. Stages are pooled, so Init does its
 * work once per object and Recycle has to undo everything a fight changed.
 */
#include "minigames/eggshot/EggShotFightStageView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/startup/CoDelegator.h"
#include "minigames/eggshot/EggShotAim.h"
#include "minigames/eggshot/EggShotMgr.h"

namespace {

// Walks the whole subtree, so a tagged piece inside another piece gets its own view too. Making
// the view also hides the piece.
void CollectBreakPieces(eng::GameObject* node, std::vector<std::unique_ptr<EggShotFightStageBreakView>>& out) {
    for (int i = 0; i < node->childCount(); ++i) {
        eng::GameObject* child = node->GetChild(i);
        if (child->tag == "Break") out.push_back(std::make_unique<EggShotFightStageBreakView>(child));
        CollectBreakPieces(child, out);
    }
}

}  // namespace

void EggShotFightStageView::Init() {
    // modelTr doubles as the mark that setup is done. A stage from the pool comes back with its
    // lists filled, and a second pass would add every place again.
    if (modelTr) return;
    eng::GameObject* root = gameObject();
    modelTr = root->Find("Root/model");
    if (eng::GameObject* chickens = root->Find("Root/Chicken")) {
        for (int i = 0; i < chickens->childCount(); ++i) {
            eng::GameObject* item = chickens->GetChild(i);
            chickenPointList.push_back(std::make_unique<EggShotFightChickenPointView>(item));
            // The boss place stays in the ordinary list as well, so loops over the places cover
            // it.
            if (item->name().find("Boss") != std::string::npos) bossPoint = chickenPointList.back().get();
        }
    }
    if (eng::GameObject* pieces = root->Find("Root/Break")) CollectBreakPieces(pieces, breakList);
    offsetXList.clear();
    // Spreads the lanes evenly from -2 to 2. Six eggs give -2, -1.2, -0.4, 0.4, 1.2 and 2.
    for (int i = 0; i < EggShotAim::perShotEgg; ++i) offsetXList.push_back(4.0f / (EggShotAim::perShotEgg - 1) * i - 2);
}

// The first chicken gets maxLv and each later one a level less, never below 1. A boss takes the
// first id at maxLv, and the count for the others starts at maxLv again. Three chickens with maxLv
// 10 get 10, 9 and 8, a total of 27, so 270 hit points split into about 100, 90 and 80. Ids beyond
// the free places are dropped and add nothing to the total.
void EggShotFightStageView::StartFight(std::vector<int> ids, int maxLv, double hp, double power, bool boss) {
    curTotalLv = 0;
    gameObject()->transform().SetLocalPosition(glm::vec3(0));
    gameObject()->transform().SetLocalEulerAngles(glm::vec3(0));
    bool bossPlaced = boss && bossPoint && !ids.empty();
    if (bossPlaced) {
        bossPoint->StartFight(ids.front(), maxLv, true);
        ids.erase(ids.begin());
        curTotalLv += maxLv;
    }
    size_t next = 0;
    int counter = maxLv;
    for (int id : ids) {
        while (next < chickenPointList.size() && bossPlaced && chickenPointList[next].get() == bossPoint) ++next;
        if (next < chickenPointList.size()) {
            int lv = std::max(counter, 1);
            chickenPointList[next++]->StartFight(id, lv, false);
            curTotalLv += lv;
        }
        --counter;
    }
    maxHP = hp;
    curPower = power;
    // The split needs the finished total, so it cannot be done while placing. Empty places have
    // level 0 and are skipped.
    for (auto& place : chickenPointList) {
        if (place->curLv <= 0) continue;
        float share = static_cast<float>(place->curLv) / static_cast<float>(curTotalLv);
        place->SetHP(maxHP * share);
    }
}

double EggShotFightStageView::GetCurHP() const {
    double sum = 0;
    for (const auto& place : chickenPointList) sum += place->curHP;
    return sum;
}

// Goes by the model, not by hit points, so a chicken knocked off still counts until it lands.
EggShotFightChickenPointView* EggShotFightStageView::GetTargetPoint() const {
    std::vector<EggShotFightChickenPointView*> withModel;
    for (const auto& place : chickenPointList) {
        if (place->chickenGO) withModel.push_back(place.get());
    }
    if (withModel.empty()) return nullptr;
    int pick = eng::Runtime::Current().random().Range(0, static_cast<int>(withModel.size()));
    return withModel[pick];
}

eng::Transform* EggShotFightStageView::GetCenterChicken() const {
    std::vector<EggShotFightChickenPointView*> alive;
    for (const auto& place : chickenPointList) {
        if (place->curHP > 0) alive.push_back(place.get());
    }
    if (alive.empty()) {
        eng::Log::Warning("EggShotWarning:Lv" + std::to_string(EggShotMgr::Instance().Lv()) + ":" +
                          std::to_string(EggShotMgr::maxPlayer) + ":" + std::to_string(chickenPointList.size()));
        return nullptr;
    }
    std::stable_sort(alive.begin(), alive.end(), [](auto* a, auto* b) {
        return a->ItemGO->transform().position().z < b->ItemGO->transform().position().z;
    });
    // With an even count this takes the upper of the two middle places: of four, the third by z.
    return &alive[alive.size() / 2]->ItemGO->transform();
}

void EggShotFightStageView::HitChicken(eng::GameObject* hit, int eggLv, double damage) {
    for (auto& place : chickenPointList) {
        // The collider sits on the place's own object, so that object identifies the place.
        if (place->ItemGO != hit) continue;
        Hurt(*place, eggLv, damage);
        Send::SendMsg(SendType::EggShotHPChange);
        break;
    }
    CheckBreak();
}

void EggShotFightStageView::HitRange(glm::vec3 point, float radius, int eggLv, double damage) {
    for (auto& place : chickenPointList) {
        // An empty or knocked-off place has nothing left to hurt.
        if (!place->Alive()) continue;
        glm::vec3 center = place->HitCenter();
        glm::vec3 toward = point - center;
        float len = glm::length(toward);
        // Measures from the impact to the nearest point of the hit sphere. A normal chicken with
        // radius 1 is therefore reached by a 1.5 blast from up to 2.5 units off its centre.
        glm::vec3 surface = len > 0.00001f ? center + toward / len * place->HitRadius() : center;
        if (glm::length(point - surface) <= radius) Hurt(*place, eggLv, damage);
    }
    Send::SendMsg(SendType::EggShotHPChange);
    CheckBreak();
}

void EggShotFightStageView::Hurt(EggShotFightChickenPointView& place, int eggLv, double damage) {
    // Each level of difference shifts the damage by 5 percent, up to 25 percent either way. A
    // level 8 egg doing 50 to a level 12 chicken gives k = 0.2 and takes 40; with the levels
    // swapped it takes 60.
    double k = std::clamp((place.curLv - eggLv) * 0.05, -0.25, 0.25);
    place.PlayTrigger("Jump");
    double hp = std::nearbyint(place.curHP - damage * (1 - k));
    place.SetHP(std::max(hp, 0.0));
    if (place.curHP <= 0) place.Break(gameObject()->transform().position());
}

void EggShotFightStageView::CheckBreak() {
    // Several eggs can land after the last chicken falls, so a collapse already running is not
    // started again.
    if (GetCurHP() > 0 || (coDelayBreak && !coDelayBreak->done)) return;
    coDelayBreak = CoDelegator::StartRoutine(DelayBreak(), "EggShotFightStageView.DelayBreak");
}

eng::Routine EggShotFightStageView::DelayBreak() {
    // A fading shake of the stage before it flies apart.
    eng::Transform& tr = gameObject()->transform();
    eng::Random& random = eng::Runtime::Current().random();
    tweenerBuilding = eng::Tween::Value(0.5f, 0.0f, 0.25f, [&tr, &random](float strength) {
                          glm::vec3 jitter{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
                          tr.SetLocalPosition(jitter * strength);
                      }).SetLink(gameObject());
    co_await eng::WaitSeconds{0.25f};
    // Back to the centre before the blast point is read, so that the shake does not shift it.
    tr.SetLocalPosition(glm::vec3(0));
    if (modelTr) modelTr->SetActive(false);
    glm::vec3 explode = gameObject()->transform().position();
    // Chickens already flying or gone ignore this call.
    for (auto& place : chickenPointList) place->Break(explode);
    for (auto& piece : breakList) piece->Break(explode);
}

// The collapse routine is stopped first, or it could hide the building of a stage already in the
// pool. Completing the shake writes a last position, so the reset to zero comes after it.
void EggShotFightStageView::Recycle() {
    inFire = false;
    if (coDelayBreak && !coDelayBreak->done) CoDelegator::StopRoutine(coDelayBreak);
    coDelayBreak = nullptr;
    if (tweenerBuilding.active()) tweenerBuilding.Complete();
    gameObject()->transform().SetLocalPosition(glm::vec3(0));
    if (modelTr) modelTr->SetActive(true);
    for (auto& piece : breakList) piece->Reset();
    for (auto& place : chickenPointList) place->Recycle();
    ObjectPool::Instance().Recycle(gameObject());
}

eng::Routine EggShotFightStageView::Fire(std::vector<glm::vec3> path, float t) {
    inFire = true;
    // Each place gets its own copy, since firing uses the lanes up.
    for (auto& place : chickenPointList) place->offsetXList = offsetXList;
    for (int i = 0; i < EggShotAim::perShotEgg; ++i) {
        for (auto& place : chickenPointList) {
            if (place->Alive()) place->PlayTrigger("Birth");
        }
        co_await eng::WaitSeconds{0.1f};
        for (auto& place : chickenPointList) place->Fire(path, i, t);
    }
    co_await eng::NextFrame{};
}

void EggShotFightStageView::RefreshForward(glm::vec3 f) {
    glm::vec3 dir{0};
    if (glm::length(f) > 0.00001f) dir = glm::normalize(f);
    // Chickens lay backwards, so they face away from the target, with only a fifth of the vertical
    // part to keep the tilt small. A zero velocity leaves them as they are.
    for (auto& place : chickenPointList) place->Face({-dir.x, -0.2f * dir.y, -dir.z});
}

void EggShotFightStageView::Update() {
    if (!inFire) return;
    for (auto& place : chickenPointList) {
        // Only the eggs of living chickens are stepped; without this step an egg still moves but
        // hits nothing.
        if (!place->Alive()) continue;
        for (auto& egg : place->eggViews) egg->OnUpdate();
    }
}
