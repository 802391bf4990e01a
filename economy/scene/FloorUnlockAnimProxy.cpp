/*
 * Turns the build clip's events into smoke puffs; Listen hooks the animator and PlayFX finds the
 * item.
 */
#include "economy/scene/FloorUnlockAnimProxy.h"

#include "engine/anim/Animator.h"
#include "framework/pool/ObjectPool.h"

void FloorUnlockAnimProxy::Listen(eng::Animator* animator) {
    if (!animator) return;
    eng::Ref<FloorUnlockAnimProxy> self(this);
    animator->onEvent = [self](const std::string&, int value) {
        if (self) self->PlayFX(value);
    };
}

void FloorUnlockAnimProxy::PlayFX(int index) {
    // Event value 1 is itemList[0]; zero, negative or too large values are ignored.
    if (index < 1 || index > static_cast<int>(itemList.size())) return;
    glm::vec3 pos = itemList[index - 1]->transform().position() + glm::vec3(0, 0.5f, 0);
    ObjectPool::Instance().PlayFx("fx_SmokeBox", 1.0f, pos, glm::vec3(1.0f));
}
