/*
 * Binds a private scene's container and camera by child name, leaving null for a missing one,
 * which TavoUIObject3D checks before use.
 */
#include "framework/views/TavoUIObject3DScene.h"

#include "engine/core/Log.h"
#include "engine/render3d/Camera.h"
#include "engine/scene/GameObject.h"

void TavoUIObject3DScene::Init() {
    targetContainer = gameObject()->Find("Container");
    if (!targetContainer) eng::Log::Error("TavoUIObject3DScene: no child Container in " + gameObject()->Path());
    eng::GameObject* camera = gameObject()->Find("Camera");
    cameraObj = camera ? camera->GetOrAddComponent<eng::Camera>() : nullptr;
    if (!camera) eng::Log::Error("TavoUIObject3DScene: no child Camera in " + gameObject()->Path());
    // Kept off so that it draws on request only.
    if (cameraObj) cameraObj->SetEnabled(false);
}
