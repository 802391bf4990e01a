#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class FactoryView;
class FloorInfo;

// The factory's next step, at the height of its first locked floor: the next line's unlock
// button, the building-permit panel (pay, wait, skip by diamonds or ad) and, once every floor
// is unlocked, the step-up button. Its panel "FactoryUI" sits on the overlay canvas.
class FactoryUI : public eng::Component {
public:
    void Bind(FactoryView* view);
    void RefreshUI();
    void RefreshUnlock();
    void OnUnlockClick() { Unlock(false); }
    void OnBuildingClick();
    void Unlock(bool building);
    void Upgrade(bool adSelectCard);
    void OnADClick();
    void SuccessAD();
    void OnSkipClick();
    void OnStepUpgradeClick();
    void Hide();

    // The permit length the panel and the permit press both test.
    static float PermitTime(const FloorInfo& floor);
    // "H:mm:ss" with unbounded hours.
    static std::string TimeText(double seconds);
    static void ShowToast(const std::string& key);

    FactoryView* factoryView = nullptr;
    eng::GameObject* Lock = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Button* btnUnlock = nullptr;
    eng::GameObject* TimeLock = nullptr;
    eng::GameObject* BuildingPermit = nullptr;
    eng::Text* txtBuildingPermit = nullptr;
    eng::Text* txtBuildingCost = nullptr;
    eng::GameObject* fingerTr = nullptr;
    eng::Button* btnBuilding = nullptr;
    eng::GameObject* BuildingPermitPending = nullptr;
    eng::Text* txtTime = nullptr;
    eng::Text* txtSkipCost = nullptr;
    eng::Button* btnAD = nullptr;
    eng::Button* btnSkip = nullptr;
    FloorInfo* lockFloor = nullptr;
    float curTime = 0;
    float refreshTime = 1;
    eng::GameObject* stepUpgradeTr = nullptr;
    eng::Text* txtStepMax = nullptr;
    eng::Button* btnStepUpgrade = nullptr;
    eng::Text* txtStepUpgradeCost = nullptr;

protected:
    void Update() override;

private:
    void Build();
    void PlacePanels(const FloorInfo& floor);
    eng::GameObject* anchor_ = nullptr;
    eng::GameObject* panel_ = nullptr;
};
