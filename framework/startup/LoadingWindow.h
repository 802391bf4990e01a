#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

// The loading screen: stays at least limitTime seconds and until every manager is initialised,
// then switches to the main state. Its bar follows the table loading and the managers'
// initialisation.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    float curTime = 0;
    float limitTime = 3;
    bool complete = false;
    bool outTime = false;
    eng::RectTransform* barFill = nullptr;
    eng::Text* txtProgress = nullptr;
    // What the bar shows; it moves towards the loading's progress.
    float shownProgress = 0;

    // 0..1: the tables of RefDataMgr.Init, then the managers' initialisation.
    static float LoadProgress();

protected:
    void Update() override;

private:
    void OnLoadingProgress(const Payload& payload);
    void OnRefreshJson(const Payload& payload);
    void ShowProgress(float dt);
};
