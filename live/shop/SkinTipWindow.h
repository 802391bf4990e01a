#pragma once
#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng
class AmazingAnimalInfo;

// The placement of an animal skin: the main screen gives way to the factory, the player taps
// a floor and confirms, or cancels and gets the main screen back.
class SkinTipWindow : public BaseWindowWrapper<SkinTipWindow> {
public:
    static void OpenWindow(AmazingAnimalInfo* skin);
    static void OpenWindow(AnimalType type, int animalID);
    // A floor was tapped: remembered, and the confirmation shows.
    static void ShowReplace(int floorID);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;

    eng::GameObject* replaceTr = nullptr;
    eng::Button* btnCloseReplace = nullptr;
    eng::Button* btnReplace = nullptr;
    eng::Button* btnCancel = nullptr;
    AmazingAnimalInfo* animalInfo = nullptr;
    AnimalType animalType = AnimalType::Chicken;
    int animalID = 0;
    int replaceFloorID = 0;

private:
    static void CheckWorld(SkinTipWindow& window);
    void OnCloseReplaceClick();
    void OnReplaceClick();
    void OnCancelClick();
    // The placement ends: the window closes and the main windows come back.
    void Leave();
};
