#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/SceneSingleton.h"

// Drives the managers each frame by play state, and watches connectivity.
class BattleCtrl : public SceneSingleton<BattleCtrl> {
public:
    void StartBattle();
    void CheckInternet();
    bool HasInternet() const;
    void InitMsg();
    void ClearMsg();

    bool hasInit = false;
    bool isOpenTip = false;
    float curCheckTime = 0;
    float maxCheckTime = 3;

protected:
    void Update() override;
    void OnDestroy() override { ClearMsg(); }

private:
    void OnPurchaseSuccess(const Payload&) {}
};
