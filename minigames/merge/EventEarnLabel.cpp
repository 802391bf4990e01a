/*
 * Builds a label object at a world position, gives it the scene's camera, then adds the
 * FxEarnProxy that the caller gets back to drive it.
 */
#include "minigames/merge/EventEarnLabel.h"

#include "economy/scene/FxEarnProxy.h"
#include "economy/scene/SceneLabel.h"
#include "engine/scene/GameObject.h"

namespace EventEarnLabel {

FxEarnProxy* Make(eng::GameObject* parent, glm::vec3 worldPos, eng::Camera* camera, float scale) {
    auto* object = eng::GameObject::Create("coinCount", parent);
    object->transform().SetPosition(worldPos);
    object->AddComponent<SceneLabel>()->camera = camera;
    auto* fx = object->AddComponent<FxEarnProxy>();
    fx->Init({}, scale);
    return fx;
}

}  // namespace EventEarnLabel
