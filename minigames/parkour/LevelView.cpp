/*
 * Builds, moves and empties one track piece. SetDistance takes a template from the pool and
 * dresses its chickens; OnUpdate moves it until it has passed and then hands it to the track,
 * which clears it and may fill it again at once. The piece and the chicken models come from
 * separate pool categories, so Clear returns both.
 */
#include "minigames/parkour/LevelView.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/parkour/LevelProxy.h"
#include "minigames/parkour/ParkourGameCtrl.h"

namespace ParkourGame {

namespace {
// Pooled pieces may come back with colliders switched off in an earlier run; inactive children are
// included.
void EnableColliders(eng::GameObject* root) {
    if (!root) return;
    std::vector<eng::Collider*> colliders;
    root->GetComponentsInChildren<eng::Collider>(colliders, true);
    for (eng::Collider* c : colliders) c->SetEnabled(true);
}
eng::GameObject* ShadowSprite(eng::GameObject* model) {
    if (!model || model->childCount() == 0) return nullptr;
    return model->GetChild(0)->Find("shadow/shadowSprite");
}
}  // namespace

std::string LevelView::GetRandomLevelType(int lv) {
    // Level 2 has four variants and level 3 eight; the upper bound is exclusive, so level 2 draws
    // 1 to 4.
    int count = lv == 2 ? 4 : 8;
    return "_" + std::to_string(eng::Runtime::Current().random().Range(1, count + 1));
}

std::string LevelView::TemplateName(int lv) {
    // Level 0 stands for the finish piece.
    if (lv == 0) return "PGLevel_Final";
    std::string name = "PGLevel_" + std::to_string(lv);
    if (lv == 2 || lv == 3) name += GetRandomLevelType(lv);
    return name;
}

void LevelView::SetDistance(float dis, int lv) {
    distance = curDis = dis;
    // The level counts only while the view is empty: a view that still has its object just moves,
    // so Clear must come first to change the template.
    if (!levelGo) {
        levelGo = ObjectPool::Instance().Get("ParkourGame/Level", TemplateName(lv), levelProxy->gameObject());
        if (!levelGo) return;
        DressAnimals();
        EnableColliders(levelGo->Find("Trip"));
        EnableColliders(levelGo->Find("Final"));
    }
    Place();
}

// Every standing chicken gets a level of 1 or 2 as its name and the model of that level.
void LevelView::DressAnimals() {
    eng::GameObject* animals = levelGo->Find("Animals");
    if (!animals) return;
    std::vector<eng::Collider*> colliders;
    animals->GetComponentsInChildren<eng::Collider>(colliders, true);
    ParkourGameCtrl& ctrl = ParkourGameCtrl::Instance();
    for (eng::Collider* c : colliders) {
        eng::GameObject* point = c->gameObject();
        // Points of a reused piece may be disabled or hidden, so both states are restored before
        // dressing.
        c->SetEnabled(true);
        point->SetActive(true);
        int lv = eng::Runtime::Current().random().Range(1, 3);
        point->SetName(std::to_string(lv));
        eng::GameObject* model = ObjectPool::Instance().Get("Chicken", "Chicken_" + std::to_string(ctrl.GetSkin(lv)), point);
        if (!model) continue;
        model->transform().SetLocalPosition(eng::Vec3(0.0f));
        model->transform().SetLocalEulerAngles({0, 180, 0});
        model->transform().SetLocalScale(eng::Vec3(1.0f));
        // Clear hides this sprite again, because the runner's row draws from the same chicken pool
        // and has its own shadow.
        if (eng::GameObject* shadow = ShadowSprite(model)) shadow->SetActive(true);
        animalList.push_back(model);
    }
}

void LevelView::Clear() {
    distance = curDis = 0;
    for (eng::GameObject* model : animalList) {
        if (eng::GameObject* shadow = ShadowSprite(model)) shadow->SetActive(false);
        ObjectPool::Instance().Recycle(model);
    }
    animalList.clear();
    // The chickens hang under the piece, so they are returned before it.
    if (levelGo) ObjectPool::Instance().Recycle(levelGo);
    levelGo = nullptr;
}

void LevelView::OnUpdate() {
    if (!levelGo) return;
    MoveZ(curDis - eng::Runtime::Current().clock().deltaTime() * levelProxy->levelSpeed);
    // With an offset of 20 the piece is done at -20, one whole length past the origin. The call
    // may clear this view or replace its object, so nothing follows it.
    if (curDis <= -levelProxy->levelOffsetZ) levelProxy->ResetLevelView(*this);
}

void LevelView::MoveZ(float dis) {
    curDis = dis;
    if (levelGo) levelGo->transform().SetLocalPosition({0, 0, curDis});
}

void LevelView::Place() { MoveZ(curDis); }

}  // namespace ParkourGame
