#pragma once
#include <vector>

#include "engine/tween/Sequence.h"
#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The reveal of a new highest level: the two merged animals, then the new one and the
// diamonds that level is worth at the end.
class MergeGameNewWindow : public BaseWindowWrapper<MergeGameNewWindow> {
public:
    static void ShowWindow(AnimalType type, int animalID, double reward);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::GameObject* txtReward = nullptr;
    eng::Text* txtRewardValue = nullptr;
    eng::Button* btnOK = nullptr;
    eng::GameObject* mergeTr = nullptr;
    std::vector<eng::GameObject*> mergeTrList;
    eng::GameObject* newTr = nullptr;
    eng::GameObject* fxMerge = nullptr;
    float mergeTime = 0.8f;
    AnimalType animalType = AnimalType::Chicken;
    eng::Sequence coDelay;

private:
    void Reveal();
    void OnOKClick();
};
