#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {
class Animator;
class Collider;
class GameObject;
}  // namespace eng

namespace ParkourGame {

class PlayerProxy;

// One chicken of the runner's row: its copy of the row template, its model by level, its
// slides along the row, its lean while steering, its fly-off and its eggs at the finish.
class AnimalPointView {
public:
    AnimalPointView(PlayerProxy* player, eng::GameObject* item);

    void SetData(int index, int animalLv, bool isInit);
    void ClearData();
    void RefreshAnimal();
    void RecycleAnimal();
    void RefreshPos(bool isInit);
    void Rotate(float offset);
    void OnUpdate();
    void ChangeAnimal(int animalLv, bool isMerge);
    void PlayMergeFx();
    void MergeTo(AnimalPointView& view, float time, std::function<void()> done);
    void ResetAnim();
    void Hit(const eng::Vec3& hitPos);
    void Complete(const eng::Vec3& pos, float time);
    void CompleteRot(const eng::Vec3& rot, float time);
    void OnCompleteUpdate();
    void SpawnEgg();
    bool Merging() const { return tweenerMerge.active(); }
    // Ends a running merge slide now, running its completion.
    void FinishMerge() { tweenerMerge.Complete(); }

    PlayerProxy* playerProxy;
    int index = 0;
    int animalLv = 0;
    eng::GameObject* itemGo;
    eng::Collider* m_collider = nullptr;
    eng::GameObject* shadowTr = nullptr;
    eng::Vec3 defaultShadowPos{0.0f};
    eng::Tween tweener;
    float curPosX = 0;
    eng::GameObject* animalGo = nullptr;
    eng::Animator* animAnimal = nullptr;
    bool inRun = false;
    float curSpawnTime = 0;
    eng::Tween tweenerMerge;
    float curRotY = 0;
    float velocity = 0;
    float smoothTime = 0.1f;

private:
    eng::Vec3 Forward() const;
};

}  // namespace ParkourGame
