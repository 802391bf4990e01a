#pragma once
#include <functional>
#include <map>
#include <string>

#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "framework/window/WindowQueue.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class FloorInfo;
class TavoUIObject3D;

// Celebrates a new animal with its turning 3D model. Four ways in: a floor's unlock (with
// the floor), a season skin (with the lock note), a shop skin (no floor) and a named model
// (the golden chickens). OK closes it and runs the caller's follow-up; a reveal that comes
// while one is shown waits, so every follow-up runs once.
class NewChickenWindow : public BaseWindowWrapper<NewChickenWindow> {
public:
    using Action = std::function<void()>;

    // The floor variant; floor may be none.
    static void ShowWindow(AnimalType type, int productID, FloorInfo* floor, Action action);
    // The skin variant: the floor variant without a floor, then the lock note.
    static void ShowWindow(AnimalType type, int productID, bool lock, Action action);
    // The named-model variant.
    static void ShowWindow(AnimalType type, const std::string& modelName, Action action);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    // The shown model turns slowly while the window is open.
    void Update() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnOKClick();
    // The model name the type's view shows for this animal id (empty for id 0: the view keeps its model).
    std::string ModelName(AnimalType type, int animalID) const;

    eng::Button* btnOK = nullptr;
    eng::Text* txtReward = nullptr;
    eng::Text* txtLock = nullptr;
    std::map<AnimalType, TavoUIObject3D*> uiObjDic;
    FloorInfo* floorInfo = nullptr;
    int floorID = 0;
    int unlockReward = 0;
    bool isLock = false;
    std::string namedModel;
    AnimalType shownType = AnimalType::Chicken;
    float turnSpeed = 30;  // degrees a second
    Action action;
    WindowQueue pending;

private:
    void ShowAnimal(AnimalType type, int animalID);
    void Open();
};
