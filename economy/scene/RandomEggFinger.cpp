#include "economy/scene/RandomEggFinger.h"

#include "framework/pool/ObjectPool.h"

eng::GameObject* RandomEggFinger::Attach(eng::GameObject* egg) {
    eng::GameObject* finger = ObjectPool::Instance().Get("SceneFinger", true);
    if (!finger) return nullptr;
    finger->SetParent(egg, false);
    // Over the egg and a little towards the camera, so the belt never hides it.
    finger->transform().SetLocalPosition(glm::vec3(0, 0.1f, -0.3f));
    return finger;
}

void RandomEggFinger::Detach(eng::GameObject*& finger) {
    if (!finger) return;
    ObjectPool::Instance().Recycle(finger, true);
    finger = nullptr;
}
