#pragma once
#include <memory>
#include <vector>

#include "farm/windows/FarmAIUpgradeView.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// The worker list: the three farm workers, to hire and level up.
class FarmerUpgradeWindow : public BaseWindowWrapper<FarmerUpgradeWindow> {
public:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override;
    void ClearMsg() override;
    void Refresh();

    eng::Button* btnClose = nullptr;
    eng::GameObject* rowTemplate = nullptr;
    std::vector<std::unique_ptr<FarmAIUpgradeView>> viewList;

private:
    void OnDiamondChange(const Payload&) { Refresh(); }
};
