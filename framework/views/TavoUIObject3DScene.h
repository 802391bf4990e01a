#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

// One private scene of the interface's 3D views: the model's container and the camera.
class TavoUIObject3DScene : public eng::Component {
public:
    // Finds the children "Container" and "Camera"; a missing one logs its name.
    void Init();

    eng::GameObject* targetContainer = nullptr;
    eng::Camera* cameraObj = nullptr;
};
