#pragma once
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "minigames/cowboy/CowboyTypes.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace Cowboy {

class FactoryView;

// One lane of the cowboy scene: a cow running from side to side every five seconds, of a
// level drawn from the board's highest level, sometimes a Double or a golden cow.
class FactoryAnimalPointView {
public:
    static constexpr float maxTime = 5;
    static constexpr float offsetTime = 1.5f;
    static constexpr float catchOffsetTime = 0.5f;

    FactoryAnimalPointView(FactoryView* view, eng::GameObject* item, int index);
    void m_Update(float dt);
    void RefreshAnimal();
    void Recycle(bool resetID);
    void SetAnimalID(int id, bool isAD);
    bool InCatchRange() const;
    // The cow hangs on the rope end: its kind resets to Normal.
    void Catch(eng::GameObject* ropeEnd);
    void Escape();
    glm::vec3 GetPos(float progress) const;
    // The cow models face the camera at yaw 0; turned by a quarter they face along the lane.
    static constexpr float modelYaw = 90;
    float eulerY() const { return (dir > 0 ? 0.0f : 180.0f) + modelYaw; }
    float laneZ() const;

    FactoryView* factoryView = nullptr;
    eng::GameObject* ItemGo = nullptr;
    int index = 0;
    eng::GameObject* rootTr = nullptr;
    eng::GameObject* coinUpTr = nullptr;
    int curAnimalID = 0;
    eng::GameObject* animalTr = nullptr;
    eng::GameObject* headTr = nullptr;
    eng::Animator* m_anim = nullptr;
    float curTime = 0;
    glm::vec3 startPos{-8, 0, 0}, endPos{8, 0, 0};
    float catchOffset = 0;
    bool inCatch = false;
    int dir = 1;
    CowboyAnimalType animalType = CowboyAnimalType::Normal;

private:
    eng::Tween turn_;
    eng::Tween run_;
};

}  // namespace Cowboy
