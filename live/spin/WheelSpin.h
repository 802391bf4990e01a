#pragma once
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

// A wheel turned about z: at least three whole turns over 3 s, ending at a target angle.
// Keeps its own angle so that readers get it in [0, 360).
class WheelSpin {
public:
    static constexpr float spinTime = 3;
    static constexpr float wholeTurns = 1080;

    void Bind(eng::GameObject* wheel);
    // Sets the wheel at an angle at once.
    void SetAngle(float degrees);
    // Adds target − present angle + three turns; onTurn runs after every step of the turn.
    eng::Tween& SpinTo(float target, std::function<void()> done, std::function<void()> onTurn = {});
    // The present angle modulo 360, in [0, 360).
    float Angle() const;
    void Kill();
    // The prize shine turns slowly while it shows.
    static void TurnShine(eng::GameObject* shine);

private:
    eng::GameObject* wheel_ = nullptr;
    float angle_ = 0;
    eng::Tween tween_;
};
