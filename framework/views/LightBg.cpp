/*
 * Adds speed degrees per second to the local z angle each frame.
 */
#include "framework/views/LightBg.h"

#include "engine/runtime/Runtime.h"

void LightBg::Update() {
    eng::Vec3 euler = transform().localEulerAngles();
    euler.z += speed * eng::Runtime::Current().clock().deltaTime();
    transform().SetLocalEulerAngles(euler);
}
