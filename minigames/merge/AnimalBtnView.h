#pragma once

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace MergeGame {

enum class AnimalBtnType { Normal = 0, AD = 1 };

// A buy button of the merge event window: a level-1 chicken for merge coins, or a chicken
// a few levels below the best one for a rewarded video.
class AnimalBtnView {
public:
    AnimalBtnView(eng::GameObject* object, AnimalBtnType type);
    void Refresh();
    void ShowAnimal(bool show);
    void OnClick();
    void SuccessAD();
    void Unbind();

    eng::GameObject* go = nullptr;
    AnimalBtnType btnType = AnimalBtnType::Normal;
    eng::Button* button = nullptr;
    eng::Image* imgCost = nullptr;
    eng::Text* txtCost = nullptr;
    eng::Text* txtLv = nullptr;
    int canBuyID = 0;
    double cost = 0;
};

}  // namespace MergeGame
