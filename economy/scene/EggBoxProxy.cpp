/*
 * Moves a crate from its resting place to a car and resets it for the next use. Init records the
 * resting pose and parent, which Show restores, so Init comes first. MoveToCar waits out a delay
 * tween, then Fly starts the arc and the turn, and inFly is true from the call until landing or
 * Recycle.
 */
#include "economy/scene/EggBoxProxy.h"

#include <glm/gtc/quaternion.hpp>

void EggBoxProxy::Init() {
    defaultPos = transform().localPosition();
    defaultRot = transform().localRotation();
    defaultScale = transform().localScale();
    defaultParent = gameObject()->parent();
}

void EggBoxProxy::Show(bool show) {
    if (inFly) return;
    if (show && gameObject()->activeSelf()) return;
    if (defaultParent && gameObject()->parent() != defaultParent) gameObject()->SetParent(defaultParent, false);
    transform().SetLocalPosition(defaultPos);
    transform().SetLocalRotation(defaultRot);
    transform().SetLocalScale(defaultScale);
    gameObject()->SetActive(show);
}

void EggBoxProxy::MoveToCar(eng::GameObject* car, float time, float delayTime, std::function<void()> onArrive) {
    // Set before the delay starts, so Show leaves the crate alone during the wait too.
    inFly = true;
    target = car;
    flyTime = time;
    action = std::move(onArrive);
    delay = eng::Tween::Value(0, 1, delayTime, [](float) {}).SetLink(this).OnComplete([this] { Fly(); });
}

void EggBoxProxy::Fly() {
    if (!target) return;
    glm::vec3 from = transform().position();
    glm::vec3 to = target->transform().position();
    glm::vec3 offset = to - from;
    float distance = glm::length(offset);
    // A crate already at the car has no direction, and dividing by its zero distance would give
    // NaN.
    glm::vec3 direction = distance < 0.00001f ? glm::vec3(0.0f) : offset / distance;
    // Halfway along and two units up: from (0,0,0) to (4,0,0) the peak is (2,2,0).
    glm::vec3 peak = from + direction * (distance * 0.5f) + glm::vec3(0, 2, 0);
    glm::vec3 euler = glm::degrees(glm::eulerAngles(target->transform().rotation()));
    turn = eng::Tween::Rotate(transform(), euler, flyTime * 0.5f).SetLink(this);
    tweener = eng::Tween::Path(transform(), {peak, to}, flyTime).SetLink(this).OnComplete([this] {
        gameObject()->SetParent(target->parent(), true);
        inFly = false;
        // Runs last, when the crate already hangs beside the car and counts as landed.
        if (action) action();
    });
}

void EggBoxProxy::Recycle() {
    if (!inFly) return;
    inFly = false;
    delay.Kill();
    tweener.Kill();
    turn.Kill();
    gameObject()->SetActive(false);
}
