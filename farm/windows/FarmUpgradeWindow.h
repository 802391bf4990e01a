/*
 * Declares a window that serves two kinds of item through one layout. The public fields hold the
 * current opening's target and the controls, while the private statics carry the arguments from an
 * open method to OnPreOpen.
 */
#pragma once
#include <functional>

#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class CEOInfo;
class FarmAnimalInfo;
class FarmAnimalView;

// Selects which target is valid: Building uses ceoInfo and upgradeAction, Animals uses animalInfo
// and animalView.
enum class FarmUpgradeType { Building = 0, Animals = 1 };

// The single-item window: hire or level up a farm building, or unlock a pen.
class FarmUpgradeWindow : public BaseWindowWrapper<FarmUpgradeWindow> {
public:
    static void OpenBuildingWindow(CEOInfo* info, std::function<void()> action);
    static void OpenAnimasWindow(FarmAnimalView* view, FarmAnimalInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();
    void OnHireClick();

    eng::Button* btnClose = nullptr;
    eng::Text* title = nullptr;
    eng::Image* icon = nullptr;
    eng::Text* txtDesc = nullptr;
    eng::Text* txtSkillDesc = nullptr;
    eng::Button* btnHire = nullptr;
    eng::Text* txtCount = nullptr;
    eng::Text* txtLv = nullptr;
    FarmUpgradeType upgradeType = FarmUpgradeType::Building;
    // Borrowed, not owned; OnClose resets it, so the methods check for null before use.
    CEOInfo* ceoInfo = nullptr;
    std::function<void()> upgradeAction;
    FarmAnimalView* animalView = nullptr;
    FarmAnimalInfo* animalInfo = nullptr;
    // Animal levels bought since the window opened, not counting the unlock to level 1.
    int lvCount = 0;

private:
    void RefreshBuilding();
    void RefreshAnimal();
    static inline FarmUpgradeType pendingType = FarmUpgradeType::Building;
    static inline CEOInfo* pendingCEO = nullptr;
    static inline std::function<void()> pendingAction;
    static inline FarmAnimalView* pendingView = nullptr;
    static inline FarmAnimalInfo* pendingAnimal = nullptr;
};
