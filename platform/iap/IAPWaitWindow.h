#pragma once
#include <functional>

#include "engine/routine/Routine.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The wait window of a purchase in the Purchase mode: "Waiting..." until the store's answer,
// a close button after 5 s or on the answer; closing passes the answer to the callback.
class IAPWaitWindow : public BaseWindowWrapper<IAPWaitWindow> {
public:
    static void ShowWindow(std::function<void(bool)> _callback);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnClose = nullptr;
    eng::Text* txtBtn = nullptr;
    eng::Text* txtDesc = nullptr;
    bool isSuccess = false;
    std::function<void(bool)> callback;

private:
    eng::Routine DelayShowClose();
    void ShowResult(const char* key, bool success);
    void OnPurchaseSuccess(const Payload&);
    void OnPurchaseFail(const Payload&);
    void OnPurchasePending(const Payload&);
    void OnRestoreResult(const Payload& payload);
    void OnCloseClick();
    eng::RoutineHandle coDelay;
};
