#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"

class FarmView;

// The root of the farm scene at world (0, 100, 0): builds the farm hidden at the start of
// play, shows and hides it with the top bar's switch and around side games, redraws it on
// model changes and opens the farm task.
class FarmCtrl : public SceneSingleton<FarmCtrl> {
public:
    void Init();
    void ShowFarm(bool show, bool isInit);
    void ShowFarmCamera(bool show);
    void OpenTaskWindow();

    FarmView* m_farm = nullptr;
    bool isShowFarm = false;

protected:
    void OnDestroy() override;

private:
    void InitMsg();
    void ClearMsg();
    void OnShowFarm(const Payload& payload);
    void OnRefresh(const Payload&);
    void OnMiniGameStart(const Payload& payload);
    bool subscribed = false;
};
