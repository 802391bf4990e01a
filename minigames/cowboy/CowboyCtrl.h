#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace Cowboy {
class FactoryView;
}

// The cowboy event's 3D scene: built on first entry and kept; shows the event window in
// place of the main windows while shown and runs one throw at a time.
class CowboyCtrl : public SceneSingleton<CowboyCtrl> {
public:
    void Init();
    void Show(bool show);
    void UseNoose();
    void UseNooseSuccess(int animalID);

    eng::GameObject* cameraTr = nullptr;
    eng::Camera* m_camera = nullptr;
    bool isInit = false;
    Cowboy::FactoryView* curFactory = nullptr;
    bool inUseNoose = false;

protected:
    void OnDestroy() override;

private:
    void InitMsg();
    void ClearMsg();
    void OnReset(const Payload&);
    void OnNooseChange(const Payload&);
    bool subscribed_ = false;
};
