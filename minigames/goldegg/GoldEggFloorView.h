/*
 * Holds the scene objects of one floor together with the flags and tweens that keep its animation
 * in step with the model. Child pointers are filled once at construction and stay null when the
 * scene lacks the part, so test them before use. SetDate must bind a floor before OnUpdate does
 * anything.
 */
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "minigames/goldegg/GoldEggProductView.h"

namespace eng {
class Animator;
class GameObject;
class Image;
}  // namespace eng

namespace GoldEggFactory {

class GoldEggFloorInfo;

// One floor of the machine: the golden chicken on its platform, its laying animation, its
// progress bar and the eggs on its conveyor.
class GoldEggFloorView {
public:
    explicit GoldEggFloorView(eng::GameObject* item);

    void SetDate(GoldEggFloorInfo* info, bool init);
    void Refresh(bool init);
    void RefreshPlatform(bool init);
    void RefreshPercent();
    void RefreshAnim();
    void OnUpdate();
    void Produce();
    void ProductProgress(int index, float progress);
    eng::Vec3 GetPathPos(float progress) const;
    void HideAll();

    eng::GameObject* ItemGO;
    GoldEggFloorInfo* floorInfo = nullptr;
    eng::GameObject* startPoint = nullptr;
    eng::GameObject* targetPoint = nullptr;
    eng::GameObject* platformTr = nullptr;
    eng::GameObject* animalTr = nullptr;
    eng::Animator* animAnimal = nullptr;
    bool canSpawn = true;
    // Seconds before the end of spawnTime at which laying starts; the bar needs it to be below
    // spawnTime to have a span to fill.
    float eggMoveTime = 1.2f;
    std::map<int, std::unique_ptr<GoldEggProductView>> spawnProductDic;
    std::vector<eng::Vec3> spawnPath;
    eng::GameObject* goldenEggUI = nullptr;
    eng::Image* imgFill = nullptr;

private:
    void BuildProgressBar();
    std::weak_ptr<eng::GameObject> layingEgg_;
    eng::Tween layScale_, layMove_;
    // Last state applied, so Refresh acts only on a change unless init forces it.
    bool shownActive_ = false;
    bool shownPlatform_ = false;
};

}  // namespace GoldEggFactory
