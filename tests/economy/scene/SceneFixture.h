#pragma once
#include <memory>

#include "economy/scene/FactoryCtrl.h"
#include "economy/scene/FactoryView.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/NullRenderer.h"
#include "engine/render3d/Render3D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/pool/ObjectPool.h"
#include "economy/EconomyFixture.h"

// The economy of EconomyFixture with the factory scene on the null renderer: the 3D pass,
// physics, the interface and scripted input, the camera and the scene controller started.
class SceneFixture : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        auto screen = eng::Render3D::Install(*runtime, std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334)));
        eng::Physics::Install(*runtime);
        ui = eng::UISystem::Install(*runtime, screen, GAME_DATA_DIR);
        scripted = eng::ScriptedInput::Install(*runtime);
        eng::TweenManager::Of(*runtime);
        ObjectPool::Instance().Init();
        FactoryCtrl::inPortal = false;  // one for the whole run
        StartGame();
    }

    void StartScene() {
        CameraCtrl::Instance().Init();
        FactoryCtrl::Instance().Init();
    }

    static FactoryView& CurView() { return *FactoryCtrl::Instance().GetCurView(); }
    static CameraCtrl& Camera() { return CameraCtrl::Instance(); }

    eng::UISystem* ui = nullptr;
    eng::ScriptedInput* scripted = nullptr;
};
