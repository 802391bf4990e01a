#pragma once
#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

// The end of a merge event: the highest level reached, its animal, the diamonds and main coins
// it pays, and the collect button that pays them and ends the event.
class MergeGameCompleteWindow : public BaseWindowWrapper<MergeGameCompleteWindow> {
public:
    static void OpenWindow(AnimalType type);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnCollect = nullptr;
    eng::Text* txtLv = nullptr;
    eng::Text* txtDiamond = nullptr;
    eng::Text* txtCash = nullptr;
    eng::Text* txtDesc = nullptr;
    AnimalType animalType = AnimalType::Chicken;

private:
    void Refresh();
    void OnCollectClick();
};
