#pragma once
#include <vector>

#include "framework/refdata/AnimalType.h"
#include "framework/window/BaseWindowWrapper.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// One row of the level list: a level, its animal and the diamonds it pays at the end.
class MergeGameInfoView {
public:
    void Init(eng::GameObject* cell);
    void SetLv(int lv, AnimalType type);

    eng::GameObject* go = nullptr;
    int lv = 0;
    eng::Text* txtLv = nullptr;
    eng::Text* txtDiamond = nullptr;
};

// The list of a merge event's levels from the goal down to 1 with their end-of-event diamonds.
class MergeGameInfoWindow : public BaseWindowWrapper<MergeGameInfoWindow> {
public:
    static void OpenWindow(AnimalType type, int maxLv);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    eng::Button* btnClose = nullptr;
    eng::Text* txtDesc = nullptr;
    AnimalType animalType = AnimalType::Chicken;
    int maxLv = 10;
    // One row per cell of the list, in list order.
    std::vector<MergeGameInfoView> rows;
};
