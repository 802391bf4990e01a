#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

// The loading screen: stays at least limitTime seconds and until every manager is initialised,
// then switches to the main state.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    float curTime = 0;
    float limitTime = 3;
    bool complete = false;
    bool outTime = false;

protected:
    void Update() override;

private:
    void OnLoadingProgress(const Payload& payload);
    void OnRefreshJson(const Payload& payload);
};
