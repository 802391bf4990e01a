/*
 * Turns a wheel object with a tween while keeping its own running angle, which may grow past 360
 * and is reduced only when read.
 */
#include "live/spin/WheelSpin.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/tween/Ease.h"

void WheelSpin::Bind(eng::GameObject* wheel) {
    wheel_ = wheel;
    SetAngle(0);
}

void WheelSpin::SetAngle(float degrees) {
    angle_ = degrees;
    if (wheel_) wheel_->transform().SetLocalEulerAngles({0, 0, angle_});
}

eng::Tween& WheelSpin::SpinTo(float target, std::function<void()> done, std::function<void()> onTurn) {
    // A running turn is stopped first, so that two tweens never set the angle together.
    tween_.Kill();
    float from = angle_;
    // From a raw angle of 1170, read as 90, a target of 120 gives a delta of 1110; the wheel ends
    // at 2280, which reads as 120.
    float delta = target - Angle() + wholeTurns;
    tween_ = eng::Tween::Value(0, delta, spinTime,
                               [this, from, onTurn = std::move(onTurn)](float v) {
                                   SetAngle(from + v);
                                   if (onTurn) onTurn();
                               })
                 .SetEase(eng::kDefaultEase)
                 .OnComplete(std::move(done));
    if (wheel_) tween_.SetLink(wheel_);
    return tween_;
}

float WheelSpin::Angle() const {
    float a = std::fmod(angle_, 360.0f);
    if (a < 0) a += 360.0f;
    // fmod keeps the sign, so -30 becomes 330. A tiny negative rest can round up to exactly 360,
    // which has to read as 0.
    return a >= 360.0f ? 0.0f : a;
}

void WheelSpin::Kill() { tween_.Kill(); }

void WheelSpin::TurnShine(eng::GameObject* shine) {
    if (!shine || !shine->activeSelf()) return;
    float dt = eng::Runtime::Current().clock().deltaTime();
    glm::vec3 euler = shine->transform().localEulerAngles();
    // Scaled by the frame time, this is 40 degrees per second at any frame rate.
    shine->transform().SetLocalEulerAngles({0, 0, euler.z + 40 * dt});
}
