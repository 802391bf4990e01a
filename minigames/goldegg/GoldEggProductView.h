#pragma once
#include <memory>

#include "engine/tween/Tween.h"

namespace eng {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace eng

namespace GoldEggFactory {

class GoldEggFloorView;
class GoldEggProductInfo;

// One egg or coin on screen: riding a floor's conveyor as the model reports its progress, or
// sliding down the common belt to the collector.
class GoldEggProductView {
public:
    GoldEggProductView(int slot, GoldEggFloorView* floor) : index(slot), floorView(floor) {}

    void SetProgress(float progress);
    // Takes a coin off a conveyor: it tips over onto the belt, then slides under gravity.
    void SetFinish(eng::GameObject* object);
    void m_Update();
    void HideAll();
    void SetGo(eng::GameObject* object);
    eng::GameObject* GetEgg();
    eng::GameObject* GetCoin();
    eng::GameObject* go() const { return go_.lock().get(); }

    int index;
    GoldEggFloorView* floorView;
    eng::Rigidbody* m_rig = nullptr;
    eng::Collider* m_collider = nullptr;
    bool run = false;
    float moveTime = 0.5f;
    float speed = 1.75f;
    GoldEggProductInfo* productInfo = nullptr;
    bool changeCoin = false;
    double curGain = 0;
    eng::Tween tweener;
    eng::Tween rotater;

private:
    void Release();
    std::weak_ptr<eng::GameObject> go_;
};

}  // namespace GoldEggFactory
