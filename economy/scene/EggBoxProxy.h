#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

// A filled crate at the packing station; flies in an arc to the delivery car.
class EggBoxProxy : public eng::Component {
public:
    void Init();
    // Nothing while flying, nor when asked to show a crate already shown.
    void Show(bool show);
    void MoveToCar(eng::GameObject* car, float flyTime, float delayTime, std::function<void()> onArrive);
    void Recycle();
    bool inFly = false;

private:
    void Fly();

    glm::vec3 defaultPos{0.0f};
    glm::quat defaultRot{1, 0, 0, 0};
    glm::vec3 defaultScale{1.0f};
    eng::GameObject* defaultParent = nullptr;
    eng::Tween tweener;
    eng::Tween turn;
    eng::Tween delay;
    float flyTime = 1;
    eng::GameObject* target = nullptr;
    std::function<void()> action;
};
